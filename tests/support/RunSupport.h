#pragma once
// A finished run from entry texts, for tests that study its results.
#include <gtest/gtest.h>

#include <string>

#include "experiment/Experiment.h"

namespace orvelta::testing_support {

// f in the given basis (trigonometric: a1, b1, a2, b2; Bessel: a, b and, unless empty, the
// order in a2) on the default interval.
inline TEntryTexts SeriesTexts(const char* f, int basis, const char* a1 = "1", const char* b1 = "0",
                               const char* a2 = "1", const char* b2 = "0") {
  TEntryTexts t;
  t.FuncEdit = f;
  t.Basis = basis;
  if (basis == kBesselBasis) {
    t.Edit4 = a1;
    t.Edit5 = b1;
    if (*a2 != '\0') t.LabeledEdit4 = a2;
  } else {
    t.EditA1 = a1;
    t.EditB1 = b1;
    t.EditA2 = a2;
    t.EditB2 = b2;
  }
  return t;
}

// A run of texts with N terms on M grid intervals; empty results when the validation fails.
inline TRunResults RunSeries(TEntryTexts texts, int n, int m) {
  texts.CountEdit = std::to_string(n);
  texts.GraphEdit = std::to_string(m);
  TExperiment page;
  TRunOutcome outcome = page.Calculate(texts);
  EXPECT_TRUE(outcome.Check.Ok) << outcome.Check.Message;
  return outcome.Results ? *outcome.Results : TRunResults{};
}

}  // namespace orvelta::testing_support
