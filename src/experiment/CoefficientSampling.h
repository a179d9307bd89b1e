#pragma once
// f sampled once for all coefficients of a run, its evaluations spread over the run's workers.
#include <algorithm>
#include <chrono>
#include <cstddef>

#include "experiment/RunContext.h"
#include "numeric/SampledFunction.h"

namespace orvelta::detail {

// Tolerance of the sampled f relative to its largest value: the coefficients then come out
// true to about 1e-12·max|f| (a few ulps of double for smooth f costs only a few more panels).
inline constexpr double kSampleTolerance = 1e-14;

// A batch of samples whose values take less than this on one core is evaluated on the calling
// thread: waking the workers would cost more than the values.
inline constexpr double kSerialBatchSeconds = 1e-4;

// Samples g(t) = f(map(t)) on [a, b]; map(t) gives the double at which f is evaluated. Which
// thread evaluates a point never changes its value, so the choice between the calling thread
// and all workers, made from the time the calling thread's own values took in the batch
// before, leaves the samples the same.
template <class Map>
TSampledFunction SampleOnWorkers(const TRunContext& context, double a, double b, Map map,
                                 int initial = 1, const TSamplingRounds& rounds = {}) {
  using Clock = std::chrono::steady_clock;
  double secondsPerValue = -1;  // unknown before the first batch
  const TBatchSampler sampler = [&](const double* t, Extended* ft, std::size_t count) {
    const bool serial = context.Workers() == 1 ||
                        (secondsPerValue >= 0 &&
                         static_cast<double>(count) * secondsPerValue < kSerialBatchSeconds);
    if (serial) {
      const auto start = Clock::now();
      const TRealFunction f = context.Function(0);
      for (std::size_t i = 0; i < count; ++i) ft[i] = f(map(t[i]));
      secondsPerValue = std::chrono::duration<double>(Clock::now() - start).count() /
                        static_cast<double>(std::max<std::size_t>(count, 1));
      return;
    }
    double ownSeconds = 0;
    std::size_t ownValues = 0;
    context.ParallelFor(TRunStage::Coefficients, count,
                        [&](std::size_t begin, std::size_t end, unsigned worker) {
                          const auto start = Clock::now();
                          const TRealFunction f = context.Function(worker);
                          for (std::size_t i = begin; i < end; ++i) ft[i] = f(map(t[i]));
                          if (worker != 0) return;
                          ownSeconds += std::chrono::duration<double>(Clock::now() - start).count();
                          ownValues += end - begin;
                        });
    if (ownValues > 0) secondsPerValue = ownSeconds / static_cast<double>(ownValues);
  };
  return SampleAdaptively(a, b, sampler, kSampleTolerance, initial, rounds);
}

}  // namespace orvelta::detail
