// The window's curves at screen resolution and the convergence pass. A 1600-pixel plot asks for
// 3200 display points; at N = 1000 the window wants them within 50 ms for the polynomial and
// trigonometric bases and 200 ms for Bessel functions, summed on one worker per core. The
// convergence pass of all n = 1 … N on the run's grid should cost about one run's sums.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "experiment/Convergence.h"
#include "experiment/Experiment.h"
#include "experiment/PartialSums.h"
#include "experiment/WorkerPool.h"
#include "experiment/basis/Basis.h"

namespace {

orvelta::TRunResults Results(int basis, int n, int m) {
  orvelta::TEntryTexts t;
  t.FuncEdit = "Hev(x-0.5)";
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

// Args: basis (0 sines, 1 Legendre, 2 Chebyshev, 3 Bessel, 4 Robin), N, display points.
void BM_DisplaySums(benchmark::State& state) {
  const orvelta::TRunResults r =
      Results(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 100);
  const std::shared_ptr<const orvelta::TSeriesTerms> terms = orvelta::SeriesTerms(r);
  const orvelta::TWorkerPool pool;
  std::vector<double> x(static_cast<std::size_t>(state.range(2))), s(x.size());
  orvelta::UniformGrid(terms->Interval().A, terms->Interval().B, x);
  for (auto _ : state) {
    orvelta::SumSeries(*terms, r.Coefficients, x, s, pool);
    benchmark::DoNotOptimize(s.data());
  }
}

BENCHMARK(BM_DisplaySums)
    ->ArgNames({"basis", "N", "points"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1000}, {3200}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Args: basis, N, M: the whole convergence analysis against the run's own partial sums.
void BM_ConvergencePass(benchmark::State& state) {
  const orvelta::TRunResults r =
      Results(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
              static_cast<int>(state.range(2)));
  const orvelta::TWorkerPool pool;
  for (auto _ : state) {
    const orvelta::TConvergence c = orvelta::AnalyseConvergence(r, pool);
    benchmark::DoNotOptimize(c.Curve.MaxError.data());
  }
}

BENCHMARK(BM_ConvergencePass)
    ->ArgNames({"basis", "N", "M"})
    ->ArgsProduct({{0, 1, 2}, {1000}, {10000}})
    ->Args({3, 1000, 1000})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
