// The characteristic function G(μ) = μ − ArcCot(Q(μ)), its derivative, and Newton's method on
// G(μ) = n·π with the caller's index rule s = [4·a1·a2·L² > π²·b1·b2].
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Extended.h"
#include "core/MathError.h"
#include "numeric/EigenMX.h"
#include "numeric/adaptive/EigenRoot.h"
#include "numeric/EigenTableRows.h"
#include "support/CaseNames.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

constexpr double kPi = 3.141592653589793;

struct Coefficients {
  double a1, b1, a2, b2, L;
};

void PrintTo(const Coefficients& c, std::ostream* os) {
  *os << "a1 = " << c.a1 << ", b1 = " << c.b1 << ", a2 = " << c.a2 << ", b2 = " << c.b2
      << ", L = " << c.L;
}

int StartIndex(const Coefficients& c) {
  return 4 * c.a1 * c.a2 * c.L * c.L > kPi * kPi * c.b1 * c.b2 ? 1 : 0;
}

using testing_support::DocumentedEigenRow;

class EigenRootTable : public ::testing::TestWithParam<DocumentedEigenRow> {};

// Indices s, s + 1, … from the common starting value give the table's roots; the complete
// search agrees to the iteration's step tolerance.
TEST_P(EigenRootTable, IndexRuleGivesTheDocumentedRoots) {
  const DocumentedEigenRow& row = GetParam();
  const Coefficients c{row.a1, row.b1, row.a2, row.b2, row.L};
  const int s = StartIndex(c);
  const std::vector<Eigenvalue> all = LowestEigenvalues(4, c.a1, c.b1, c.a2, c.b2, c.L);
  for (int k = 0; k < 4; ++k) {
    const double mu = EigenRoot(s + k, c.a1, c.b1, c.a2, c.b2, c.L);
    EXPECT_NEAR(mu, row.roots[k], 0.006 * row.roots[k]) << "k = " << k;
    EXPECT_NEAR(mu, static_cast<double>(all[k].mu), 1e-9) << "k = " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Documented, EigenRootTable,
                         ::testing::ValuesIn(testing_support::kDocumentedEigenRows));

// With μ_p = L·√(a1·a2/(b1·b2)) above π/2 one index belongs to two roots, one on each side of the
// pole, and Newton from the starting value (above the pole) takes the upper one.
TEST(EigenRoot, IndexRuleMissesTheRootBelowThePole) {
  const Coefficients c{1, 1, 1, 1, 2};  // μ_p = 2
  ASSERT_EQ(StartIndex(c), 1);
  const double expected[] = {4.0575156756, 6.8512369189, 9.8263608790};
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(EigenRoot(1 + k, c.a1, c.b1, c.a2, c.b2, c.L), expected[k], 1e-8);
  const std::vector<Eigenvalue> all = LowestEigenvalues(2, c.a1, c.b1, c.a2, c.b2, c.L);
  EXPECT_NEAR(static_cast<double>(all[0].mu), 1.7206671783, 1e-9);
  // Both the skipped root and the first one found solve G = π.
  for (const Eigenvalue& e : all)
    EXPECT_NEAR(EigenCharFunc(static_cast<double>(e.mu), c.a1, c.b1, c.a2, c.b2, c.L), kPi, 1e-14);
}

// The index n with G(μ_k) = n·π of the k-th root: k + 1 below the pole, k above it. With
// μ_p = 10 three roots lie below, so index 3 has two roots.
TEST(EigenCharFunc, IndexOfEachRootAroundThePole) {
  const Coefficients c{10, 1, 1, 0.1, 1};
  const std::vector<Eigenvalue> roots = LowestEigenvalues(7, c.a1, c.b1, c.a2, c.b2, c.L);
  const int expected[] = {1, 2, 3, 3, 4, 5, 6};
  for (int k = 0; k < 7; ++k) {
    const double g = EigenCharFunc(static_cast<double>(roots[k].mu), c.a1, c.b1, c.a2, c.b2, c.L);
    EXPECT_NEAR(g, expected[k] * kPi, 1e-13) << "k = " << k << ", mu = " << roots[k].mu;
  }
}

TEST(EigenCharFunc, ArcCotBranchAtThePole) {
  const Coefficients c{1, 1, 1, 1, 2};  // Q(2) = 0 exactly
  EXPECT_DOUBLE_EQ(EigenCharFunc(2, c.a1, c.b1, c.a2, c.b2, c.L), 2 - kPi / 2);
  // Just below the pole ArcCot is near −π/2, just above near +π/2: G drops by π.
  const double below = EigenCharFunc(2 - 1e-9, c.a1, c.b1, c.a2, c.b2, c.L);
  const double above = EigenCharFunc(2 + 1e-9, c.a1, c.b1, c.a2, c.b2, c.L);
  EXPECT_NEAR(below - above, kPi, 1e-8);
  EXPECT_NEAR(below, 2 + kPi / 2, 1e-8);
}

struct DerivPoint {
  Coefficients c;
  double mu;
};

void PrintTo(const DerivPoint& p, std::ostream* os) {
  PrintTo(p.c, os);
  *os << ", mu = " << p.mu;
}

class EigenCharDerivSlope : public ::testing::TestWithParam<DerivPoint> {};

TEST_P(EigenCharDerivSlope, MatchesCentralDifference) {
  const Coefficients& c = GetParam().c;
  const double mu = GetParam().mu, h = 1e-6 * mu;
  const double numeric = (EigenCharFunc(mu + h, c.a1, c.b1, c.a2, c.b2, c.L) -
                          EigenCharFunc(mu - h, c.a1, c.b1, c.a2, c.b2, c.L)) /
                         (2 * h);
  EXPECT_NEAR(EigenCharDeriv(mu, c.a1, c.b1, c.a2, c.b2, c.L), numeric, 1e-6 * std::fabs(numeric));
}

INSTANTIATE_TEST_SUITE_P(Points, EigenCharDerivSlope,
                         ::testing::Values(DerivPoint{{1, 1, 1, 1, 1}, 0.5},
                                           DerivPoint{{1, 1, 1, 1, 2}, 1.5},  // below the pole
                                           DerivPoint{{1, 1, 1, 1, 2}, 3.0},  // above it
                                           DerivPoint{{1, 0, 1, 1, 1}, 2.0},
                                           DerivPoint{{5, 0.1, 3, 0.2, 1}, 40.0},
                                           DerivPoint{{-1, 1, 2, 1, 1}, 0.8}));

struct FaultCase {
  const char* why;
  double (*call)();
  MathFault expected;
};

using testing_support::PrintTo;

class EigenFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(EigenFaults, RaiseTheArithmeticFault) {
  EXPECT_FAULT(GetParam().expected, GetParam().call()) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Undefined, EigenFaults,
    ::testing::Values(
        FaultCase{"C = a1·b2 + a2·b1 = 0", [] { return EigenCharFunc(1, 1, 1, 1, -1, 1); },
                  MathFault::DivisionByZero},
        FaultCase{"mu = 0", [] { return EigenCharFunc(0, 1, 1, 1, 1, 1); },
                  MathFault::DivisionByZero},
        FaultCase{"mu = 0 with a1 = 0: Q = 0/0", [] { return EigenCharFunc(0, 0, 1, 1, 1, 1); },
                  MathFault::InvalidOperation},
        FaultCase{"derivative with C = 0", [] { return EigenCharDeriv(1, 1, 1, 1, -1, 1); },
                  MathFault::DivisionByZero},
        // Q' = b1/(a1·L) = 1e310 where Q is small.
        FaultCase{"derivative beyond the double range",
                  [] { return EigenCharDeriv(1e-320, 1, 1e10, 0, 1, 1e-300); },
                  MathFault::Overflow},
        FaultCase{"negative radicand of the starting value",
                  [] { return EigenRoot(1, -1, 1, 1, 1, 1); }, MathFault::InvalidOperation},
        FaultCase{"starting value 0", [] { return EigenRoot(1, -2, -2, -1, 2, 1); },
                  MathFault::DivisionByZero},
        // With b1·b2 ≠ 0, C = 0 makes the radicand ≤ 0; with b1 = b2 = 0 it is the start 2.0.
        FaultCase{"C = 0 in the iteration", [] { return EigenRoot(1, 1, 0, 1, 0, 1); },
                  MathFault::DivisionByZero},
        // Mixed signs: the iteration wanders without settling; the step cap ends it.
        FaultCase{"no convergence", [] { return EigenRoot(1, -2, 0.5, -2, 0.5, 1); },
                  MathFault::InvalidOperation}));

}  // namespace
}  // namespace orvelta
