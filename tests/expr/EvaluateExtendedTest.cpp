// The unrounded value of a formula: what its last operation computed in extended precision,
// which keeps values below the double range and the digits beyond the double's 53 bits.
#include <gtest/gtest.h>

#include <string>

#include "expr/MathParser.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

using testing_support::Close;

struct ExtendedCase {
  const char* why;
  const char* text;
  double x;
  long double want;
  long double relative;  // tolerance on got/want − 1
};

class EvaluateExtendedTest : public ::testing::TestWithParam<ExtendedCase> {};

// References from mpmath at 30 digits. The Bessel values have the recurrence's accuracy, a few
// units of the extended format's last place.
TEST_P(EvaluateExtendedTest, KeepsTheUnroundedValue) {
  const ExtendedCase& c = GetParam();
  TMathFunction f;
  ASSERT_EQ(f.Parse(c.text), prOk);
  EXPECT_TRUE(Close(f.EvaluateExtended(c.x, 0, 0) / c.want, 1, c.relative));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluateExtendedTest,
    ::testing::Values(ExtendedCase{"BelowTheDoubleRange", "BesselJ(1000,x)", 1.0,
                                   2.31873783622631903290905558754e-2869L, 1e-17L},
                      ExtendedCase{"FarBelowTheDoubleRange", "BesselJ(1000,x)", 0.5,
                                   2.16439904489383193216319763818e-3170L, 1e-17L},
                      ExtendedCase{"FoldedAtCompileTime", "BesselJ(1000,1)", 0.0,
                                   2.31873783622631903290905558754e-2869L, 1e-17L},
                      ExtendedCase{"DivisionUnrounded", "1/x", 3.0, 1.0L / 3.0L, 0.0L},
                      ExtendedCase{"VariableAtTheRoot", "x", 0.1, static_cast<long double>(0.1),
                                   0.0L},
                      ExtendedCase{"ConstantLeafAtTheRoot", "2", 5.0, 2.0L, 0.0L}),
    [](const auto& info) { return std::string(info.param.why); });

// Rounded, the unrounded value is exactly what Evaluate returns.
TEST(EvaluateExtended, RoundsToTheValueOfEvaluate) {
  for (const char* text : {"Sin(pi*x)", "x^x", "Exp(-x*x)/3", "LegendreP(5,x)", "if(x,1,2)"}) {
    TMathFunction f;
    ASSERT_EQ(f.Parse(text), prOk) << text;
    for (const double x : {0.1, 0.5, 0.75, 2.5}) {
      const long double extended = f.EvaluateExtended(x, 0, 0);
      EXPECT_EQ(static_cast<double>(extended), f.Evaluate(x, 0, 0)) << text << " at " << x;
    }
  }
}

// A result that fits the extended range but not a double faults as before.
TEST(EvaluateExtended, FaultsWhereEvaluateFaults) {
  TMathFunction f;
  ASSERT_EQ(f.Parse("Exp(x)"), prOk);
  EXPECT_FAULT(MathFault::Overflow, f.EvaluateExtended(1000, 0, 0));
}

}  // namespace
}  // namespace orvelta
