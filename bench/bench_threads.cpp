// Whole runs on 1, 2, 4 and all threads: the four runs compared side by side with NumPy/SciPy
// (bench/compare_numpy.py), the two runs with a one-second target, and the largest runs the
// limits let through. Then the Legendre partial sums per term against the bound of one
// dependent x87 multiply-add chain of the point-by-point recurrence.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "bench_calculate.h"
#include "experiment/Experiment.h"

namespace {

using orvelta::TEntryTexts;

// The function of every run; compare_numpy.py uses the same.
constexpr const char* kFunction = "Exp(x)*Sin(3*x)";

enum RunCase { kSines, kRobin, kLegendre, kChebyshevT, kBessel0, kBessel50 };

TEntryTexts Texts(int which, int n, int m) {
  using bench::TPage;
  // Both Bessel runs are on the Bessel page, of orders 0 and 50.
  static constexpr TPage kPages[] = {TPage::Sines,      TPage::Robin,  TPage::Legendre,
                                     TPage::ChebyshevT, TPage::Bessel, TPage::Bessel};
  TEntryTexts t = bench::PageTexts(kPages[which], n, m);
  t.FuncEdit = kFunction;
  if (which == kBessel0) t.LabeledEdit4 = "0.0";
  if (which == kBessel50) t.LabeledEdit4 = "50.0";
  return t;
}

// Args: run case, N, M, threads (0: one per core).
void BM_RunThreads(benchmark::State& state) {
  const TEntryTexts texts =
      Texts(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            static_cast<int>(state.range(2)));
  const auto threads = static_cast<unsigned>(state.range(3));
  TimeCalculate(state, texts, threads);
  state.counters["threads"] = threads ? threads : orvelta::DefaultThreadCount();
}

void RunArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"run", "N", "M", "threads"});
  for (int threads : {1, 2, 4, 0}) {
    // The four runs.
    b->Args({kLegendre, 1000, 100000, threads});
    b->Args({kChebyshevT, 1000, 100000, threads});
    b->Args({kBessel0, 50, 10000, threads});
    b->Args({kSines, 1000, 10000, threads});
    // The one-second targets.
    b->Args({kSines, 1000, 100000, threads});
    b->Args({kBessel0, 1000, 10000, threads});
    // At the limits.
    b->Args({kRobin, 1000, 100000, threads});
    b->Args({kBessel50, 1000, 10000, threads});
    b->Args({kLegendre, 10000, 10000, threads});
  }
}
BENCHMARK(BM_RunThreads)->Apply(RunArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Legendre coefficient stage alone (one grid interval) on 1, 2 and all threads, up to the
// N = 10000 whose target is 0.2 s on all cores; the f of the comparison is smooth, so the exact
// N-point rule runs as well as the moments.
void BM_LegendreCoefficientStage(benchmark::State& state) {
  const auto threads = static_cast<unsigned>(state.range(1));
  TimeCalculate(state, Texts(kLegendre, static_cast<int>(state.range(0)), 1), threads);
  state.counters["threads"] = threads ? threads : orvelta::DefaultThreadCount();
}
BENCHMARK(BM_LegendreCoefficientStage)
    ->ArgNames({"N", "threads"})
    ->ArgsProduct({{1000, 3000, 10000}, {1, 2, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The Legendre sums per term and grid point: a run with N terms on M + 1 points minus the same
// run with one term isolates the sums (the coefficients cost the same in both when the rule is
// small). On the run's grid they go through samples in θ, so the figure falls far below the
// bound of the recurrence at each point (BM_MultiplyAddBound), which the display grid still
// takes. One thread, so the figure is per thread.
void BM_LegendreSumsPerTerm(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int m = 100000;
  TimeCalculate(state, Texts(kLegendre, n, m), 1);
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(n) * (m + 1));
}
BENCHMARK(BM_LegendreSumsPerTerm)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

// The bound: per term one extended multiply c_k·p_k and one add into a running sum rounded to
// double, the work a partial sum cannot avoid, with the values at hand in a table. Two sums
// side by side, as the partial sums run two grid points at once.
void BM_MultiplyAddBound(benchmark::State& state) {
  constexpr int kTable = 1024;
  long double c[kTable], p[kTable];
  for (int k = 0; k < kTable; ++k) {
    c[k] = 1.0L / (k + 1);
    p[k] = (k % 7) * 0.125L - 0.375L;
  }
  const long long rounds = 1024;
  for (auto _ : state) {
    double sa = 0.0, sb = 0.0;
    for (long long r = 0; r < rounds; ++r) {
      for (int k = 0; k < kTable; ++k) {
        sa = static_cast<double>(sa + c[k] * p[k]);
        sb = static_cast<double>(sb + c[k] * p[kTable - 1 - k]);
      }
    }
    benchmark::DoNotOptimize(sa);
    benchmark::DoNotOptimize(sb);
  }
  state.SetItemsProcessed(state.iterations() * rounds * kTable * 2);
}
BENCHMARK(BM_MultiplyAddBound);

}  // namespace
