// Cost of the Gauss–Legendre rule, the Legendre coefficients and the all-degree passes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "numeric/LegendreMX.h"
#include "special/OrthplMX.h"

namespace {

using orvelta::Extended;
using orvelta::TArray;

void BM_GaussLegendreRule(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // No count is passed to the rule, so the lengths of x and w carry n; allocating them here keeps
  // that cost out of the timing.
  TArray x(n), w(n);
  for (auto _ : state) {
    orvelta::GaussLegendreRule(x, w);
    benchmark::DoNotOptimize(w.data());
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_GaussLegendreRule)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LegendreCoefficients(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // Widening x before the calls makes exp and sin work in Extended, so the integrand is not first
  // rounded to double.
  const auto f = [](double x) { return std::exp(Extended(x)) * std::sin(3 * Extended(x)); };
  TArray c(n);
  for (auto _ : state) {
    // Each pass starts from zeros instead of the previous pass's coefficients; this clearing is
    // inside the measured time.
    std::fill(c.begin(), c.end(), 0.0L);
    orvelta::LegendreCoefficients(n, c, f);
    benchmark::DoNotOptimize(c.data());
  }
}
BENCHMARK(BM_LegendreCoefficients)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Per degree: the experiment's partial sums run these N·(M + 1) times.
template <void (*Values)(int, Extended, Extended*)>
void BM_Values(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<Extended> values(count);
  Extended x = 0.37L;
  for (auto _ : state) {
    Values(count, x, values.data());
    benchmark::DoNotOptimize(values.data());
    // Alternating between 0.37 and -0.37 changes the argument on every pass while staying inside
    // [-1, 1].
    x = -x;
  }
  // Counting degrees rather than calls gives a per-degree rate: 3 iterations at count 10000 report
  // 30000 items.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Values<orvelta::LegendrePValues>)->Arg(10000);
BENCHMARK(BM_Values<orvelta::ChebyshevTValues>)->Arg(10000);
BENCHMARK(BM_Values<orvelta::ChebyshevUValues>)->Arg(10000);

void BM_LegendrePSingle(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Extended x = 0.37L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvelta::LegendreP(n, x));
    x = -x;
  }
  // One call returns a single value but counts as n items, which keeps the rate comparable with
  // BM_Values.
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LegendrePSingle)->Arg(10000);

}  // namespace
