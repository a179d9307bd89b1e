#pragma once
// What the families' run code shares: the parameters of a run, and the rotated partial sums of
// the closed-form trigonometric cases.
#include <algorithm>
#include <cstddef>

#include "core/Constants.h"
#include "core/Extended.h"
#include "core/MathError.h"
#include "core/SinCos.h"
#include "experiment/Experiment.h"
#include "experiment/RunContext.h"

namespace orvelta::detail {

struct TRunParams {
  double A1, B1, A2, B2, Order, Len;
  int N;
  bool FirstKind;
};

inline TRunParams RunParams(const TSeriesBasis& b, std::size_t n) {
  return TRunParams{b.A1, b.B1, b.A2, b.B2, b.Order, b.Len, static_cast<int>(n), b.FirstKind};
}

// Terms between two direct evaluations in ProgressionSumAt. A rotation step adds at most about
// two units of rounding (2·2^-64) to the term's relative error, so 128 steps keep each term
// within 1e-17 of its direct value, while the direct sine and cosine cost under a nanosecond a
// term.
inline constexpr std::size_t kAnchorSpacing = 128;

// S(x) = Σ_{k<n} c_k·sin(ω_k·x) (sine) or c_k·cos(ω_k·x) for equally spaced ω_k = ω_0 + k·Δ
// (omega holds the n values as the coefficients used them). Along k the angles form an
// arithmetic progression, so the pair (cos, sin) advances by one complex multiplication by
// e^{iΔx}; every kAnchorSpacing terms the pair is taken afresh from ω_k·x, which bounds the drift
// of the rotation. The anchors depend on k alone, so the first n terms of a longer series sum as
// a series of n terms.
inline double ProgressionSumAt(const Extended* c, std::size_t n, bool sine, const Extended* omega,
                               Extended step, double x) {
  const TSinCos turn = SinCos(step * x);
  double s = 0.0;
  for (std::size_t anchor = 0; anchor < n; anchor += kAnchorSpacing) {
    const TSinCos start = SinCos(omega[anchor] * x);
    Extended sn = start.sin, cs = start.cos;
    const std::size_t last = std::min(n, anchor + kAnchorSpacing);
    for (std::size_t k = anchor; k < last; ++k) {
      s = static_cast<double>(s + c[k] * (sine ? sn : cs));
      const Extended next = sn * turn.cos + cs * turn.sin;
      cs = cs * turn.cos - sn * turn.sin;
      sn = next;
    }
  }
  RequireFinite(s);
  return s;
}

// From kTransformTerms terms on a grid of kTransformIntervals or more the closed cases sum on
// the uniform grid by one fast transform instead (numeric/ClosedTrigSums.h), true to the
// extended rounding of the sum and rounded to double once. On one thread the transform costs
// about 0.3 µs a grid point (bench_trig_sums; more where 2M has a large prime factor) and the
// rotation 7 ns a term and point, so it pays from about 45 terms. The choice depends on N and M
// alone, never on the workers, so every thread count gives the same bits and a re-sum of n
// terms takes the path of a run with N = n.
inline constexpr std::size_t kTransformTerms = 64;
inline constexpr std::size_t kTransformIntervals = 16;

// Whether the polynomial families' sums of n terms on a grid of the given points go through
// samples in θ of the series rewritten in T_k (numeric/ChebyshevGridSums.h) rather than the
// recurrence at each point: from a few dozen terms, where that costs at most half as much;
// rewritten for the Legendre series, whose rewriting costs n²/4 steps. n and the points decide,
// never the workers, so a re-sum of fewer terms takes the way a run with that many took.
bool SumsBySamples(std::size_t n, std::size_t points, bool rewritten);

// The same on the grid x_j = j·span/M of r (Grid and Sums sized M + 1, Coefficients N), the
// points shared among the workers.
void ProgressionSums(const TRunContext& context, bool sine, const Extended* omega, Extended step,
                     Extended span, TRunResults& r);

}  // namespace orvelta::detail
