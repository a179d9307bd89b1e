// Re-summing a finished run for fewer terms (the N slider): one S_n at N = 1000 and M = 10000,
// the largest grid the trigonometric limit allows at that N, for n = N − 1 (all but one term).
// The window wants this within 50 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "experiment/Experiment.h"
#include "experiment/PartialSums.h"

namespace {

orvelta::TRunResults Results(int basis, int n, int m) {
  orvelta::TEntryTexts t;
  t.FuncEdit = "x*(1-x)";
  t.Basis = basis;
  t.CountEdit = std::to_string(n);
  t.GraphEdit = std::to_string(m);
  if (basis == 4) {  // the general trigonometric case
    t.Basis = orvelta::kTrigonometricBasis;
    t.EditB1 = t.EditB2 = "1.0";
  }
  orvelta::TExperiment page;
  return *page.Calculate(t).Results;
}

// Args: basis (0 sines, 1 Legendre, 2 Chebyshev, 3 Bessel, 4 Robin), N, M.
void BM_PartialSums(benchmark::State& state) {
  const orvelta::TRunResults r =
      Results(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
              static_cast<int>(state.range(2)));
  std::vector<double> sums(r.Grid.size());
  for (auto _ : state) {
    orvelta::PartialSums(r, r.Coefficients.size() - 1, sums);
    benchmark::DoNotOptimize(sums.data());
  }
}

BENCHMARK(BM_PartialSums)
    ->ArgNames({"basis", "N", "M"})
    ->Args({0, 1000, 10000})
    ->Args({4, 1000, 10000})
    ->Args({1, 1000, 10000})
    ->Args({2, 1000, 10000})
    ->Args({3, 1000, 1000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
