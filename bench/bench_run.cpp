// A whole experiment run per basis: validation, coefficients, partial sums and both figures, at
// the page's initial inputs and at N = 1000 with the largest M the family's limit allows
// (M = 100000 for the polynomial bases).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_calculate.h"
#include "experiment/Experiment.h"

namespace {

using orvelta::TEntryTexts;

// In the order of bench::TPage: the numbers name the benchmarks.
enum BasisCase { kTrig, kRobin, kLegendre, kChebyshevT, kChebyshevU, kBessel };
static_assert(static_cast<int>(bench::TPage::ChebyshevU) == kChebyshevU &&
              static_cast<int>(bench::TPage::Bessel) == kBessel);

TEntryTexts Texts(int which, int n, int m) {
  return bench::PageTexts(static_cast<bench::TPage>(which), n, m);
}

// Args: basis case, N, M.
void BM_Run(benchmark::State& state) {
  const TEntryTexts texts =
      Texts(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            static_cast<int>(state.range(2)));
  TimeCalculate(state, texts);
}

void RunArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"basis", "N", "M"});
  for (int which : {kTrig, kRobin, kLegendre, kChebyshevT, kChebyshevU, kBessel})
    b->Args({which, 10, 100});
  for (int which : {kLegendre, kChebyshevT, kChebyshevU}) b->Args({which, 1000, 100000});
  // The other families at the largest N·M their validation lets through.
  for (int which : {kTrig, kRobin}) b->Args({which, 1000, 10000});
  b->Args({kBessel, 1000, 1000});
}
BENCHMARK(BM_Run)->Apply(RunArgs)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The coefficients' cost on rough and on smooth f: a jump, fifty kinks, and a smooth f meeting
// the condition, at N = 10 and at each family's largest N, on a small grid so that the
// coefficients dominate. Args: basis case, N.
TEntryTexts RoughTexts(int which, int n, const char* f) {
  TEntryTexts t = Texts(which, n, 10);
  t.FuncEdit = f;
  return t;
}

template <int Function>
void BM_RunCoefficients(benchmark::State& state) {
  static const char* const kFunctions[] = {"Hev(x-0.3)", "Abs(Sin(50*x))", "x*(1-x)*Exp(x)"};
  const TEntryTexts texts = RoughTexts(static_cast<int>(state.range(0)),
                                       static_cast<int>(state.range(1)), kFunctions[Function]);
  TimeCalculate(state, texts);
}

void CoefficientArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"basis", "N"});
  for (int which : {kTrig, kRobin, kLegendre, kChebyshevT, kChebyshevU, kBessel}) {
    b->Args({which, 10});
    b->Args({which, which == kBessel ? 1000 : 10000});
  }
}
BENCHMARK(BM_RunCoefficients<0>)
    ->Name("BM_RunCoefficients/jump")
    ->Apply(CoefficientArgs)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunCoefficients<1>)
    ->Name("BM_RunCoefficients/kinks")
    ->Apply(CoefficientArgs)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunCoefficients<2>)
    ->Name("BM_RunCoefficients/smooth")
    ->Apply(CoefficientArgs)
    ->Unit(benchmark::kMillisecond);

}  // namespace
