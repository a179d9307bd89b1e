#pragma once
// Integrals of the sampled f (its panel interpolant) against known weights. None evaluates f.
#include <cmath>
#include <cstddef>

#include "core/Extended.h"
#include "numeric/PanelRule.h"
#include "numeric/SampledFunction.h"

namespace orvelta {

// ∫_a^b p(x)·sin(ωx + φ) dx, exact for the piecewise polynomial p at any ω ≥ 0: on a panel of
// centre m and half-width h, ∫_{−1}^{1} P_j(t)·e^{iθt} dt = 2·i^j·j_j(θ) with θ = ωh (DLMF
// 18.17.19), so the cost per panel is one sine, one cosine and sixteen spherical Bessel values.
Extended SineIntegral(const TSampledFunction& f, Extended omega, Extended phi);

// ∫_a^b p(x)·e^{κ(x − anchor)} dx, exact for the piecewise polynomial p, where anchor is b for
// κ > 0 and a for κ < 0, so that the weight never exceeds 1: the mode of a negative eigenvalue
// decaying from one end. On a panel, ∫_{−1}^{1} P_j(t)·e^{θt} dt = 2·i_j(θ) (the modified
// spherical Bessel function, DLMF 10.47.7 with 18.17.19), so the cost per panel is one
// exponential and sixteen values, whatever κ: no rule has to follow a weight that changes by
// e^{10⁹} across a panel.
Extended ExponentialIntegral(const TSampledFunction& f, Extended kappa);

// e^{−θ}·i_0(θ) … e^{−θ}·i_{count−1}(θ) for θ ≥ 0 and count ≤ panel::kSamples, all positive
// and at most 1/(2θ): the series below θ = 1e-6, the upward recurrence i_{k+1} = i_{k−1} −
// (2k + 1)/θ·i_k (DLMF 10.51.4) from θ = 256, and Miller's backward recurrence normalised by
// e^{−θ}·i_0 = (1 − e^{−2θ})/(2θ) between.
void ScaledSphericalBesselI(Extended theta, int count, Extended* i);

// j_0(θ) … j_{count−1}(θ) for θ ≥ 0 and count ≤ panel::kSamples (DLMF 10.51.1: upwards where
// that is stable, θ ≥ count; otherwise Miller's backward recurrence normalised by j_0 or j_1).
void SphericalBesselJ(Extended theta, int count, Extended* j);

// Largest phase (or growth) rate times width that one 64-point piece is given: with the
// interpolant of degree 15, the rule's degree 127 leaves 112 for the weight, whose Chebyshev
// error at half-width phase 44 is below 1e-32 (44^113/(2^112·113!)). That is 0.73 nodes per
// radian, against the 2/π that no rule can go below.
inline constexpr Extended kSubPanelPhase = 88;
// The same bound for the 32-point rule (degree 63, 48 for the weight): 12^49/(2^48·49!) <
// 1e-24 at half-width phase 12, so pieces up to 24 radians take the cheaper rule.
inline constexpr Extended kMediumPiecePhase = 24;
// Geometric levels towards an end where the weight behaves like x^s with s not an integer:
// ratio 0.15 keeps the rule's convergence factor near 2.3 per node pair on each level, and six
// levels leave an end piece whose share of the integral is below 1e-10 even for s → 1.
inline constexpr int kGradedLevels = 6;
inline constexpr Extended kGradeRatio = 0.15L;

// Below this rate·width a panel's own 16 samples suffice: degree 31 leaves 16 for the weight,
// whose Chebyshev error at half-width phase 0.9 is below 1e-20 (0.9^17/(2^16·17!)). Panels
// that small are the many narrow ones around a kink or a jump of f.
inline constexpr Extended kSamplePanelPhase = 1.8L;

// ∫ p(x)·g(x) dx over the panel from its samples, for a weight that varies slowly there.
template <class Weight>
Extended SampleIntegral(const TSamplePanel& p, const Weight& g) {
  const panel::Rule16& rule = panel::SampleRule();
  const Extended mid = (Extended(p.u) + p.v) / 2, half = (Extended(p.v) - p.u) / 2;
  Extended sum = 0;
  for (int i = 0; i < panel::kSamples; ++i) sum += rule.w[i] * p.f[i] * g(mid + half * rule.t[i]);
  return sum * half;
}

// ∫ p(x)·g(x) dx over [x0, x1] by one fixed rule, x0 and x1 inside the panel.
template <class Rule, class Weight>
Extended RuleIntegral(const Rule& rule, const TSamplePanel& p, Extended x0, Extended x1,
                      const Weight& g) {
  const Extended mid = (x0 + x1) / 2, half = (x1 - x0) / 2;
  Extended sum = 0;
  for (int i = 0; i < Rule::kNodes; ++i) {
    const Extended x = mid + half * rule.t[i];
    sum += rule.w[i] * PanelValue(p, x) * g(x);
  }
  return sum * half;
}

// The piece [x0, x1] of the panel, spanning `phase` radians of the weight (≤ kSubPanelPhase).
template <class Weight>
Extended PieceIntegral(const TSamplePanel& p, Extended x0, Extended x1, Extended phase,
                       const Weight& g) {
  if (phase <= kMediumPiecePhase) return RuleIntegral(panel::MediumRule(), p, x0, x1, g);
  return RuleIntegral(panel::FineRule(), p, x0, x1, g);
}

// Nodes of one piece spanning `phase` radians.
inline int PieceNodes(Extended phase) {
  return phase <= kMediumPiecePhase ? panel::kMedium : panel::kFine;
}

// How many times WeightedIntegral evaluates its weight at this rate.
long double WeightedNodeCount(const TSampledFunction& f, Extended rate, bool gradedAtA);

// ∫_a^b p(x)·g(x) dx for a weight g that oscillates or grows at most at `rate` per unit length:
// each panel is cut into pieces of rate·width ≤ kSubPanelPhase. When gradedAtA is set, the
// piece at a is split geometrically towards a, for weights like x^ν with ν not an integer.
template <class Weight>
Extended WeightedIntegral(const TSampledFunction& f, const Weight& g, Extended rate,
                          bool gradedAtA) {
  Extended total = 0;
  for (const TSamplePanel& p : f.panels) {
    const Extended u = p.u, v = p.v;
    const Extended phase = (v - u) * std::fabs(rate);
    const bool atA = gradedAtA && p.u == f.a;
    if (phase <= kSamplePanelPhase && !atA) {
      total += SampleIntegral(p, g);
      continue;
    }
    const long pieces =
        phase > kSubPanelPhase ? static_cast<long>(std::ceil(phase / kSubPanelPhase)) : 1;
    const Extended piecePhase = phase / pieces;
    for (long q = 0; q < pieces; ++q) {
      const Extended x0 = u + (v - u) * q / pieces;
      const Extended x1 = q + 1 == pieces ? v : u + (v - u) * (q + 1) / pieces;
      if (atA && q == 0) {
        Extended right = x1;
        for (int level = 0; level < kGradedLevels; ++level) {
          const Extended left = x0 + (right - x0) * kGradeRatio;
          total += PieceIntegral(p, left, right, piecePhase, g);
          right = left;
        }
        total += PieceIntegral(p, x0, right, piecePhase, g);
      } else {
        total += PieceIntegral(p, x0, x1, piecePhase, g);
      }
    }
  }
  return total;
}

}  // namespace orvelta
