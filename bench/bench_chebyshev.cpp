// Cost of the Chebyshev–Gauss coefficient sums.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "numeric/ChebyshevMX.h"

namespace {

using orvelta::Extended;
using orvelta::TArray;

// The routine under test is a template argument, so both kinds share this loop, the same integrand
// and the same array handling, and their times compare directly.
template <void (*Sums)(int, TArray&, orvelta::TRealFunction)>
void BM_Sums(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto f = [](double x) { return std::exp(Extended(x)) * std::sin(3 * Extended(x)); };
  TArray c(n);
  for (auto _ : state) {
    // Clearing c inside the loop gives every pass the same zeroed input; these n stores are timed
    // along with the sums.
    std::fill(c.begin(), c.end(), 0.0L);
    Sums(n, c, f);
    benchmark::DoNotOptimize(c.data());
  }
}
BENCHMARK(BM_Sums<orvelta::ChebyshevTCoefficients>)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sums<orvelta::ChebyshevUCoefficients>)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
