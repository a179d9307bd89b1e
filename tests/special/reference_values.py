#!/usr/bin/env python3
"""Prints the mpmath reference rows written into the special-function tests (run by hand).

BesselZerosTest.cpp: the ExactZero and RootsCase tables; OrthplTest.cpp: the LaguerreCase
table. The tests never call this script: its output was pasted into them.

Usage: python3 reference_values.py  (needs mpmath 1.3)
"""
import mpmath

mpmath.mp.dps = 30
ZEROS = [(0.7, 50, 0), (0, 1, 0), (0, 1000, 0), (2.5, 7, 0), (50, 3, 0), (0.7, 1000, 0),
         (2, 2, 1), (0.7, 50, 1), (10.3, 100, 1)]
for nu, k, derivative in ZEROS:
    zero = mpmath.besseljzero(nu, k, derivative=derivative)
    flag = "true" if derivative else "false"
    print(f"ExactZero{{{nu}, {k}, {flag}, {mpmath.nstr(zero, 25)}L}},")

mpmath.mp.dps = 40
for x in ["1e-9", "1e-6", "1e-4", "1e-3", "0.01"]:
    value = mpmath.laguerre(10000, 0, mpmath.mpf(x))
    print(f"LaguerreCase{{{x}L, {mpmath.nstr(value, 25)}L}},")

# BesselZerosTest.cpp: the RootsCase table. Zeros of J_nu and J'_nu and the roots of
# z*J'_nu + h*J_nu at 30 digits, each root solved inside its bracket of consecutive zeros of
# J_nu (j_0 = 0), so its index is certain. besseljzero is slow for large order and small k:
# there the bracket comes from the uniform expansion (DLMF 10.21.43) widened until J changes
# sign.
mpmath.mp.dps = 30
ORDERS = ["0", "0.7", "3", "50", "1000"]
INDICES = [1, 2, 10, 10000, 100000]
MIXED_INDICES = [1, 2, 10, 10000]


def root_in(f, lo, hi):
    # Bisection keeps the root inside (lo, hi); the secant method then adds the last digits.
    flo = f(lo)
    assert flo * f(hi) < 0
    for _ in range(50):
        mid = (lo + hi) / 2
        if f(mid) * flo > 0:
            lo = mid
        else:
            hi = mid
    return mpmath.findroot(f, (lo + hi) / 2)


def j_zero(nu, k):
    if nu < 100 or k > 1000:
        return mpmath.besseljzero(nu, k)
    a = mpmath.airyaizero(k)
    s = mpmath.cbrt(nu / 2)
    guess = nu - a * s + mpmath.mpf(3) / 20 * a * a / s
    return root_in(lambda z: mpmath.besselj(nu, z), guess - 0.5, guess + 0.5)


def mixed_root(nu, h, k):
    # The k-th positive root; none lies in (0, j_1) when h <= -nu.
    index = k if nu + h > 0 else k + 1
    lo = mpmath.mpf(0) if index == 1 else j_zero(nu, index - 1)
    hi = j_zero(nu, index)
    f = lambda z: z * mpmath.besselj(nu, z, derivative=1) + h * mpmath.besselj(nu, z)
    if lo == 0:
        lo = hi * mpmath.mpf("1e-6")
    return root_in(f, lo, hi)


def print_case(kind, nu, h, roots):
    rows = ", ".join(f"{{{k}, {mpmath.nstr(z, 25)}L}}" for k, z in roots)
    print(f"RootsCase{{Kind::{kind}, {nu}, {h}, {{{rows}}}}},")


for nu in ORDERS:
    v = mpmath.mpf(float(nu))  # the order the search receives: 0.7 is the double nearest
    print_case("kJ", nu, "0", [(k, j_zero(v, k)) for k in INDICES])
    print_case("kDerivative", nu, "0", [(k, mixed_root(v, 0, k)) for k in INDICES])
    for h in ["-0.5", "1.5", "1e6"]:
        print_case("kMixed", nu, h, [(k, mixed_root(v, mpmath.mpf(float(h)), k)) for k in MIXED_INDICES])
