#pragma once
// The timed loop of a whole run: one Calculate a step on one page, as the window does on F9. A
// run that fails its validation is reported as an error rather than timed.
#include <benchmark/benchmark.h>

#include "experiment/Experiment.h"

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
