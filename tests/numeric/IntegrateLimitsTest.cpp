// The quadratures at their limits: the evaluation budget, degenerate calls, and faults.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

#include "core/MathError.h"
#include "numeric/adaptive/IntegrateMX.h"
#include "numeric/QuadratureSteps.h"
#include "support/CaseNames.h"

namespace orvelta {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Integrands as objects: a TRealFunction refers to an object, not to a function.
constexpr auto One = [](double) -> Extended { return 1; };
constexpr auto Exp = [](double x) -> Extended { return std::exp(Extended(x)); };
constexpr auto Jump = [](double x) -> Extended { return x < 1.0 / 3 ? 1 : 2; };

// A sawtooth with some 10⁴ jumps, at no bisection point: every interval holding a jump splits
// down to MinWidth, far more work than the budget allows.
constexpr auto Sawtooth = [](double x) -> Extended {
  const Extended t = Extended(x) * 12345.678L;
  return t - std::floor(t);
};

// Once the budget is spent, only the steps still pending on the recursion path (at most one
// per level, 37 levels above MinWidth) do their last evaluations: 3 each for Gauss, 2 for Filon,
// after at most one full Gauss step (7) or Filon step (2) that crossed the limit.
constexpr int kDepth = 38;
constexpr int kGaussOvershoot = 7 + 3 * kDepth;
constexpr int kFilonOvershoot = 2 + 2 * kDepth;

struct BudgetCase {
  const char* why;
  QuadratureResult (*run)();
  int overshoot;
};

using testing_support::PrintTo;

class Budget : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(Budget, StopsJustPastTheLimitWithAFiniteValue) {
  const BudgetCase& c = GetParam();
  const QuadratureResult result = c.run();
  EXPECT_GT(result.evalCount, kEvalBudget) << c.why;
  EXPECT_LE(result.evalCount, kEvalBudget + c.overshoot) << c.why;
  EXPECT_TRUE(std::isfinite(result.value)) << c.why;
  EXPECT_TRUE(result.budgetSpent) << c.why << ": the result says it is only the best at hand";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Budget,
    ::testing::Values(
        BudgetCase{"Gauss, sawtooth", [] { return CountedGaussIntegral(Sawtooth, 0, 1, 1e-12); },
                   kGaussOvershoot},
        BudgetCase{"Gauss, negative eps: no test ever passes",
                   [] { return CountedGaussIntegral(Exp, 0, 1, -1); }, kGaussOvershoot},
        BudgetCase{"Filon, sawtooth, eps = 0",
                   [] { return CountedFilonIntegral(Sawtooth, 0, 1, kPi, 0, 0); }, kFilonOvershoot},
        BudgetCase{"Filon, negative eps",
                   [] { return CountedFilonIntegral(Exp, 0, 1, kPi, 0, -1); }, kFilonOvershoot}));

constexpr auto Square = [](double x) -> Extended { return Extended(x) * x; };

struct FallbackCase {
  const char* why;
  double (*run)();
  double expected;
  double tolerance;
};

// The reason without its parenthesised remark keeps the name short.
void PrintTo(const FallbackCase& c, std::ostream* os) {
  const std::string_view why = c.why;
  *os << why.substr(0, why.find(" ("));
}

class BudgetFallback : public ::testing::TestWithParam<FallbackCase> {};

// Once the budget is spent, the pending steps return their coarse rule: negative eps fails
// every test, so the whole result is made of such values.
TEST_P(BudgetFallback, PendingStepsKeepTheirCoarseRule) {
  const FallbackCase& c = GetParam();
  EXPECT_NEAR(c.run(), c.expected, c.tolerance) << c.why;
}

// ∫₀¹ x²·sin(πx) dx = (π² − 4)/π³; ∫₀¹ x²·cos(8πx) dx = 1/(32π²).
INSTANTIATE_TEST_SUITE_P(
    Table, BudgetFallback,
    ::testing::Values(
        FallbackCase{"Gauss: the 3-point rule is still good for a smooth f",
                     [] { return GaussIntegral(Exp, 0, 1, -1); }, std::exp(1.0) - 1, 1e-8},
        FallbackCase{"Filon: the 3-point panel is exact for a parabola (a midpoint term alone is "
                     "biased by about a third)",
                     [] { return FilonIntegral(Square, 0, 1, kPi, 0, -1); },
                     (kPi * kPi - 4) / (kPi * kPi * kPi), 1e-13},
        FallbackCase{"Filon, cosine with the nodes on zeros of the weight",
                     [] { return FilonIntegral(Square, 0, 1, 8 * kPi, kPi / 2, -1); },
                     1 / (32 * kPi * kPi), 1e-13}));

struct ZeroToleranceCase {
  const char* why;
  QuadratureResult (*run)();
  double expected;
  double tolerance;
};

class ZeroTolerance : public ::testing::TestWithParam<ZeroToleranceCase> {};

// With eps = 0 a step stops only on an exact tie of its two estimates (once their difference is
// below the rounding of the result), at MinWidth, at midpoint equality or at the budget. A Filon
// step also needs its quarter points exactly on the parabola through the other three.
TEST_P(ZeroTolerance, EndsWithAFiniteAccurateValue) {
  const ZeroToleranceCase& c = GetParam();
  const QuadratureResult result = c.run();
  EXPECT_NEAR(result.value, c.expected, c.tolerance) << c.why;
  EXPECT_LE(result.evalCount, kEvalBudget + kGaussOvershoot) << c.why;
}

// ∫ sin(πx + 1/2) over [0, 1] with weight 1 before 1/3 and 2 after.
const double kFilonJump = (std::cos(0.5) - std::cos(kPi / 3 + 0.5)) / kPi +
                          2 * (std::cos(kPi / 3 + 0.5) - std::cos(kPi + 0.5)) / kPi;

INSTANTIATE_TEST_SUITE_P(
    Table, ZeroTolerance,
    ::testing::Values(
        ZeroToleranceCase{"Gauss, smooth: ends on ties",
                          [] { return CountedGaussIntegral(Exp, 0, 1, 0); }, std::exp(1.0) - 1,
                          1e-15},
        ZeroToleranceCase{"Gauss, jump: ends at MinWidth",
                          [] { return CountedGaussIntegral(Jump, 0, 1, 0); }, 5.0 / 3, 1e-10},
        // Rounding keeps e^x off every parabola, so the budget ends it; the widest pending step,
        // [1/2, 1], gives its coarse panel with an error of about 2e-4.
        ZeroToleranceCase{"Filon, smooth: ends at the budget",
                          [] { return CountedFilonIntegral(Exp, 0, 1, kPi, 0, 0); },
                          (std::exp(1.0) + 1) * kPi / (1 + kPi * kPi), 5e-4},
        ZeroToleranceCase{"Filon, jump",
                          [] { return CountedFilonIntegral(Jump, 0, 1, kPi, 0.5, 0); }, kFilonJump,
                          1e-10}));

struct DegenerateCase {
  const char* why;
  QuadratureResult (*run)();
  double expected;
  double tolerance;
  int evalCount;
};

class Degenerate : public ::testing::TestWithParam<DegenerateCase> {};

TEST_P(Degenerate, GivesADefiniteResult) {
  const DegenerateCase& c = GetParam();
  const QuadratureResult result = c.run();
  EXPECT_NEAR(result.value, c.expected, c.tolerance) << c.why;
  EXPECT_EQ(result.evalCount, c.evalCount) << c.why;
  EXPECT_FALSE(result.budgetSpent) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Degenerate,
    ::testing::Values(
        DegenerateCase{"Gauss, a = b", [] { return CountedGaussIntegral(Exp, 0.3, 0.3, 1e-6); }, 0,
                       0, 3},
        DegenerateCase{"Filon, a = b: theta = 0 takes the limit of gamma",
                       [] { return CountedFilonIntegral(Exp, 0.3, 0.3, kPi, 0, 1e-6); }, 0, 0, 3},
        DegenerateCase{"Filon, omega = 0 and phi = 0",
                       [] { return CountedFilonIntegral(Exp, 0, 1, 0, 0, 1e-6); }, 0, 0, 7},
        DegenerateCase{"Filon, omega = 0 and a = b",
                       [] { return CountedFilonIntegral(Exp, 2, 2, 0, 1, 1e-6); }, 0, 0, 3}));

// Without oscillation the integral of f·sin φ goes to the Gauss scheme.
TEST(Degenerate, ZeroOmegaIsGaussOfFTimesSinPhi) {
  const auto product = [](double x) -> Extended { return std::exp(Extended(x)) * std::sin(1.0L); };
  const QuadratureResult filon = CountedFilonIntegral(Exp, 0, 1, 0, 1, 1e-10);
  const QuadratureResult gauss = CountedGaussIntegral(product, 0, 1, 1e-10);
  EXPECT_EQ(filon.value, gauss.value);
  EXPECT_EQ(filon.evalCount, gauss.evalCount);
  EXPECT_NEAR(filon.value, std::sin(1.0) * (std::exp(1.0) - 1), 1e-10);
}

// Finite in extended precision, beyond any double.
constexpr auto Huge = [](double) -> Extended { return 1e4000L; };
constexpr auto NaNAtHalf = [](double x) -> Extended { return x == 0.5 ? kNaN : 1; };
constexpr auto NaNAtZero = [](double x) -> Extended { return x == 0 ? kNaN : 1; };
constexpr auto InfNearZero = [](double x) -> Extended { return x < 1e-7 ? kInf : 1; };
constexpr auto PoleAtHalf = [](double x) -> Extended {
  volatile long double shifted = x - 0.5L;
  return 1 / shifted;
};
constexpr auto Throws = [](double) -> Extended { throw MathError(MathFault::DivisionByZero); };

struct FaultCase {
  const char* why;
  void (*run)();
  MathFault expected;
};

class Faults : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override { ClearFaultFlags(); }
};

