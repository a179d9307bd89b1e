#!/usr/bin/env python3
"""Reference coefficients for CoefficientReferenceTest.cpp, from mpmath at 30 digits.

Every value is computed from its definition: the eigenvalues from sign changes of the
characteristic function (or mpmath's Bessel zeros), the coefficient as the quotient of two
integrals of the eigenfunction, each split at the breakpoints of f and every few half-waves.
Run:  python3 CoefficientReference.py > CoefficientReference.inc   (a few minutes, 4 processes)
"""
import multiprocessing
import mpmath as mp

mp.mp.dps = 30
INDICES = [0, 1, 2, 3, 4, 5, 9, 49, 199, 499, 999]
N = max(INDICES) + 1

F = {
    "1-x^2": (lambda x: 1 - x**2, []),
    "Sin(pi*x)": (lambda x: mp.sin(mp.mpf(float(mp.pi)) * x), []),
    "x^3*(1-x)": (lambda x: x**3 * (1 - x), []),
    "x^3": (lambda x: x**3, []),
    "x*(1-x)*Exp(x)": (lambda x: x * (1 - x) * mp.exp(x), []),
    "Exp(x)": (lambda x: mp.exp(x), []),
    "Abs(x-0.3)": (lambda x: abs(x - mp.mpf(float(mp.mpf("0.3")))), [mp.mpf(float(mp.mpf("0.3")))]),
    "Hev(x)": (lambda x: 1 if x >= 0 else 0, [0]),
}
# The formula language holds literals in single precision: 0.3 is the float nearest to it.
F["Abs(x-0.3)"] = (lambda x: abs(x - mp.mpf(0.30000001192092896)), [mp.mpf(0.30000001192092896)])


GL_X, GL_W = mp.gauss_quadrature(24, "legendre")


def gauss(g, u, v):
    half, mid = (v - u) / 2, (v + u) / 2
    return half * mp.fsum(w * g(mid + half * x) for x, w in zip(GL_X, GL_W))


def integrate(g, a, b, breaks, waves, singular_at_a=False):
    """∫_a^b g, split at the breakpoints of f and into pieces of at most half a wave of the
    weight, each by the 24-point Gauss rule (error far below 1e-25 on a half-wave of a smooth
    integrand); a piece at a where the integrand behaves like x^s with s fractional goes to
    mpmath's tanh-sinh rule, which is made for end singularities."""
    a, b = mp.mpf(a), mp.mpf(b)
    pts = sorted(set([a, b] + [mp.mpf(t) for t in breaks if a < t < b]))
    pieces = 2 * int(waves) + 2
    total = mp.mpf(0)
    for u, v in zip(pts[:-1], pts[1:]):
        m = max(1, int(pieces * (v - u) / (b - a)) + 1)
        for i in range(m):
            x0, x1 = u + (v - u) * i / m, u + (v - u) * (i + 1) / m
            if singular_at_a and x0 == a:
                total += mp.quad(g, [x0, x1])
            else:
                total += gauss(g, x0, x1)
    return total


def root(g, lo, hi):
    """The root of g bracketed by (lo, hi): Anderson–Björck, or bisection where it stalls."""
    try:
        return mp.findroot(g, (lo, hi), solver="anderson")
    except ValueError:
        return mp.findroot(g, (lo, hi), solver="bisect")


def bessel_case(args):
    name, fname, nu, a, b, L = args
    nu, L = mp.mpf(nu), mp.mpf(L)
    f, breaks = F[fname]
    zeros = []
    if b == 0:
        zeros = [mp.besseljzero(nu, k) for k in range(1, N + 1)]
    else:
        h = mp.mpf(a) * L / b
        power = h + nu == 0
        g = lambda z: z * mp.besselj(nu, z, derivative=1) + h * mp.besselj(nu, z)
        jz = [mp.besseljzero(nu, k) for k in range(1, N + 2)]
        # below j_1 the function behaves like (ν + h)·z^ν near 0: the bracket starts where that
        # is clearly away from zero, so the search cannot settle on z → 0
        brackets = ([(jz[0] / 1000, jz[0])] if h + nu > 0 else []) + list(zip(jz[:-1], jz[1:]))
        if power:
            zeros.append(mp.mpf(0))
        for lo, hi in brackets:
            if len(zeros) >= N:
                break
            zeros.append(root(g, lo, hi))
    out = []
    for k in INDICES:
        z = zeros[k]
        if z == 0:
            e = lambda x: x**nu
        else:
            e = lambda x, z=z: mp.besselj(nu, z * x / L)
        frac = nu != int(nu)
        num = integrate(lambda x: x * f(x) * e(x), 0, L, breaks, z / mp.pi, frac)
        den = integrate(lambda x: x * e(x) ** 2, 0, L, [], z / mp.pi, frac)
        out.append((k, num / den))
    return name, out


