// References for the trigonometric basis beside λ = 0 and below it, at 50 digits with Boost
// (cpp_bin_float_50): its own eigenvalue search (sign changes of the characteristic function
// along λ, then bisection), its own quadrature, the run's normalisation of each kind of mode.
// It prints the rows of TrigModesReference.inc (partial sums on a grid of 11 points), and on
// stderr the negative-mode coefficients of CoefficientReference.inc. Not built with the tests:
//   g++ -std=c++20 -O2 -o /tmp/trig-ref tests/experiment/reference/TrigModesReference.cpp
//   /tmp/trig-ref > tests/experiment/TrigModesReference.inc
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using R = boost::multiprecision::cpp_bin_float_50;
using boost::multiprecision::abs;
using boost::multiprecision::atan;
using boost::multiprecision::cos;
using boost::multiprecision::cosh;
using boost::multiprecision::exp;
using boost::multiprecision::sin;
using boost::multiprecision::sinh;
using boost::multiprecision::sqrt;

struct Problem {
  R a1, b1, a2, b2, L;
};

// a2·y(L) + b2·y'(L) for y'' + λy = 0, y(0) = b1, y'(0) = a1: zero exactly at the eigenvalues.
R D(const Problem& p, const R& lam) {
  R y, dy;
  if (lam > 0) {
    const R s = sqrt(lam);
    y = p.b1 * cos(s * p.L) + p.a1 * sin(s * p.L) / s;
    dy = -p.b1 * s * sin(s * p.L) + p.a1 * cos(s * p.L);
  } else if (lam < 0) {
    const R s = sqrt(-lam);
    y = p.b1 * cosh(s * p.L) + p.a1 * sinh(s * p.L) / s;
    dy = p.b1 * s * sinh(s * p.L) + p.a1 * cosh(s * p.L);
  } else {
    y = p.b1 + p.a1 * p.L;
    dy = p.a1;
  }
  return p.a2 * y + p.b2 * dy;
}

R Bisect(const Problem& p, R lo, R hi) {
  R dlo = D(p, lo);
  for (int i = 0; i < 400; ++i) {
    const R mid = (lo + hi) / 2;
    const R d = D(p, mid);
    if ((d < 0) == (dlo < 0)) {
      lo = mid;
      dlo = d;
    } else {
      hi = mid;
    }
  }
  return (lo + hi) / 2;
}

// The first n eigenvalues: λ on a grid of μ = ±L·√|λ| in steps of 1/2000, and D(0) taken as
// zero below 1e-40 of its terms (the decimal inputs are exact to 50 digits, not to the last bit).
std::vector<R> Eigenvalues(const Problem& p, int n) {
  std::vector<R> grid;
  const R step = R(1) / 2000;
  for (int i = 80000; i >= 1; --i) grid.push_back(-(i * step / p.L) * (i * step / p.L));
  grid.push_back(0);
  for (int i = 1; i <= 400000; ++i) grid.push_back((i * step / p.L) * (i * step / p.L));
  std::vector<R> out;
  const R scale = abs(p.a1 * p.a2 * p.L) + abs(p.a1 * p.b2) + abs(p.b1 * p.a2);
  R prev = grid[0], dprev = D(p, prev);
  for (std::size_t i = 1; i < grid.size() && static_cast<int>(out.size()) < n; ++i) {
    const R lam = grid[i];
    R d = D(p, lam);
    if (lam == 0 && abs(d) < scale * R("1e-40")) {
      out.push_back(0);
      d = D(p, grid[i + 1]);  // the sign just above 0 is the next cell's start
      prev = grid[i + 1];
      dprev = d;
      ++i;
      continue;
    }
    if ((d < 0) != (dprev < 0)) out.push_back(Bisect(p, prev, lam));
    prev = lam;
    dprev = d;
  }
  return out;
}

using Fn = std::function<R(const R&)>;

// The run's normalisation: sin(μx/L + φ) (cos when a1 = 0); b1 + a1·x; b1·cosh κx +
// a1·sinh(κx)/κ for μ ≤ 1, else p·e^{−κ(L−x)} + q·e^{−κx} with the larger of p, q equal to 1.
Fn Mode(const Problem& p, const R& lam) {
  if (lam > 0) {
    const R w = sqrt(lam);
    if (p.a1 == 0) return [w](const R& x) { return cos(w * x); };
    const R phi = atan(w * p.b1 / p.a1);
    return [w, phi](const R& x) { return sin(w * x + phi); };
  }
  if (lam == 0) return [p](const R& x) { return p.b1 + p.a1 * x; };
  const R k = sqrt(-lam), mu = k * p.L;
  if (mu <= 1) return [p, k](const R& x) { return p.b1 * cosh(k * x) + p.a1 * sinh(k * x) / k; };
  const R A = (p.b1 * k + p.a1) * exp(mu), B = p.b1 * k - p.a1;
  const R d = abs(A) >= abs(B) ? A : B;
  const R P = A / d, Q = B / d, L = p.L;
  return [P, Q, k, L](const R& x) { return P * exp(-k * (L - x)) + Q * exp(-k * x); };
}

