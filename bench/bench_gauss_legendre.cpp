// The two constructions of the Gauss–Legendre rule side by side: Newton's method on the
// recurrence, O(n²), and Stieltjes' expansion, O(n). The recurrence at 10⁵ nodes takes about a
// minute, so that case runs once.
#include <benchmark/benchmark.h>

#include "special/GaussLegendreRules.h"

namespace {

using orvelta::TArray;

template <void (*Make)(TArray&, TArray&)>
void BM_Rule(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TArray x(n), w(n);
  for (auto _ : state) {
    Make(x, w);
    benchmark::DoNotOptimize(w.data());
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(n);
}

using orvelta::gauss_legendre::AsymptoticRule;
using orvelta::gauss_legendre::NewtonRule;

BENCHMARK(BM_Rule<NewtonRule>)
    ->Name("Newton")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rule<NewtonRule>)
    ->Name("Newton")
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rule<AsymptoticRule>)
    ->Name("Expansion")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
