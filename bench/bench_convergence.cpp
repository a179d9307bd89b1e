// The window's curves at screen resolution and the convergence pass. A 1600-pixel plot asks for
// 3200 display points; at N = 1000 the window wants them within 50 ms for the polynomial and
// trigonometric bases and 200 ms for Bessel functions, summed on one worker per core. The
// convergence pass of all n = 1 … N on the run's grid should cost about one run's sums.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench_calculate.h"
#include "experiment/Convergence.h"
#include "experiment/DisplayCurve.h"
#include "experiment/Experiment.h"
#include "experiment/GibbsMeasure.h"
#include "experiment/PartialSums.h"
#include "experiment/WorkerPool.h"
#include "experiment/basis/Basis.h"

namespace {

// A run of the step, whose coefficients fall off slowly and keep every term busy.
orvelta::TRunResults Results(std::int64_t family, std::int64_t n, std::int64_t m) {
  orvelta::TEntryTexts t =
      bench::PageTexts(static_cast<bench::TPage>(family), static_cast<int>(n), static_cast<int>(m));
  t.FuncEdit = "Hev(x-0.5)";
  orvelta::TExperiment page;
  return *page.Calculate(t).Results;
}

// Args: family (bench::TPage: 0 sines, 1 Robin, 2 Legendre, 3 Chebyshev T, 5 Bessel), N,
// display points.
void BM_DisplaySums(benchmark::State& state) {
  const orvelta::TRunResults r = Results(state.range(0), state.range(1), 100);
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
    ->ArgNames({"family", "N", "points"})
    ->ArgsProduct({{0, 1, 2, 3, 5}, {1000}, {3200}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Args: family, N, points, M: one frame of the play, n = N/2 → N/2 + 1: the figures' sums on the
// run's grid, the one new term on the display grid and the Gibbs marks (each frame < 50 ms, also
// at the largest M a family allows for N = 1000).
void BM_PlayFrame(benchmark::State& state) {
  const orvelta::TRunResults r = Results(state.range(0), state.range(1), state.range(3));
  const std::shared_ptr<const orvelta::TSeriesTerms> terms = orvelta::SeriesTerms(r);
  const orvelta::TWorkerPool pool;
  std::vector<double> x(static_cast<std::size_t>(state.range(2))), s(x.size()), f(x.size());
  std::vector<double> term(x.size());
  orvelta::UniformGrid(terms->Interval().A, terms->Interval().B, x);
  for (std::size_t j = 0; j < x.size(); ++j) f[j] = x[j] > 0.5 ? 1 : 0;
  const std::size_t n = r.Coefficients.size() / 2;
  const std::span<const orvelta::Extended> c(r.Coefficients.data(), n);
  std::vector<double> before(x.size()), gridBefore(r.Grid.size()), grid(r.Grid.size());
  orvelta::SumSeries(*terms, c, x, before, pool);
  orvelta::PartialSums(r, n, gridBefore, pool);
  for (auto _ : state) {
    s = before;
    grid = gridBefore;
    orvelta::StepGridSums(r, *terms, n + 1, grid, pool);
    orvelta::AddTerm(*terms, n, r.Coefficients[n], x, s, term, pool);
    benchmark::DoNotOptimize(orvelta::MeasureGibbs(x, f, s, orvelta::ForcedZeros(*terms)));
  }
}

BENCHMARK(BM_PlayFrame)
    ->ArgNames({"family", "N", "points", "M"})
    ->ArgsProduct({{0, 1, 2, 3, 5}, {1000}, {3200}, {100}})
    ->Args({5, 1000, 3200, 10000})
    ->Args({2, 1000, 3200, 100000})
    ->Args({1, 1000, 3200, 100000})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Args: family, N, M: the whole convergence analysis against the run's own partial sums.
void BM_ConvergencePass(benchmark::State& state) {
  const orvelta::TRunResults r = Results(state.range(0), state.range(1), state.range(2));
  const orvelta::TWorkerPool pool;
  for (auto _ : state) {
    const orvelta::TConvergence c = orvelta::AnalyseConvergence(r, pool);
    benchmark::DoNotOptimize(c.Curve.MaxError.data());
  }
}

BENCHMARK(BM_ConvergencePass)
    ->ArgNames({"family", "N", "M"})
    ->ArgsProduct({{0, 2, 3}, {1000}, {10000}})
    ->Args({5, 1000, 1000})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