def trig_case(args):
    name, fname, a1, b1, a2, b2 = args
    L = mp.mpf(1)
    f, breaks = F[fname]
    a1, b1, a2, b2 = map(mp.mpf, (a1, b1, a2, b2))

    def D(lam):  # a2·y(L) + b2·y'(L) for y(0) = b1, y'(0) = a1
        if lam > 0:
            s = mp.sqrt(lam)
            y, dy = b1 * mp.cos(s * L) + a1 * mp.sin(s * L) / s, -b1 * s * mp.sin(s * L) + a1 * mp.cos(s * L)
        elif lam < 0:
            s = mp.sqrt(-lam)
            y, dy = b1 * mp.cosh(s * L) + a1 * mp.sinh(s * L) / s, b1 * s * mp.sinh(s * L) + a1 * mp.cosh(s * L)
        else:
            y, dy = b1 + a1 * L, a1
        return a2 * y + b2 * dy

    # eigenvalues: sign changes of D along s (λ = s² or −s²), fine steps near 0
    lams = []
    prev = None
    grid = [-(mp.mpf(40) - i * mp.mpf("0.001")) ** 2 for i in range(40000)]
    for lam in grid:
        d = D(lam)
        if prev is not None and mp.sign(d) != mp.sign(prev[1]) and d != 0:
            lams.append(root(D, prev[0], lam))
        prev = (lam, d)
    if D(mp.mpf(0)) == 0:
        lams.append(mp.mpf(0))
    prev = None
    s = mp.mpf("0.0005")
    while len([l for l in lams if l > 0]) < N - len([l for l in lams if l <= 0]):
        lam = s * s
        d = D(lam)
        if prev is not None and mp.sign(d) != mp.sign(prev[1]):
            lams.append(root(D, prev[0], lam))
        prev = (lam, d)
        s += mp.mpf("0.001") if s < 20 else mp.mpf("0.05")
    lams = sorted(lams)[:N]
    if b1 == 0 and b2 == 0:
        # the run keeps the index k for sin(kπx/L): c_0 belongs to the vanishing k = 0 term
        lams = [None] + lams[: N - 1]

    def eigenfunction(lam):  # the run's normalisation of each kind
        if lam > 0:
            w = mp.sqrt(lam)
            if a1 == 0:
                return lambda x: mp.cos(w * x)
            phi = mp.atan(w * L * b1 / (a1 * L))
            return lambda x: mp.sin(w * x + phi)
        if lam == 0:
            return lambda x: b1 + a1 * x
        k = mp.sqrt(-lam)
        mu = k * L
        if mu <= 1:
            return lambda x: b1 * mp.cosh(k * x) + a1 * mp.sinh(k * x) / k
        # p·e^(−κ(L−x)) + q·e^(−κx) from the left condition, the larger of p, q being 1
        A, B = (b1 * k + a1) * mp.exp(mu), b1 * k - a1
        d = A if abs(A) >= abs(B) else B
        p, q = A / d, B / d
        return lambda x: p * mp.exp(-k * (L - x)) + q * mp.exp(-k * x)

    out = []
    for k in INDICES:
        lam = lams[k]
        if lam is None:
            out.append((k, mp.mpf(0)))
            continue
        e = eigenfunction(lam)
        waves = mp.sqrt(abs(lam)) / mp.pi
        num = integrate(lambda x: f(x) * e(x), 0, L, breaks, waves)
        den = integrate(lambda x: e(x) ** 2, 0, L, [], waves)
        out.append((k, num / den))
    return name, out


