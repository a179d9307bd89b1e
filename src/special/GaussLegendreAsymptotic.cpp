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
// A node whose expansion needs more terms is left to the recurrence; with n·sin θ ≥ 30 about
// 30 terms suffice, so only a fixed number of nodes next to ±1 (about 10 at each end) go there.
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

// sin θ, cos θ and cos α_0, sin α_0 from the angle the node is sought in.
struct TAngle {
  Extended sinTheta, cosTheta, cosAlpha, sinAlpha;
};

// α_0 = (n + 1/2)θ - π/4
TAngle FromTheta(int n, Extended theta) {
  const Extended y = (n + 0.5L) * theta;
  const Extended sy = std::sin(y), cy = std::cos(y);
  const Extended r = 1 / std::sqrt(Extended(2));
  return {std::sin(theta), std::cos(theta), (cy + sy) * r, (sy - cy) * r};
}

// α_0 = nπ/2 - (n + 1/2)φ, with cos(nπ/2) and sin(nπ/2) exact from n mod 4
TAngle FromPhi(int n, Extended phi) {
  static constexpr int kCosQuarter[4] = {1, 0, -1, 0}, kSinQuarter[4] = {0, 1, 0, -1};
  const Extended y = (n + 0.5L) * phi;
  const Extended sy = std::sin(y), cy = std::cos(y);
  const int q = n % 4;
  return {std::cos(phi), std::sin(phi), kCosQuarter[q] * cy + kSinQuarter[q] * sy,
          kSinQuarter[q] * cy - kCosQuarter[q] * sy};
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

// Newton's method on the expansion in θ (forward) or in φ = π/2 - θ.
TNodeWeight ExpansionNode(int n, int terms, Extended angle, bool inPhi, Extended factor) {
  const auto at = [&](Extended v) { return inPhi ? FromPhi(n, v) : FromTheta(n, v); };
  for (int step = 0;; ++step) {
    if (step == kNewtonLimit) NoConvergence();
    const TValueSlope p = Evaluate(n, terms, at(angle), factor);
    const Extended d = p.value / p.slope;  // dθ = -d, dφ = +d
    angle += inPhi ? d : -d;
    if (std::fabs(d) <= kNewtonStep) break;
  }
  const TAngle a = at(angle);
  const TValueSlope p = Evaluate(n, terms, a, factor);
  return {a.cosTheta, 2 / (p.slope * p.slope)};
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
  Extended theta = kPi * (i - 0.25L) / (n + 0.5L);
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
  // θ_i ≈ (i - 1/4)π/(n + 1/2), so φ_i ≈ π(n + 1 - 2i)/(2n + 1), exactly 0 at an odd n's middle
  // node; Tricomi's x ≈ (1 - (n - 1)/(8n³))·cos θ (A&S 22.16.6) corrects either angle by
  // (n - 1)/(8n³)·cot θ.
  const Extended nn = n;
  const Extended theta = kPi * (i - 0.25L) / (nn + 0.5L);
  const Extended phi = kPi * (n + 1 - 2 * i) / (2 * nn + 1);
  const bool inPhi = phi < kPi / 4;
  const int terms = TermCount(n, inPhi ? std::cos(phi) : std::sin(theta));
  if (terms == 0) {
    // Only the outer nodes need θ; inner ones (at small n) keep the recurrence in x.
    return theta < kPi / 4 ? RecurrenceNodeInTheta(n, i) : NewtonNode(n, i);
  }
  const Extended shift = (nn - 1) / (8 * nn * nn * nn);
  if (inPhi) return ExpansionNode(n, terms, phi - shift * std::tan(phi), true, factor);
  return ExpansionNode(n, terms, theta + shift / std::tan(theta), false, factor);
}

}  // namespace orvelta::gauss_legendre