R Integrate(const Fn& g, const R& L, int waves) {
  // panels of at most a quarter wave, each by the 61-point Kronrod rule
  const int panels = 4 * (waves + 1);
  R total = 0;
  for (int i = 0; i < panels; ++i) {
    const R u = L * i / panels, v = L * (i + 1) / panels;
    total += boost::math::quadrature::gauss_kronrod<R, 61>::integrate(g, u, v, 0);
  }
  return total;
}

std::vector<R> Coefficients(const Problem& p, const Fn& f, const std::vector<R>& lams) {
  std::vector<R> c;
  for (const R& lam : lams) {
    const Fn e = Mode(p, lam);
    const int waves = lam > 0 ? static_cast<int>(sqrt(lam) * p.L / 3) + 1 : 1;
    const R num = Integrate([&](const R& x) { return f(x) * e(x); }, p.L, waves);
    const R den = Integrate([&](const R& x) { return e(x) * e(x); }, p.L, waves);
    c.push_back(num / den);
  }
  return c;
}

std::string Text(const R& v) {
  return v.str(22, std::ios_base::scientific) + "L";
}

struct SumCase {
  const char* why;
  const char *a1, *b1, *a2, *b2, *L;
  int terms;
};

int main() {
  const Fn square = [](const R& x) { return x * x; };
  const Fn exponential = [](const R& x) { return exp(x); };
  std::printf(
      "// Generated by reference/TrigModesReference.cpp (Boost, 50 digits); do not edit.\n");
  // The partial sums of x² on x_j = j·L/10.
  const SumCase sums[] = {
      {"ZeroInDecimal", "1", "-1.3", "1", "0.3", "1", 50},
      {"ZeroInDecimalNegativeInBinary", "1", "-1.4", "1", "0.4", "1", 50},
      {"ZeroInDecimalPositiveInBinary", "1", "-1.1", "1", "0.1", "1", 50},
      {"TinyNegativeEigenvalue", "1", "-1.299999999", "1", "0.3", "1", 50},
      {"TinyPositiveEigenvalue", "1", "-1.300000001", "1", "0.3", "1", 50},
      {"SmallPositiveEigenvalue", "1", "-1.4", "1", "0.3", "1", 20},
      {"NegativeEigenvalueJustPastTheSwitch", "-1.1", "1", "1", "1", "1", 20},
      {"NegativeEigenvalueJustBeforeTheSwitch", "-0.9", "1", "1", "1", "1", 20},
  };
  for (const SumCase& s : sums) {
    const Problem p{R(s.a1), R(s.b1), R(s.a2), R(s.b2), R(s.L)};
    const std::vector<R> lams = Eigenvalues(p, s.terms);
    const std::vector<R> c = Coefficients(p, square, lams);
    std::printf("{\"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%s\", %d, %s, {", s.why, s.a1, s.b1,
                s.a2, s.b2, s.L, s.terms, Text(lams[0]).c_str());
    for (int j = 0; j <= 10; ++j) {
      const R x = p.L * j / 10;
      R sum = 0;
      for (std::size_t k = 0; k < lams.size(); ++k) sum += c[k] * Mode(p, lams[k])(x);
      std::printf("%s%s", j ? ", " : "", Text(sum).c_str());
    }
    std::printf("}},\n");
  }
  // The rows of CoefficientReference.inc with negative eigenvalues: their first coefficients.
  for (const char* b2 : {"1"}) {
    const Problem p{R("-2"), R("1"), R("-3"), R(b2), R("1")};
    const std::vector<R> lams = Eigenvalues(p, 4);
    const std::vector<R> c = Coefficients(p, exponential, lams);
    std::fprintf(stderr, "two negative eigenvalues, f = Exp(x):");
    for (const R& v : c) std::fprintf(stderr, " %s", Text(v).c_str());
    std::fprintf(stderr, "\n");
  }
}
