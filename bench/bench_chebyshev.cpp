// Cost of the Chebyshev–Gauss coefficient sums, and of their two ways side by side (direct
// O(N²) rows and the O(N log N) transform), which sets kChebyshevTransformFrom.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "numeric/ChebyshevMX.h"

namespace {

using orvelta::Extended;
using orvelta::TArray;
using orvelta::TChebyshevMethod;

Extended F(double x) {
  return std::exp(Extended(x)) * std::sin(3 * Extended(x));
}

template <void (*Sums)(int, TArray&, orvelta::TRealFunction)>
void BM_Sums(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TArray c(n);
  for (auto _ : state) {
    std::fill(c.begin(), c.end(), 0.0L);
    Sums(n, c, F);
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

// Args: first kind (1) or second (0), direct (0) or transform (1), N.
void BM_Method(benchmark::State& state) {
  const bool first = state.range(0) == 1;
  const auto method = state.range(1) == 1 ? TChebyshevMethod::Transform : TChebyshevMethod::Direct;
  const int n = static_cast<int>(state.range(2));
  TArray c(n);
  for (auto _ : state) {
    std::fill(c.begin(), c.end(), 0.0L);
    if (first) {
      orvelta::ChebyshevTCoefficients(n, c, F, method);
    } else {
      orvelta::ChebyshevUCoefficients(n, c, F, method);
    }
    benchmark::DoNotOptimize(c.data());
  }
}
BENCHMARK(BM_Method)
    ->ArgNames({"first", "transform", "N"})
    ->ArgsProduct({{1, 0}, {0, 1}, {16, 32, 64, 128, 1000}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
