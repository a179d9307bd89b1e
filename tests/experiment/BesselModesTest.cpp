// The Bessel basis beside the eigenvalue 0: conditions whose a·L/b + ν is zero as typed but not
// in binary (the first root was √2 off and S off by 1.87 on f ≤ 9, or the input was refused as
// "a·L/b + ν < 0"), and a small first root, where the norm's closed form cancels. The partial
// sums of x² are compared with those of BesselModesReference.cpp (Boost, 50 digits).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "experiment/ReferenceSums.h"
#include "support/CaseNames.h"
#include "support/RunSupport.h"

namespace orvelta {
namespace {

struct BesselModeCase {
  const char* why;
  const char *a, *b, *L, *nu;
  int terms;
  long double firstRoot;  // the first positive root z of z·J'_ν + h·J_ν
  long double sums[11];   // S(x_j), x_j = j·L/10
};

using testing_support::PrintTo;

const BesselModeCase kCases[] = {
#include "experiment/BesselModesReference.inc"
};

class BesselModesTest : public ::testing::TestWithParam<BesselModeCase> {};

TEST_P(BesselModesTest, PartialSumIsTrueToTheLastDigits) {
  const BesselModeCase& c = GetParam();
  const std::optional<TRunResults> run =
      testing_support::RunSquare(testing_support::BesselTexts("x^2", c.nu, c.a, c.b, c.L), c.terms);
  ASSERT_TRUE(run);
  const TRunResults& r = *run;
  // The zero mode leads when a·L/b + ν is zero as typed; the first root follows it. Without
  // the zero mode a small first root z ≈ √(2(ν + 1)·s), s = a·L/b + ν, moves with the rounding
  // of the entries to doubles, 2^-51·(|a·L/b| + ν) in s.
  const bool zeroMode = r.Roots[0] == 0;
  const double h = std::stod(c.a) * std::stod(c.L) / std::stod(c.b), nu = std::stod(c.nu);
  const long double entries = zeroMode ? 0 : 0x1p-51L * (std::fabs(h) + nu) / std::fabs(h + nu);
  EXPECT_NEAR(r.Roots[zeroMode ? 1 : 0], c.firstRoot, (1e-12L + entries) * c.firstRoot);
  testing_support::ExpectSumsMatch(r, c.sums);
}

INSTANTIATE_TEST_SUITE_P(Cases, BesselModesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.why); });

}  // namespace
}  // namespace orvelta
