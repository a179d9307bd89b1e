// The trigonometric basis beside λ = 0: conditions whose a1·a2·L + a1·b2 + b1·a2 is zero as
// typed (−1.3 and 0.3) but not in binary, tiny eigenvalues of either sign, and small negative
// ones on both sides of the switch of the hyperbolic mode's form. The partial sums of x² are
// compared with those of TrigModesReference.cpp (Boost, 50 digits, its own eigenvalue search):
// the norms that cancelled as μ → 0 made S off by 1e-4 and Σc² = 8.4e14.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "experiment/ReferenceSums.h"
#include "support/CaseNames.h"
#include "support/RunSupport.h"

namespace orvelta {
namespace {

struct ModeCase {
  const char* why;
  const char *a1, *b1, *a2, *b2, *L;
  int terms;
  long double lowest;    // λ_0 of the conditions as typed
  long double sums[11];  // S(x_j), x_j = j·L/10
};

using testing_support::PrintTo;

const ModeCase kCases[] = {
#include "experiment/TrigModesReference.inc"
};

class TrigModesTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(TrigModesTest, PartialSumIsTrueToTheLastDigits) {
  const ModeCase& c = GetParam();
  const std::optional<TRunResults> run = testing_support::RunSquare(
      testing_support::TrigTexts("x^2", c.a1, c.b1, c.a2, c.b2, c.L), c.terms);
  ASSERT_TRUE(run);
  const TRunResults& r = *run;
  // A zero as typed is the zero mode; a tiny λ_0 is the typed one to the rounding of the
  // entries (2^-53 of terms near 1 moves a λ of 1e-9 by about 1e-7 of itself).
  if (c.lowest == 0) {
    EXPECT_EQ(r.Eigenvalues[0], 0.0);
  } else {
    EXPECT_NEAR(r.Eigenvalues[0], c.lowest, 1e-6L * std::fabs(c.lowest));
  }
  testing_support::ExpectSumsMatch(r, c.sums);
  // Σc² of the zero mode and of the hyperbolic ones is that of modes of size about 1, not 1/μ²
  // (a positive λ keeps sin(μx/L + φ), which is of size μ as μ → 0).
  if (c.lowest <= 0) {
    EXPECT_LT(r.CoefficientSum, 10) << "coefficient sum";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrigModesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.why); });

}  // namespace
}  // namespace orvelta
