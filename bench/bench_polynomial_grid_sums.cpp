// The polynomial families' sums on the run's grid through samples in θ, piece by piece (the
// rewriting in T_k, the DCT of the samples, the interpolation a point) and whole against the
// recurrence at each point, which sets where the grid sums take the samples.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "numeric/ChebyshevGridSums.h"
#include "numeric/PolynomialConversion.h"

namespace {

using orvelta::Extended;

std::vector<Extended> Coefficients(std::size_t n) {
  std::vector<Extended> c(n);
  for (std::size_t k = 0; k < n; ++k) c[k] = (k % 3 == 2 ? -1.0L : 1.0L) / (k + 1);
  return c;
}

void BM_LegendreToChebyshev(benchmark::State& state) {
  const std::vector<Extended> c = Coefficients(state.range(0));
  std::vector<Extended> a(c.size());
  for (auto _ : state) {
    const std::vector<Extended> lambda = orvelta::HalfRisingRatios(c.size());
    for (std::size_t m = 0; m < c.size(); ++m) a[m] = orvelta::ChebyshevOfLegendre(c, lambda, m);
    benchmark::DoNotOptimize(a.data());
  }
}
BENCHMARK(BM_LegendreToChebyshev)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Samples(benchmark::State& state) {
  const std::vector<Extended> a = Coefficients(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(orvelta::SampleChebyshevSeries(a).values.data());
}
BENCHMARK(BM_Samples)->Arg(64)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PointFromSamples(benchmark::State& state) {
  const orvelta::TChebyshevSamples s = orvelta::SampleChebyshevSeries(Coefficients(1000));
  double x = -1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvelta::ChebyshevSeriesAt(s, x));
    x = x < 1 ? x + 1e-5 : -1;
  }
}
BENCHMARK(BM_PointFromSamples);

// Args: N, M. The whole grid of T_k sums both ways, one thread.
void BM_GridBySamples(benchmark::State& state) {
  const std::vector<Extended> a = Coefficients(state.range(0));
  const std::size_t m = state.range(1);
  std::vector<double> s(m + 1);
  for (auto _ : state) {
    const orvelta::TChebyshevSamples samples = orvelta::SampleChebyshevSeries(a);
    for (std::size_t j = 0; j <= m; ++j)
      s[j] = static_cast<double>(orvelta::ChebyshevSeriesAt(samples, -1 + 2.0 * j / m));
    benchmark::DoNotOptimize(s.data());
  }
}
void BM_GridByRecurrence(benchmark::State& state) {
  const std::vector<Extended> a = Coefficients(state.range(0));
  const std::size_t m = state.range(1);
  std::vector<double> s(m + 1);
  for (auto _ : state) {
    for (std::size_t j = 0; j <= m; ++j) {
      const Extended x = -1 + 2.0 * j / m;
      Extended t0 = 1, t1 = x, sum = a[0] + a[1] * x;
      for (std::size_t k = 2; k < a.size(); ++k) {
        const Extended t = 2 * x * t1 - t0;
        t0 = t1;
        t1 = t;
        sum += a[k] * t;
      }
      s[j] = static_cast<double>(sum);
    }
    benchmark::DoNotOptimize(s.data());
  }
}
BENCHMARK(BM_GridBySamples)
    ->ArgsProduct({{64, 128, 1000}, {100, 1000, 100000}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridByRecurrence)
    ->ArgsProduct({{64, 128, 1000}, {100, 1000, 100000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
