// Gauss–Legendre nodes and weights in O(1) each from Stieltjes' expansion of P_n (Szegő,
// Orthogonal Polynomials, (8.21.14); Hale and Townsend, SIAM J. Sci. Comput. 35 (2013)):
//
//   P_n(cos θ) = C_n Σ_{m<M} h_m cos α_m / (2 sin θ)^(m+1/2) + R_M,
//   α_m = (n + m + 1/2)θ - (m + 1/2)π/2,   C_n = (4/π) Π_{j=1..n} j/(j + 1/2),
//   h_m = Π_{j=1..m} (j - 1/2)² / (j (n + j + 1/2)),
//
// with |R_M| below twice the first omitted term for every 0 < θ < π (Szegő, Theorem 8.21.4).
//
// A weight is a smooth function of θ, but 2/((1 - x²)·P_n'(x)²) at a node x rounded to extended
// precision is off by about 2δ/(1 - x²) relative next to ±1 (10⁻¹¹ for the outer node of 10⁵).
// So every node is found in an angle that keeps its relative accuracy: θ on the outer halves,
// φ = π/2 - θ next to 0 (where x = sin φ), and the weight is 2/(dP_n/dθ)².
#include <cmath>
#include <iterator>

#include "core/Constants.h"
#include "special/GaussLegendreRules.h"