def polynomial_case(args):
    name, fname, family = args
    f, breaks = F[fname]
    out = []
    for i in INDICES:
        if family == "P":
            v = (2 * i + 1) * mp.mpf(1) / 2 * integrate(lambda x: f(x) * mp.legendre(i, x), -1, 1, breaks, i)
        else:
            # in the angle: T_i → (w/π)∫ f(cos θ) cos iθ, U_i → (2/π)∫ f(cos θ) sin((i+1)θ) sin θ
            tb = [mp.acos(t) for t in breaks]
            if family == "T":
                v = (1 if i == 0 else 2) / mp.pi * integrate(lambda t: f(mp.cos(t)) * mp.cos(i * t), 0, mp.pi, tb, i)
            else:
                v = 2 / mp.pi * integrate(lambda t: f(mp.cos(t)) * mp.sin((i + 1) * t) * mp.sin(t), 0, mp.pi, tb, i)
        out.append((i, v))
    return name, out


BESSEL = [
    ("bessel order 0, value condition", "1-x^2", 0, 1, 0, 1),
    ("bessel order 0, derivative condition", "1-x^2", 0, 0, 1, 1),
    ("bessel order 0, mixed condition", "1-x^2", 0, 1, 1, 1),
    ("bessel order 0.7, value condition", "Sin(pi*x)", 0.7, 1, 0, 1),
    ("bessel order 0.7, derivative condition", "Sin(pi*x)", 0.7, 0, 1, 1),
    ("bessel order 0.7, mixed condition", "Sin(pi*x)", 0.7, 1, 1, 1),
    ("bessel order 3, value condition", "x^3*(1-x)", 3, 1, 0, 1),
    ("bessel order 3, derivative condition", "x^3*(1-x)", 3, 0, 1, 1),
    ("bessel order 3, mixed condition, L = 2", "x^3", 3, 1, 1, 2),
]
TRIG = [
    ("trig Dirichlet", "x*(1-x)*Exp(x)", 1, 0, 1, 0),
    ("trig Robin", "Exp(x)", 1, 1, 1, 1),
    ("trig Robin, kink", "Abs(x-0.3)", 1, 1, 1, 1),
    ("trig mixed sign, zero eigenvalue", "Exp(x)", 1, 1, 1, -2),
    ("trig mixed sign, negative eigenvalue", "Exp(x)", -1, 1, 1, 1),
    ("trig mixed sign, two negative eigenvalues", "Exp(x)", -2, 1, -3, 1),
]
POLY = [
    ("legendre jump", "Hev(x)", "P"),
    ("legendre exponential", "Exp(x)", "P"),
    ("chebyshev T kink", "Abs(x-0.3)", "T"),
    ("chebyshev U exponential", "Exp(x)", "U"),
]

if __name__ == "__main__":
    jobs = [(bessel_case, c) for c in BESSEL] + [(trig_case, c) for c in TRIG] + [(polynomial_case, c) for c in POLY]
    with multiprocessing.Pool(4) as pool:
        handles = [pool.apply_async(fn, (c,)) for fn, c in jobs]
        results = [h.get() for h in handles]
    print("// Generated by CoefficientReference.py (mpmath, 30 digits); do not edit.")
    runs_by_name = {c[0]: ("bessel", c) for c in BESSEL} | {c[0]: ("trig", c) for c in TRIG} | {c[0]: ("poly", c) for c in POLY}
    for name, values in results:
        kind, c = runs_by_name[name]
        if kind == "bessel":
            _, fname, nu, a, b, L = c
            head = f'Bessel("{name}", "{fname}", "{nu}", "{a}", "{b}", "{L}")'
        elif kind == "trig":
            _, fname, a1, b1, a2, b2 = c
            head = f'Trig("{name}", "{fname}", "{a1}", "{b1}", "{a2}", "{b2}")'
        else:
            _, fname, fam = c
            head = f'Polynomial("{name}", "{fname}", \'{fam}\')'
        rows = ", ".join(f"{{{k}, {mp.nstr(v, 22, min_fixed=1, max_fixed=0)}L}}" for k, v in values)
        print(f"{head}.With({{{rows}}}),")
