// The polynomial partial sums run their own interleaved recurrence; they must agree bit for bit
// with the all-degree routines and the summation rule (each term in extended precision, the
// running sum rounded to double).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "experiment/Experiment.h"
#include "special/OrthplMX.h"

namespace orvelta {
namespace {

// The page takes N and M as text, so the test converts both. firstKind matters only for the
// Chebyshev basis; the Legendre rows set it to true, but neither the printed name nor the choice
// of reference routine reads it there.
struct SumsCase {
  std::int32_t basis;
  bool firstKind;
  int n;
  int m;
  const char* why;
};

void PrintTo(const SumsCase& c, std::ostream* os) {
  *os << (c.basis == kLegendreBasis ? "Legendre"
          : c.firstKind             ? "Chebyshev T"
                                    : "Chebyshev U")
      << ", N = " << c.n << ", M = " << c.m << ": " << c.why;
}

class PolynomialSumsTest : public ::testing::TestWithParam<SumsCase> {};

TEST_P(PolynomialSumsTest, MatchTheAllDegreeRoutines) {
  const SumsCase& c = GetParam();
  TEntryTexts t;
  t.FuncEdit = "Exp(x)*Sin(3*x)+Abs(x)";
  t.Basis = c.basis;
  t.FirstKind = c.firstKind;
  t.CountEdit = std::to_string(c.n);
  t.GraphEdit = std::to_string(c.m);
  TExperiment page;
  const TRunOutcome outcome = page.Calculate(t);
  ASSERT_TRUE(outcome.Results.has_value()) << outcome.Check.Message;
  // The assertion above must come first: Results is empty when validation fails, and dereferencing
  // it then would be undefined.
  const TRunResults& r = *outcome.Results;

  auto values = c.basis == kLegendreBasis ? LegendrePValues
                : c.firstKind             ? ChebyshevTValues
                                          : ChebyshevUValues;
  std::vector<Extended> e(static_cast<std::size_t>(c.n));
  ASSERT_EQ(r.Sums.size(), static_cast<std::size_t>(c.m) + 1);
  for (int j = 0; j <= c.m; ++j) {
    // The quotient and the sum stay in Extended and are rounded to double once, since the grid is
    // compared exactly. With M = 4, j = 1 gives -1 + 2/4 = -0.5. M is at least 1 in the table, so
    // the division is defined.
    const double x = static_cast<double>(-1 + static_cast<Extended>(j) * 2 / c.m);
    EXPECT_EQ(r.Grid[j], x) << c.why << ", j = " << j;
    values(c.n, x, e.data());
    double s = 0.0;
    // The cast on every step is the point of this loop. Keeping s in Extended until the end would
    // round only once and could change the last bits, which the exact comparison below would
    // report.
    for (int k = 0; k < c.n; ++k) s = static_cast<double>(s + r.Coefficients[k] * e[k]);
    EXPECT_EQ(r.Sums[j], s) << c.why << ", j = " << j;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, PolynomialSumsTest,
    ::testing::Values(SumsCase{kLegendreBasis, true, 1, 4, "one term: the constant only"},
                      SumsCase{kLegendreBasis, true, 2, 3, "two terms, odd grid count"},
                      SumsCase{kLegendreBasis, true, 25, 101, "many terms, a lone last point"},
                      SumsCase{kChebyshevBasis, true, 1, 1, "T, one term, two points"},
                      SumsCase{kChebyshevBasis, true, 25, 100, "T, many terms"},
                      SumsCase{kChebyshevBasis, false, 2, 5, "U starts at 2x"},
                      SumsCase{kChebyshevBasis, false, 25, 101, "U, many terms"}));

}  // namespace
}  // namespace orvelta