namespace orvelta::gauss_legendre {

namespace {

// Terms are summed until h_m/(2 sin θ)^m falls below this. The node then moves by less than
// 2·kTermFloor/(n + 1/2) in θ and the weight by about 2·kTermFloor relative: far below
// extended rounding.
constexpr Extended kTermFloor = 1e-22L;
// A node whose expansion needs more terms is left to the recurrence. The terms shrink like
// m!/(2n sin θ)^m, so 40 of them reach kTermFloor once 2n sin θ ≳ 56, i.e. from about the ninth
// node on: only a fixed handful next to ±1, whatever n, take the O(n) path.
constexpr int kTermLimit = 40;

// Number of terms that bring h_m/(2 sin θ)^m under kTermFloor, or 0 beyond kTermLimit.
int TermCount(int n, Extended sinTheta) {
  const Extended u = 1 / (2 * sinTheta);
  Extended bound = 1;
  for (int m = 0; m < kTermLimit; ++m) {
    if (bound < kTermFloor) return m;
    const Extended half = m + 0.5L;
    bound *= half * half / ((m + 1) * (n + half + 1)) * u;
  }
  return 0;
}

// The node's angle is θ = θ_0 + δ with θ_0 = (i - 1/4)π/(n + 1/2), so that
// α_0 = (n + 1/2)θ - π/4 = iπ - π/2 + (n + 1/2)δ exactly, and cos α_0 = (-1)^i sin t,
// sin α_0 = -(-1)^i cos t with t = (n + 1/2)δ small: no large argument reaches sin and cos.
// Only sin θ and cos θ see θ_0 rounded, and they vary slowly.
struct TAngle {
  Extended sinTheta, cosTheta, cosAlpha, sinAlpha;
};

struct TBase {
  Extended angle;  // θ_0, or φ_0 = π/2 - θ_0 = π(n + 1 - 2i)/(2n + 1), both rounded
  bool inPhi;      // next to 0 the node is x = sin(φ_0 - δ), which keeps its relative accuracy
  int sign;        // (-1)^i
};

TAngle At(int n, const TBase& base, Extended delta) {
  const Extended t = (n + 0.5L) * delta;
  const Extended st = std::sin(t), ct = std::cos(t);
  const Extended near = base.inPhi ? base.angle - delta : base.angle + delta;
  const Extended sn = std::sin(near), cn = std::cos(near);
  return {base.inPhi ? cn : sn, base.inPhi ? sn : cn, base.sign * st, -base.sign * ct};
}

struct TValueSlope {
  Extended value, slope;  // P_n(cos θ) and its derivative in θ
};

TValueSlope Evaluate(int n, int terms, const TAngle& a, Extended factor) {
  const Extended u = 1 / (2 * a.sinTheta), cot = a.cosTheta / a.sinTheta;
  Extended ca = a.cosAlpha, sa = a.sinAlpha;
  Extended t = std::sqrt(u);  // h_m / (2 sin θ)^(m+1/2)
  Extended value = 0, slope = 0;
  for (int m = 0; m < terms; ++m) {
    const Extended half = m + 0.5L;
    value += t * ca;
    slope -= t * ((n + half) * sa + half * cot * ca);
    t *= half * half / ((m + 1) * (n + half + 1)) * u;
    // α_{m+1} = α_m + θ - π/2
    const Extended nextCa = sa * a.cosTheta + ca * a.sinTheta;
    sa = sa * a.sinTheta - ca * a.cosTheta;
    ca = nextCa;
  }
  return {factor * value, factor * slope};
}

// Newton's method on the expansion in δ, from the estimate given.
TNodeWeight ExpansionNode(int n, int terms, const TBase& base, Extended delta, Extended factor) {
  for (int step = 0;; ++step) {
    if (step == kNewtonLimit) NoConvergence();
    const TValueSlope p = Evaluate(n, terms, At(n, base, delta), factor);
    const Extended d = p.value / p.slope;
    delta -= d;
    if (std::fabs(d) <= kNewtonStep) break;
  }
  const TAngle a = At(n, base, delta);
  const TValueSlope p = Evaluate(n, terms, a, factor);
  return {a.cosTheta, 2 / (p.slope * p.slope)};
}

// j_{0,i}: the first six zeros from DLMF Table 10.21.1 (to 25 digits, by mpmath), McMahon's
// expansion beyond (DLMF 10.21.19 with ν = 0, four terms: error below 1e-13 from i = 7).
Extended BesselJ0Zero(int i) {
  static constexpr Extended kFirst[] = {
      2.404825557695772768621632L, 5.520078110286310649596604L, 8.653727912911012216954199L,
      11.79153443901428161374304L, 14.93091770848778594776259L, 18.07106396791092254314788L,
  };
  if (i <= static_cast<int>(std::size(kFirst))) return kFirst[i - 1];
  const Extended beta = (i - 0.25L) * kPi, r = 1 / (8 * beta), r2 = r * r;
  return beta + r * (1 - r2 * (124.0L / 3 - r2 * (120928.0L / 15 - r2 * (401743168.0L / 105))));
}

// θ_i ≈ α + (α cot α - 1)/(8α(n + 1/2)²) with α = j_{0,i}/(n + 1/2) (Bogaert, SIAM J. Sci.
// Comput. 36 (2014), the first two terms of his expansion): off by O(n⁻⁴), so that Newton's
// method needs one step and the check.
Extended ThetaEstimate(int n, int i) {
  const Extended v = n + 0.5L, alpha = BesselJ0Zero(i) / v;
  return alpha + (alpha / std::tan(alpha) - 1) / (8 * alpha * v * v);
}

// Next to x = 1 the recurrence in Reinsch's form, which takes u = 1 - x = 2 sin²(θ/2) instead
// of x and so keeps θ's relative accuracy: with d_k = P_k - P_{k-1},
//   d_k = ((k - 1)·d_{k-1} - (2k - 1)·u·P_{k-1})/k,   P_k = P_{k-1} + d_k.
// At a zero, dP_n/dθ = -n·(u·P_n - d_n)/sin θ (A&S 22.8.5 with 1 - x² = sin² θ).
struct TEndPair {
  Extended pn, dn;
};

TEndPair EvaluateNearOne(int n, Extended u) {
  Extended p = 1 - u, d = -u;
  for (int k = 2; k <= n; ++k) {
    const Extended kk = k;
    d = ((kk - 1) * d - (2 * kk - 1) * u * p) / kk;
    p += d;
  }
  return {p, d};
}

Extended HalfVersine(Extended theta) {
  const Extended s = std::sin(theta / 2);
  return 2 * s * s;
}

TNodeWeight RecurrenceNodeInTheta(int n, int i) {
  Extended theta = ThetaEstimate(n, i);
  for (int step = 0;; ++step) {
    if (step == kNewtonLimit) NoConvergence();
    const Extended u = HalfVersine(theta);
    const TEndPair p = EvaluateNearOne(n, u);
    const Extended slope = -n * (u * p.pn - p.dn) / std::sin(theta);
    const Extended d = p.pn / slope;
    theta -= d;
    if (std::fabs(d) <= kNewtonStep) break;
  }
  const Extended u = HalfVersine(theta);
  const TEndPair p = EvaluateNearOne(n, u);
  const Extended slope = -n * (u * p.pn - p.dn) / std::sin(theta);
  return {1 - u, 2 / (slope * slope)};
}

}  // namespace

// C_n = (2/√π)·Γ(n + 1)/Γ(n + 3/2). The product rounds at each of its 2n steps (137 eps at
// n = 10⁵, doubled in every weight), so from kSeriesFrom on the logarithm of the Gamma ratio
// comes from its expansion (DLMF 5.11.8):
//   ln Γ(n + 1)/Γ(n + 3/2) = -ln n/2 + Σ_k (-1)^(k+1) (B_{k+1}(1) - B_{k+1}(3/2)) / (k(k+1) n^k),
// whose twelve terms leave 1e-25 at n = 60.
Extended StieltjesFactor(int n) {
  constexpr int kSeriesFrom = 60;
  if (n < kSeriesFrom) {
    Extended product = 4 / kPi;
    for (int j = 1; j <= n; ++j) product *= j / (j + 0.5L);
    return product;
  }
  static constexpr Extended kGammaRatio[] = {
      -0.375L,
      0.125L,
      -0.046875L,
      0.015625L,
      -0.0046875L,
      0.002604166666666666666666667L,
      -0.002301897321428571428571429L,
      0.00048828125L,
      0.00146484375L,
      0.00009765625L,
      -0.003878506747159090909090909L,
      0.00002034505208333333333333333L,
  };
  const Extended inverse = 1 / static_cast<Extended>(n);
  Extended sum = 0;
  for (int k = std::size(kGammaRatio) - 1; k >= 0; --k) sum = (sum + kGammaRatio[k]) * inverse;
  return 2 / kSqrtPi * std::exp(sum) / std::sqrt(static_cast<Extended>(n));
}

TNodeWeight AsymptoticNode(int n, int i, Extended factor) {
  const Extended theta0 = kPi * (i - 0.25L) / (n + 0.5L);
  const int numerator = n + 1 - 2 * i;  // 0 at an odd n's middle node, which is exactly 0
  const Extended phi0 = kPi * numerator / (2 * static_cast<Extended>(n) + 1);
  const TBase base{phi0 < kPi / 4 ? phi0 : theta0, phi0 < kPi / 4, i % 2 == 0 ? 1 : -1};
  const int terms = TermCount(n, base.inPhi ? std::cos(phi0) : std::sin(theta0));
  if (terms == 0) {
    // Only the outer nodes need θ; inner ones (at small n) keep the recurrence in x.
    return theta0 < kPi / 4 ? RecurrenceNodeInTheta(n, i) : NewtonNode(n, i);
  }
  const Extended delta = numerator == 0 ? 0 : ThetaEstimate(n, i) - theta0;
  return ExpansionNode(n, terms, base, delta, factor);
}

}  // namespace orvelta::gauss_legendre
