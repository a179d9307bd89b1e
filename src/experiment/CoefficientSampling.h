#pragma once
// f sampled once for all coefficients of a run, its evaluations spread over the run's workers.
#include <cstddef>

#include "experiment/RunContext.h"
#include "numeric/SampledFunction.h"

namespace orvelta::detail {

// Tolerance of the sampled f relative to its largest value: the coefficients then come out
// true to about 1e-12·max|f| (a few ulps of double for smooth f costs only a few more panels).
inline constexpr double kSampleTolerance = 1e-14;

// Samples g(t) = f(map(t)) on [a, b]; map(t) gives the double at which f is evaluated.
template <class Map>
TSampledFunction SampleOnWorkers(const TRunContext& context, double a, double b, Map map,
                                 int initial = 1, const TSamplingRounds& rounds = {}) {
  const TBatchSampler sampler = [&](const double* t, Extended* ft, std::size_t count) {
    context.ParallelFor(TRunStage::Coefficients, count,
                        [&](std::size_t begin, std::size_t end, unsigned worker) {
                          const TRealFunction f = context.Function(worker);
                          for (std::size_t i = begin; i < end; ++i) ft[i] = f(map(t[i]));
                        });
  };
  return SampleAdaptively(a, b, sampler, kSampleTolerance, initial, rounds);
}

}  // namespace orvelta::detail
