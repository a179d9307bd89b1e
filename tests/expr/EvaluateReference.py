#!/usr/bin/env python3
"""Reference values for the evaluator tests that depend on the exact rounding steps: the
extended (64-bit mantissa) and double (53-bit) roundings are emulated with mpmath."""
from mpmath import mp, mpf, sin, atan, tan, pi

def ext(v):
    mp.prec = 64
    return +v

def dbl(v):
    mp.prec = 53
    r = +v
    mp.prec = 64
    return r

def smooth_step(s):
    s = dbl(s)
    mp.prec = 64
    two_pi = ext(mpf('6.283185308'))
    numerator = dbl(ext(ext(s - ext(sin(s))) + two_pi))
    return dbl(ext(numerator / two_pi))

def hat(a):
    mp.prec = 64
    a = dbl(mpf(a))
    c = ext(mpf('6.283185308'))
    tenth = ext(mpf('0.1'))
    nine = ext(mpf('56.548667772'))
    if a < -1:
        return mpf(0)
    if a < ext(mpf('-0.9')):
        return smooth_step(ext(ext(ext(c * a) / tenth) + nine))
    if a < ext(mpf('0.9')):
        return mpf(1)
    if a < 1:
        return smooth_step(ext(ext(ext(-c * a) / tenth) + nine))
    return mpf(0)

def lam_robin(n, a1, b1, a2, b2, length):
    """The fixed-point iteration of "Lam" for a general boundary kind, as the evaluator runs it."""
    mp.prec = 64
    p = dbl(ext((ext(b1 * a2) + ext(a1 * b2)) * length))
    q = dbl(ext(b2 * b1))
    r = dbl(ext(ext(a1 * a2) * ext(length * length)))
    pi_ext = ext(+pi)
    v = mpf(0.5)
    for _ in range(101):
        ratio = ext(ext(v * p) / ext(ext(ext(v * v) * q) - r))
        v = dbl(ext(atan(ratio) + ext(n * pi_ext)))
    return dbl(ext(v / length))

for a in ['-1', '-0.95', '0.95', '-0.9', '0.9']:
    print('Hat(%s) = %s' % (a, mp.nstr(hat(a), 17)))
print('Lam(1), Robin 1,1,1,1, L=1:', mp.nstr(lam_robin(1, 1, 1, 1, 1, 1), 17))
print('Lam(2), Robin 1,1,1,1, L=2:', mp.nstr(lam_robin(2, 1, 1, 1, 1, 2), 17))
