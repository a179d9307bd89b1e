// A fixed-seed slice of scripts/hang-sweep.sh: small runs (N ≤ 40, M ≤ 300) under boundary
// conditions of mixed sign and magnitudes 1e-9 … 1e9. Modes of eigenvalues −(3e11)² once took
// minutes in a rule that followed their growth; every run must now end with results of the
// promised sizes, all finite, or with a clear error. The full sweep, timed from outside, is
// the script.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "RunFuzzCheck.h"
#include "experiment/Experiment.h"
#include "support/RunSupport.h"

namespace orvelta {
namespace {

using testing_support::Sized;
using testing_support::TrigTexts;

// 0, or ±10^u with u uniform in [−9, 9], printed as an entry text.
std::string Coefficient(std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  if (unit(random) < 0.1) return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%s%.3g", unit(random) < 0.5 ? "-" : "",
                std::pow(10.0, 18 * unit(random) - 9));
  return text;
}

TEST(HangSweep, EverySmallRunEnds) {
  std::mt19937 random(20261231);
  std::uniform_real_distribution<double> unit(0, 1);
  const std::string functions[] = {"x", "1e3", "x^2", "Exp(x)", "Sin(7*x)", "Abs(x-0.3)"};
  int accepted = 0;
  for (int i = 0; i < 200; ++i) {
    TEntryTexts t;
    char length[32];
    std::snprintf(length, sizeof length, "%.3g", std::pow(10.0, 6 * unit(random) - 3));
    t.FuncEdit = functions[static_cast<int>(unit(random) * 6)];
    t.CountEdit = std::to_string(1 + static_cast<int>(unit(random) * 40));
    t.GraphEdit = std::to_string(1 + static_cast<int>(unit(random) * 300));
    if (i % 4 != 3) {
      t.EditA1 = Coefficient(random);
      t.EditB1 = Coefficient(random);
      t.EditA2 = Coefficient(random);
      t.EditB2 = Coefficient(random);
      t.LenEdit = length;
    } else {
      t.Basis = kBesselBasis;
      t.Edit4 = Coefficient(random);
      t.Edit5 = Coefficient(random);
      t.LabeledEdit3 = length;
      t.LabeledEdit4 = std::to_string(10 * unit(random));
    }
    TExperiment page;
    try {
      if (!page.CheckParams(t).Ok) continue;
      ++accepted;
      const std::string fault = fuzzing::RunResultsFault(page, page.Run(nullptr, 1));
      EXPECT_EQ(fault, "") << "a1 " << t.EditA1 << " b1 " << t.EditB1 << " a2 " << t.EditA2
                           << " b2 " << t.EditB2 << " L " << t.LenEdit << " f " << t.FuncEdit;
    } catch (const MathError&) {
      ClearFaultFlags();
    } catch (const std::runtime_error&) {
      // the run's own errors (budgets, memory) are reported, not hung on
    }
  }
  EXPECT_GT(accepted, 150) << "the slice should exercise runs, not the validation";
}

// The mode of the first run clings to x = L with κ = a2/b2 = 3.3e9: c_0 = ∫x·X / ∫X² with
// X = e^{−κ(L−x)} is 2L − 2/κ to the rounding, where a rule over its growth once hung.
TEST(HangSweep, BoundaryLayerModeHasItsClosedFormCoefficient) {
  TExperiment page;
  const TRunOutcome outcome =
      page.Calculate(Sized(TrigTexts("x", "1e9", "1e9", "1e9", "-0.3", "100"), 1, 1));
  ASSERT_TRUE(outcome.Check.Ok);
  const long double kappa = outcome.Results->Roots[0] / 100.0L;
  EXPECT_NEAR(outcome.Results->Coefficients[0], 200 - 2 / kappa, 1e-12L * 200);
}

// The second run that hung: a mode with μ = 1e11 clinging to x = L beside two positive ones.
TEST(HangSweep, SteepModeBesidePositiveOnesEnds) {
  TExperiment page;
  ASSERT_TRUE(page.CheckParams(Sized(TrigTexts("1e3", "1", "3.5", "-1", "1e-9", "100"), 3, 50)).Ok);
  EXPECT_EQ(fuzzing::RunResultsFault(page, page.Run(nullptr, 1)), "");
}

}  // namespace
}  // namespace orvelta
