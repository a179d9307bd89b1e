// The polynomial partial sums run their own interleaved recurrence; they must agree bit for bit
// with the all-degree routines and the summation rule (each term in extended precision, the
// running sum rounded to double). On large grids they go through samples in θ instead, which
// must keep the run's promises: the same bits for any workers and for the slider's re-sums, and
// the recurrence's values to rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "experiment/Experiment.h"
#include "experiment/basis/Basis.h"
#include "experiment/basis/Pipelines.h"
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

auto Values(const SumsCase& c) {
  return c.basis == kLegendreBasis ? LegendrePValues
         : c.firstKind             ? ChebyshevTValues
                                   : ChebyshevUValues;
}

TRunResults RunWith(const SumsCase& c, int n, unsigned threads) {
  TEntryTexts t;
  t.FuncEdit = "Hev(x-0.2)+x*x";  // slowly decaying: the high degrees count
  t.Basis = c.basis;
  t.FirstKind = c.firstKind;
  t.CountEdit = std::to_string(n);
  t.GraphEdit = std::to_string(c.m);
  TExperiment page;
  const TRunOutcome outcome = page.Calculate(t, nullptr, threads);
  EXPECT_TRUE(outcome.Results.has_value()) << outcome.Check.Message;
  return outcome.Results ? *outcome.Results : TRunResults{};
}

std::vector<std::uint64_t> Bits(std::span<const double> values) {
  std::vector<std::uint64_t> bits(values.size());
  std::memcpy(bits.data(), values.data(), values.size() * sizeof(double));
  return bits;
}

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
  const TRunResults& r = *outcome.Results;

  auto values = Values(c);
  std::vector<Extended> e(static_cast<std::size_t>(c.n));
  ASSERT_EQ(r.Sums.size(), static_cast<std::size_t>(c.m) + 1);
  for (int j = 0; j <= c.m; ++j) {
    const double x = static_cast<double>(-1 + static_cast<Extended>(j) * 2 / c.m);
    EXPECT_EQ(r.Grid[j], x) << c.why << ", j = " << j;
    values(c.n, x, e.data());
    double s = 0.0;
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

class SampledSumsTest : public ::testing::TestWithParam<SumsCase> {};

// The run on one worker and on five; the slider's re-sum of fewer terms from the longer run's
// terms against a run with that many; every point against the recurrence summed in extended
// precision, within its rounding and 1e-16·Σ|c_k|·max|φ_k|.
TEST_P(SampledSumsTest, KeepTheRunsPromises) {
  const SumsCase& c = GetParam();
  const std::size_t points = static_cast<std::size_t>(c.m) + 1;
  const bool rewritten = c.basis == kLegendreBasis;
  ASSERT_TRUE(detail::SumsBySamples(static_cast<std::size_t>(c.n), points, rewritten));
  ASSERT_TRUE(detail::SumsBySamples(static_cast<std::size_t>(c.n) / 2, points, rewritten));
  const TRunResults one = RunWith(c, c.n, 1), five = RunWith(c, c.n, 5);
  ASSERT_TRUE(one.Terms);
  EXPECT_EQ(Bits(one.Sums), Bits(five.Sums)) << "the workers' number changed the sums";
  const TRunResults shorter = RunWith(c, c.n / 2, 1);
  std::vector<double> resum(points);
  SumSeriesOnGrid(*one.Terms, shorter.Coefficients, one.Grid, resum, TWorkerPool(3));
  EXPECT_EQ(Bits(resum), Bits(shorter.Sums)) << "the slider at n = N/2";

  Extended scale = 0;
  for (int k = 0; k < c.n; ++k)
    scale +=
        std::fabs(one.Coefficients[k]) * (c.basis == kChebyshevBasis && !c.firstKind ? k + 1 : 1);
  std::vector<Extended> e(static_cast<std::size_t>(c.n));
  const auto values = Values(c);
  for (std::size_t j = 0; j < points; ++j) {
    values(c.n, one.Grid[j], e.data());
    Extended s = 0;
    for (int k = 0; k < c.n; ++k) s += one.Coefficients[k] * e[k];
    const double ulp = std::numeric_limits<double>::epsilon() * std::fabs(static_cast<double>(s));
    ASSERT_NEAR(one.Sums[j], static_cast<double>(s), ulp + static_cast<double>(1e-16L * scale))
        << "x = " << one.Grid[j];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, SampledSumsTest,
    ::testing::Values(SumsCase{kLegendreBasis, true, 300, 20000, "rewritten in T_k"},
                      SumsCase{kChebyshevBasis, true, 300, 20001, "T, an odd grid count"},
                      SumsCase{kChebyshevBasis, false, 200, 20000, "U, rewritten by tails"}));

}  // namespace
}  // namespace orvelta
