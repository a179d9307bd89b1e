#!/usr/bin/env python3
"""Side-by-side timing: four orvelta-cli runs against what a user would write instead with
NumPy/SciPy (vectorised, double precision), for f = exp(x)*sin(3x) and f = |x - 0.3|. Whole
processes; every round runs Orvelta on 1, 2 and all threads and the NumPy program in turn, and
each figure is the median over the rounds, so a drift of the machine's load meets all four
alike. The ratios are Orvelta's time over NumPy's at each thread count.

    bench/compare_numpy.py build/src/cli/orvelta-cli [rounds]

Needs the Debian packages of bench/deps.txt (python3-numpy, python3-scipy).
"""
import os
import statistics
import subprocess
import sys
import time

# Orvelta's formula and the same f for NumPy.
FUNCTIONS = {
    "Exp(x)*Sin(3*x)": "np.exp(x) * np.sin(3 * x)",
    "Abs(x-0.3)": "np.abs(x - 0.3)",
}

# The same computation in NumPy/SciPy: coefficients by the method a user would pick (Gauss
# rules, the DCT sums, adaptive quadrature), partial sums on the grid, the two figures.
NUMPY = {
    "legendre": """
import warnings
import numpy as np
from numpy.polynomial import legendre as L
N, M = 1000, 100000
f = lambda x: FUNCTION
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
f = lambda x: FUNCTION
x = np.cos((2 * np.arange(N) + 1) * np.pi / (2 * N))
c = dct(f(x), type=2) / N
c[0] /= 2
g = np.linspace(-1, 1, M + 1)
s = C.chebval(g, c)
print(np.max(np.abs(s - f(g))), np.sum(c * c))
""",
    "bessel": """
import warnings
import numpy as np
from scipy import integrate, special
warnings.simplefilter("ignore")
N, M = 50, 10000
f = lambda x: FUNCTION
z = special.jn_zeros(0, N)
c = np.array([2 * integrate.quad(lambda x: x * f(x) * special.j0(zk * x), 0, 1,
                                  epsabs=1e-6, limit=200)[0] / special.j1(zk) ** 2
              for zk in z])
g = np.linspace(0, 1, M + 1)
s = special.j0(np.outer(g, z)) @ c
print(np.max(np.abs(s - f(g))), np.sum(c * c))
""",
    "sines": """
import warnings
import numpy as np
from scipy import integrate
warnings.simplefilter("ignore")
N, M = 1000, 10000
f = lambda x: FUNCTION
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


THREADS = (1, 2, 0)  # 0: one per core


def seconds(command):
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    cli = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) == 3 else 5
    print(f"load: {os.getloadavg()[0]:.1f} {os.getloadavg()[1]:.1f} {os.getloadavg()[2]:.1f}, "
          f"{os.cpu_count()} cores, medians of {rounds} alternated rounds")
    print("| run | f | Orvelta 1 thread | 2 threads | all threads | NumPy/SciPy "
          "| ratio 1 | ratio 2 | ratio all |")
    print("|---|---|---|---|---|---|---|---|---|")
    for formula, numpy_f in FUNCTIONS.items():
        for name, arguments in ORVELTA.items():
            commands = [[cli, "run", "--function", formula, *arguments, "--threads", str(t),
                         "--no-time-limit"] for t in THREADS]
            commands.append([sys.executable, "-c", NUMPY[name].replace("FUNCTION", numpy_f)])
            times = [[] for _ in commands]
            for _ in range(rounds):
                for i, command in enumerate(commands):
                    times[i].append(seconds(command))
            t = [statistics.median(x) for x in times]
            print(f"| {TITLES[name]} | {formula} | {t[0]:.3f} s | {t[1]:.3f} s | {t[2]:.3f} s "
                  f"| {t[3]:.3f} s | {t[0] / t[3]:.2f} | {t[1] / t[3]:.2f} | {t[2] / t[3]:.2f} |",
                  flush=True)


if __name__ == "__main__":
    main()
