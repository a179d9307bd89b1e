// Partial sums of fewer terms from a finished run, against a run with that many terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "experiment/Experiment.h"
#include "experiment/PartialSums.h"
#include "experiment/RunContext.h"
#include "experiment/basis/Basis.h"
#include "support/CaseNames.h"
#include "support/RunSupport.h"

namespace orvelta {
namespace {

struct SumCase {
  const char* why;
  TEntryTexts texts;  // CountEdit and GraphEdit are set by the test
  // How far S_n may lie from the sums of a run with N = n. The polynomial and Bessel bases
  // evaluate the same values in the same order, and the closed-form sines and cosines go
  // through the run's own rotation along k (0); the general case's sines, rotated along the
  // grid, differ by a few extended ulps of each term and rebuild μ_k from its double.
  double tolerance;
};

using testing_support::PrintTo;

using testing_support::RunSeries;
using testing_support::SeriesTexts;

double LargestDifference(const std::vector<double>& a, const std::vector<double>& b) {
  double d = 0;
  for (std::size_t j = 0; j < a.size(); ++j) d = std::max(d, std::fabs(a[j] - b[j]));
  return d;
}

class PartialSumsCase : public ::testing::TestWithParam<SumCase> {};

// M = 1000 crosses several resynchronisations of the rotated sines.
TEST_P(PartialSumsCase, FewerTermsEqualARunWithThatManyTerms) {
  const SumCase& c = GetParam();
  constexpr int kTerms = 12, kFewer = 5, kGrid = 1000;
  const TRunResults full = RunSeries(c.texts, kTerms, kGrid);
  const TRunResults fewer = RunSeries(c.texts, kFewer, kGrid);
  ASSERT_EQ(full.Grid.size(), fewer.Grid.size());
  std::vector<double> sums(full.Grid.size());
  PartialSums(full, kFewer, sums);
  EXPECT_LE(LargestDifference(sums, fewer.Sums), c.tolerance);
  EXPECT_NEAR(CoefficientFigure(full.Coefficients, kFewer), fewer.CoefficientSum,
              1e-15 * fewer.CoefficientSum);
}

TEST_P(PartialSumsCase, AllTermsGiveTheRunsSumsAndNoneGiveZero) {
  const TRunResults full = RunSeries(GetParam().texts, 7, 50);
  std::vector<double> sums(full.Grid.size(), 1.0);
  PartialSums(full, full.Coefficients.size(), sums);
  EXPECT_EQ(sums, full.Sums);
  EXPECT_EQ(DeviationFigure(full.FValues, sums), full.Deviation);
  PartialSums(full, 0, sums);
  EXPECT_TRUE(std::all_of(sums.begin(), sums.end(), [](double s) { return s == 0; }));
}

// Blocks that start inside a resynchronisation segment must continue the same rotation.
TEST_P(PartialSumsCase, BlocksOfAContextGiveTheSameBits) {
  const TRunResults full = RunSeries(GetParam().texts, 12, 3000);
  std::vector<double> alone(full.Grid.size()), shared(full.Grid.size());
  PartialSums(full, 9, alone);
  auto zero = [](double) -> Extended { return 0; };
  const detail::TRunContext context{std::vector<TRealFunction>(3, TRealFunction(zero)), nullptr};
  PartialSums(full, 9, shared, &context);
  EXPECT_EQ(alone, shared);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, PartialSumsCase,
    ::testing::Values(
        SumCase{"Dirichlet sines", SeriesTexts("x*(1-x)+Hev(x-0.3)", 0, "1", "0", "1", "0"), 0},
        SumCase{"quarter-wave sines", SeriesTexts("x*(1-x)", 0, "1", "0", "0", "1"), 0},
        SumCase{"Neumann cosines with the mean term", SeriesTexts("x", 0, "0", "1", "0", "1"), 0},
        SumCase{"quarter-wave cosines", SeriesTexts("x*x", 0, "0", "1", "1", "0"), 0},
        SumCase{"Robin, positive eigenvalues", SeriesTexts("x", 0, "1", "1", "1", "1"), 1e-14},
        SumCase{"Robin with a zero eigenvalue", SeriesTexts("x", 0, "1", "1", "-1", "2"), 1e-14},
        SumCase{"Robin with a negative eigenvalue", SeriesTexts("x", 0, "-2", "1", "1", "1"),
                1e-14},
        // Gauss rules of 5 and 12 nodes both give the exact coefficients of a cubic.
        SumCase{"Legendre", SeriesTexts("x*x*x-x", 1, "", "", "", ""), 1e-15},
        SumCase{"Chebyshev T", SeriesTexts("x*x*x-x", 2, "", "", "", ""), 1e-15},
        SumCase{"Bessel zeros of J", SeriesTexts("x*(1-x)", 3, "1", "0", "", ""), 0},
        SumCase{"Bessel zeros of J'", SeriesTexts("x*(1-x)", 3, "0", "1", "", ""), 0},
        SumCase{"Bessel mixed condition", SeriesTexts("x", 3, "1", "1", "", ""), 0},
        SumCase{"Bessel with the x^nu term", SeriesTexts("x", 3, "-0.7", "1", "", ""), 0}));

// From kTransformTerms terms on the closed cases sum by a transform, below by the rotation: a
// re-sum of n terms takes the path of a run with N = n on either side of the bound, to the bit.
TEST(PartialSums, ClosedCasesFollowTheRunsPathAcrossTheTransformBound) {
  const TEntryTexts t = SeriesTexts("x*(1-x)+Hev(x-0.3)", kTrigonometricBasis, "1", "0", "0", "1");
  const TRunResults full = RunSeries(t, 150, 1000);
  for (const int n : {40, 64, 100}) {
    std::vector<double> sums(full.Grid.size());
    PartialSums(full, n, sums);
    EXPECT_EQ(sums, RunSeries(t, n, 1000).Sums) << "n = " << n;
  }
}

// A Bessel run's terms keep their values on the run's grid; re-sums from them equal those of
// terms rebuilt from the roots (as for results read from a file), and a grid of another size
// still sums point by point.
TEST(PartialSums, BesselFromTheKeptValuesEqualsBesselFromJ) {
  const TEntryTexts t = SeriesTexts("x*(1-x)", kBesselBasis, "1", "0", "", "");
  const TRunResults kept = RunSeries(t, 30, 400);
  ASSERT_TRUE(kept.Terms);
  TRunResults bare = kept;
  bare.Terms.reset();
  for (const std::size_t n : {0, 1, 17, 29}) {
    std::vector<double> fromValues(kept.Grid.size()), fromJ(kept.Grid.size());
    PartialSums(kept, n, fromValues);
    PartialSums(bare, n, fromJ);
    EXPECT_EQ(fromValues, fromJ) << "n = " << n;
  }
  const TWorkerPool pool(3);
  std::vector<double> x(251), onGrid(251), pointwise(251);
  const std::span<const Extended> c(kept.Coefficients.data(), 20);
  UniformGrid(0.0, 1.0, x);
  SumSeriesOnGrid(*kept.Terms, c, x, onGrid, pool);
  SumSeries(*kept.Terms, c, x, pointwise, pool);
  EXPECT_EQ(onGrid, pointwise);
}

// The 4-node sums for U do not integrate a cubic exactly, so a run with N = 4 is no reference
// here; the 9-term run has the exact coefficients, and its first four already give f.
TEST(PartialSums, ChebyshevSecondKindAndRejectsMoreTermsThanTheRun) {
  TEntryTexts t = SeriesTexts("x*x*x-x", kChebyshevBasis, "", "", "", "");
  t.FirstKind = false;
  const TRunResults full = RunSeries(t, 9, 100);
  std::vector<double> sums(full.Grid.size());
  PartialSums(full, 4, sums);
  EXPECT_LE(LargestDifference(sums, full.FValues), 1e-15);
  EXPECT_THROW(PartialSums(full, 10, sums), std::invalid_argument);
  std::vector<double> shorter(3);
  EXPECT_THROW(PartialSums(full, 4, shorter), std::invalid_argument);
}

}  // namespace
}  // namespace orvelta
