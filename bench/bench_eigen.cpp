// Cost of the complete eigenvalue search for the run's term counts, and of the Newton routine
// for one index.
#include <benchmark/benchmark.h>

#include "numeric/EigenMX.h"
#include "numeric/adaptive/EigenRoot.h"

namespace {

// Robin ends with the pole of Q at μ = 2 (roots on both sides of it), and a set with two negative
// eigenvalues.
void BM_LowestEigenvalues(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(orvelta::LowestEigenvalues(n, 1, 1, 1, 1, 2));
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LowestEigenvalues)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LowestEigenvaluesMixedSigns(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(orvelta::LowestEigenvalues(n, -1, 1, -2, 1, 3));
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LowestEigenvaluesMixedSigns)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

void BM_EigenRootNewton(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(orvelta::EigenRoot(index, 1, 1, 1, 1, 1));
}
BENCHMARK(BM_EigenRootNewton)->Arg(1)->Arg(1000);

}  // namespace