// A value that is not finite in the quadrature's own arithmetic is a fault of its kind, never a
// NaN or an infinity returned as a result; the raised flag goes with the error.
TEST_P(Faults, RaiseMathErrorOfTheKind) {
  const FaultCase& c = GetParam();
  try {
    c.run();
    ADD_FAILURE() << c.why << ": no error";
  } catch (const MathError& error) {
    EXPECT_EQ(error.Kind(), c.expected) << c.why;
  }
  EXPECT_EQ(RaisedFault(), std::nullopt) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Faults,
    ::testing::Values(
        FaultCase{"Gauss, integral beyond the double range",
                  [] { GaussIntegral(Huge, 0, 1, 1e-6); }, MathFault::Overflow},
        FaultCase{"Filon, integral beyond the double range",
                  [] { FilonIntegral(Huge, 0, 1, kPi, 0.5, 1e-6); }, MathFault::Overflow},
        FaultCase{"Gauss, interval length beyond the double range",
                  [] { GaussIntegral(One, -1e308, 1e308, 1e-6); }, MathFault::Overflow},
        FaultCase{"Gauss, NaN inside", [] { GaussIntegral(NaNAtHalf, 0, 1, 1e-6); },
                  MathFault::InvalidOperation},
        FaultCase{"Filon, NaN at an end is not re-sampled",
                  [] { FilonIntegral(NaNAtZero, 0, 1, kPi, 0, 1e-6); },
                  MathFault::InvalidOperation},
        FaultCase{"Filon, the re-sampled end is infinite too",
                  [] { FilonIntegral(InfNearZero, 0, 1, kPi, 0, 1e-6); },
                  MathFault::InvalidOperation},
        FaultCase{"Gauss, a pole hit by the integrand itself",
                  [] { GaussIntegral(PoleAtHalf, 0, 1, 1e-6); }, MathFault::DivisionByZero},
        FaultCase{"Filon, infinite omega", [] { FilonIntegral(One, 0, 1, kInf, 0, 1e-6); },
                  MathFault::InvalidOperation},
        FaultCase{"an error of f passes unchanged",
                  [] { FilonIntegral(Throws, 0, 1, kPi, 0, 1e-6); }, MathFault::DivisionByZero}));

}  // namespace
}  // namespace orvelta
