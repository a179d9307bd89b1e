#pragma once
// The pipelines of the run, one per basis family. Each fills the coefficients, the roots it
// used, the grid and the partial sums of a TRunResults whose Coefficients (N), Grid and Sums
// (M + 1) the caller has sized and zeroed.
#include <cstddef>
#include <vector>

#include "core/Constants.h"
#include "core/Extended.h"
#include "core/MathError.h"
#include "core/RealFunction.h"
#include "experiment/Experiment.h"
#include "experiment/RunContext.h"

namespace orvelta::detail {

struct TRunParams {
  double A1, B1, A2, B2, Order, Len;
  int N, M;
  bool FirstKind;
};

void RunTrigonometric(const TRunParams& p, const TRunContext& context, TRunResults& r);
void RunLegendre(const TRunParams& p, const TRunContext& context, TRunResults& r);
void RunChebyshev(const TRunParams& p, const TRunContext& context, TRunResults& r);
void RunBessel(const TRunParams& p, const TRunContext& context, TRunResults& r);

// The grid x_j = origin + j·span/M, j = 0..M, and the partial sums S_j = Σ_k c_k·e_k(x_j), each
// term formed in extended precision and the running sum held as a double. values(x, e) writes
// e_0(x) … e_{N−1}(x) into e (N elements); one call per grid point keeps the cost at N·(M + 1)
// basis values however the family computes them. The grid points are spread over the workers,
// each with its own row of e, so values must only read what it shares.
// With a table (N·(M + 1) elements) the values of point j are written to its row j instead,
// and kept.
template <class Values>
void SumSeries(const TRunContext& context, Extended origin, Extended span, Values&& values,
               TRunResults& r, Extended* table = nullptr) {
  const TArray& c = r.Coefficients;
  const std::size_t n = c.size();
  const std::size_t m = r.Grid.size() - 1;
  std::vector<Extended> scratch(table ? 0 : n * context.Workers());
  context.ParallelFor(TRunStage::Sums, m + 1, [&](std::size_t begin, std::size_t end, unsigned w) {
    for (std::size_t j = begin; j < end; ++j) {
      Extended* e = table ? table + j * n : scratch.data() + w * n;
      const double x = static_cast<double>(origin + static_cast<Extended>(j) * span / m);
      r.Grid[j] = x;
      values(x, e);
      double s = 0.0;
      for (std::size_t k = 0; k < n; ++k) s = static_cast<double>(s + c[k] * e[k]);
      RequireFinite(s);
      r.Sums[j] = s;
    }
  });
}

// Terms between two direct evaluations in ProgressionSums. A rotation step adds at most about
// two units of rounding (2·2^-64) to the term's relative error, so 128 steps keep each term
// within 1e-17 of its direct value, while the direct sine and cosine cost under a nanosecond a
// term.
inline constexpr std::size_t kAnchorSpacing = 128;

// The partial sums of the closed-form trigonometric cases, e_k(x) = sin(ω_k·x) or cos(ω_k·x)
// with equally spaced ω_k = ω_0 + k·Δ (omega holds the N values as the coefficients used them),
// on the grid x_j = j·span/M. Along k the angles form an arithmetic progression, so the pair
// (cos, sin) advances by one complex multiplication by e^{iΔx}; every kAnchorSpacing terms the
// pair is taken afresh from ω_k·x, which bounds the drift of the rotation.
// From kTransformTerms terms on a grid of kTransformIntervals or more the sums come instead from
// one fast transform (ClosedTrigSums.h), true to the extended rounding of the sum and rounded to
// double once. On one thread the transform costs about 0.3 µs a grid point (bench_trig_sums;
// more where 2M has a large prime factor) and the rotation 7 ns a term and point, so it pays
// from about 45 terms. The choice depends on N and M alone, never on the workers, so every
// thread count gives the same bits and a re-sum of n terms takes the path of a run with N = n.
void ProgressionSums(const TRunContext& context, bool sine, const Extended* omega, Extended step,
                     Extended span, TRunResults& r);
inline constexpr std::size_t kTransformTerms = 64;
inline constexpr std::size_t kTransformIntervals = 16;
// The rotation along k alone, whatever N and M (for the benchmark that sets the two bounds).
void RotationSums(const TRunContext& context, bool sine, const Extended* omega, Extended step,
                  Extended span, TRunResults& r);

}  // namespace orvelta::detail
