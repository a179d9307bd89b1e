#pragma once
// Runs of x² checked against partial sums from a 50-digit reference on the grid x_j = j·L/10.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "experiment/Experiment.h"
#include "support/TestSupport.h"

namespace orvelta::testing_support {

// The run of x² with N terms on 10 grid intervals; the entries of the basis are set by the
// caller. Fails the test (and returns no results) when the entries do not check.
inline std::optional<TRunResults> RunSquare(TEntryTexts t, int terms) {
  t.FuncEdit = "x^2";
  t.CountEdit = std::to_string(terms);
  t.GraphEdit = "10";
  TExperiment page;
  TRunOutcome outcome = page.Calculate(t);
  EXPECT_TRUE(outcome.Check.Ok) << outcome.Check.Message;
  return std::move(outcome.Results);
}

// Every S(x_j) true to 1e-12·max|f| on the grid.
inline void ExpectSumsMatch(const TRunResults& r, const long double (&want)[11]) {
  long double scale = 0;
  for (const double f : r.FValues) scale = std::fmax(scale, std::fabs(f));
  for (int j = 0; j <= 10; ++j) EXPECT_TRUE(Close(r.Sums[j], want[j], 1e-12L * scale)) << "x_" << j;
}

}  // namespace orvelta::testing_support
