// Re-summing a finished run for fewer terms (the N slider): one S_n at N = 1000 and M = 10000,
// the largest grid the trigonometric limit allows at that N, for n = N − 1 (all but one term).
// The window wants this within 50 ms; it re-sums on one worker per core (threads = 0), as here.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "experiment/Experiment.h"
#include "experiment/PartialSums.h"
#include "experiment/RunContext.h"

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

// Args: basis (0 sines, 1 Legendre, 2 Chebyshev, 3 Bessel, 4 Robin), N, M, workers (0: one
// per core, as the window).
void BM_PartialSums(benchmark::State& state) {
  const orvelta::TRunResults r =
      Results(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
              static_cast<int>(state.range(2)));
  const auto workers = static_cast<unsigned>(state.range(3));
  static const auto kNoFunction = [](double) -> orvelta::Extended { return 0; };
  const orvelta::detail::TRunContext context(
      std::vector<orvelta::TRealFunction>(workers == 0 ? orvelta::DefaultThreadCount() : workers,
                                          orvelta::TRealFunction(kNoFunction)),
      nullptr);
  std::vector<double> sums(r.Grid.size());
  for (auto _ : state) {
    orvelta::PartialSums(r, r.Coefficients.size() - 1, sums, &context);
    benchmark::DoNotOptimize(sums.data());
  }
}

BENCHMARK(BM_PartialSums)
    ->ArgNames({"basis", "N", "M", "workers"})
    ->ArgsProduct({{0, 4, 1, 2}, {1000}, {10000}, {1, 0}})
    ->Args({3, 1000, 1000, 1})
    ->Args({3, 1000, 1000, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
