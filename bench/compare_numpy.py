#!/usr/bin/env python3
"""Side-by-side timing: four orvelta-cli runs against what a user would write instead with
NumPy/SciPy (vectorised, double precision). Whole processes, best of three, f = exp(x)*sin(3x)
everywhere. Orvelta runs on 1, 4 and all threads; the ratio is that of all threads.

    bench/compare_numpy.py build/src/cli/orvelta-cli

Needs the Debian packages of bench/deps.txt (python3-numpy, python3-scipy).
"""
import os
import subprocess
import sys
import time

FUNCTION = "Exp(x)*Sin(3*x)"

# The same computation in NumPy/SciPy: coefficients by the method a user would pick (Gauss
# rules, the DCT sums, adaptive quadrature), partial sums on the grid, the two figures.
NUMPY = {
    "legendre": """
import numpy as np
from numpy.polynomial import legendre as L
N, M = 1000, 100000
f = lambda x: np.exp(x) * np.sin(3 * x)
x, w = L.leggauss(N)
c = (2 * np.arange(N) + 1) / 2 * (L.legvander(x, N - 1).T @ (w * f(x)))
g = np.linspace(-1, 1, M + 1)
s = L.legval(g, c)
print(np.max(np.abs(s - f(g))), np.sum(c * c))
""",
    "chebyshev": """
import numpy as np
from numpy.polynomial import chebyshev as C
from scipy.fft import dct
N, M = 1000, 100000
f = lambda x: np.exp(x) * np.sin(3 * x)
x = np.cos((2 * np.arange(N) + 1) * np.pi / (2 * N))
c = dct(f(x), type=2) / N
c[0] /= 2
g = np.linspace(-1, 1, M + 1)
s = C.chebval(g, c)
print(np.max(np.abs(s - f(g))), np.sum(c * c))
""",
    "bessel": """
import numpy as np
from scipy import integrate, special
N, M = 50, 10000
f = lambda x: np.exp(x) * np.sin(3 * x)
z = special.jn_zeros(0, N)
c = np.array([2 * integrate.quad(lambda x: x * f(x) * special.j0(zk * x), 0, 1,
                                  epsabs=1e-6, limit=200)[0] / special.j1(zk) ** 2
              for zk in z])
g = np.linspace(0, 1, M + 1)
s = special.j0(np.outer(g, z)) @ c
print(np.max(np.abs(s - f(g))), np.sum(c * c))
""",
    "sines": """
import numpy as np
from scipy import integrate
N, M = 1000, 10000
f = lambda x: np.exp(x) * np.sin(3 * x)
k = np.arange(N)
c = np.array([0.0] + [2 * integrate.quad(f, 0, 1, weight='sin', wvar=kk * np.pi,
                                         epsabs=1e-6)[0] for kk in k[1:]])
g = np.linspace(0, 1, M + 1)
s = np.sin(np.outer(g, k * np.pi)) @ c
print(np.max(np.abs(s - f(g))), np.sum(c * c))
""",
}

ORVELTA = {
    "legendre": ["--basis", "legendre", "--terms", "1000", "--nodes", "100000"],
    "chebyshev": ["--basis", "chebyshev", "--terms", "1000", "--nodes", "100000"],
    "bessel": ["--basis", "bessel", "--order", "0", "--terms", "50", "--nodes", "10000"],
    "sines": ["--terms", "1000", "--nodes", "10000"],
}

TITLES = {
    "legendre": "Legendre N = 1000, M = 100 000",
    "chebyshev": "Chebyshev T N = 1000, M = 100 000",
    "bessel": "Bessel J0 N = 50, M = 10 000",
    "sines": "sines N = 1000, M = 10 000",
}


def best_of(command, repeats=3):
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        best = min(best, time.perf_counter() - start)
    return best


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    cli = os.path.abspath(sys.argv[1])
    print("| run | Orvelta 1 thread | 4 threads | all threads | NumPy/SciPy | ratio |")
    print("|---|---|---|---|---|---|")
    for name, arguments in ORVELTA.items():
        times = [best_of([cli, "run", "--function", FUNCTION, *arguments, "--threads", str(t)])
                 for t in (1, 4, 0)]
        reference = best_of([sys.executable, "-c", NUMPY[name]])
        print(f"| {TITLES[name]} | {times[0]:.3f} s | {times[1]:.3f} s | {times[2]:.3f} s "
              f"| {reference:.3f} s | {times[2] / reference:.2f} |", flush=True)


if __name__ == "__main__":
    main()
