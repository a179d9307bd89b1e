#pragma once
// Whole runs for the benchmarks: a page's texts for each family, and the timed loop of one
// Calculate a step on one page, as the window does on F9.
#include <benchmark/benchmark.h>

#include <string>

#include "experiment/Experiment.h"

namespace bench {

// The families a run benchmark times.
enum class TPage { Sines, Robin, Legendre, ChebyshevT, ChebyshevU, Bessel };

// The page's initial inputs but for the family, N and M.
inline orvelta::TEntryTexts PageTexts(TPage page, int n, int m) {
  orvelta::TEntryTexts t;
  t.CountEdit = std::to_string(n);
  t.GraphEdit = std::to_string(m);
  switch (page) {
    case TPage::Sines:
      break;
    case TPage::Robin:
      t.EditB1 = t.EditB2 = "1.0";
      break;  // the general case, by the root solver
    case TPage::Legendre:
      t.Basis = orvelta::kLegendreBasis;
      break;
    case TPage::ChebyshevT:
      t.Basis = orvelta::kChebyshevBasis;
      break;
    case TPage::ChebyshevU:
      t.Basis = orvelta::kChebyshevBasis;
      t.FirstKind = false;
      break;
    case TPage::Bessel:
      t.Basis = orvelta::kBesselBasis;
      break;
  }
  return t;
}

}  // namespace bench

// A run that fails its validation is reported as an error rather than timed.
inline void TimeCalculate(benchmark::State& state, const orvelta::TEntryTexts& texts,
                          unsigned threads = 0) {
  orvelta::TExperiment page;
  for (auto _ : state) {
    auto outcome = page.Calculate(texts, nullptr, threads);
    if (!outcome.Check.Ok) {
      state.SkipWithError(outcome.Check.Message.c_str());
      break;
    }
    benchmark::DoNotOptimize(outcome.Results->Deviation);
  }
}
