// The Gibbs overshoot measured on sampled sums, the rounding floor of the spectrum and
// Parseval's identity against closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "experiment/ConvergencePass.h"
#include "experiment/GibbsMeasure.h"
#include "experiment/Parseval.h"
#include "experiment/PartialSums.h"
#include "experiment/CoefficientFloor.h"
#include "experiment/WorkerPool.h"
#include "experiment/basis/Basis.h"
#include "expr/MathParser.h"
#include "support/CaseNames.h"
#include "support/RunSupport.h"

namespace orvelta {
namespace {

using testing_support::RunSeries;
using testing_support::SeriesTexts;

TForcedZeros Zeros(const TRunResults& r) {
  return ForcedZeros(*SeriesTerms(r));
}

// The sine series of a step at N = 1000, sampled 100 times per ripple: the overshoot is within
// a thousandth of the limit, the first ripple about 1/N wide and ten times wider at n = 100.
TEST(GibbsTest, StepOvershootTendsToTheLimit) {
  const TRunResults r = RunSeries(SeriesTexts("Hev(x-0.5)", kTrigonometricBasis), 1000, 100000);
  const std::vector<TGibbsMark> marks = MeasureGibbs(r.Grid, r.FValues, r.Sums, Zeros(r));
  ASSERT_EQ(marks.size(), 2u) << "the step at 0.5 and f(1) = 1 against y(1) = 0";
  const TGibbsMark* inside = marks[0].JumpX < 0.9 ? &marks[0] : &marks[1];
  const TGibbsMark* end = inside == &marks[0] ? &marks[1] : &marks[0];
  EXPECT_NEAR(inside->JumpX, 0.5, 1e-4);
  EXPECT_NEAR(inside->Jump, 1, 1e-12);
  EXPECT_NEAR(inside->Share, kGibbsLimit, 1e-3);
  EXPECT_GT(inside->PeakX, 0.5);
  EXPECT_NEAR(end->Jump, 2, 1e-12);
  EXPECT_NEAR(end->Share, kGibbsLimit, 1e-3);
  EXPECT_LT(end->PeakX, 1.0);

  std::vector<double> sums(r.Grid.size());
  PartialSums(r, 100, sums);
  const std::vector<TGibbsMark> coarse = MeasureGibbs(r.Grid, r.FValues, sums, Zeros(r));
  ASSERT_FALSE(coarse.empty());
  const TGibbsMark* first = coarse[0].JumpX < 0.9 ? &coarse[0] : &coarse[1];
  EXPECT_NEAR(first->Width / inside->Width, 10, 0.5) << "the ripple's width goes like 1/N";
  EXPECT_GT(inside->Width * 1000, 0.5);
  EXPECT_LT(inside->Width * 1000, 2.0);
}

// Two samples a pixel of a 1600-pixel plot put two or three samples on a ripple of N = 1000
// terms: the largest of them stands well below the crest until the peak is refined.
TEST(GibbsTest, RefinedPeakReachesTheCrestBetweenCoarseSamples) {
  const TRunResults r = RunSeries(SeriesTexts("Hev(x-0.5)", kTrigonometricBasis), 1000, 3199);
  std::vector<TGibbsMark> marks = MeasureGibbs(r.Grid, r.FValues, r.Sums, Zeros(r));
  ASSERT_EQ(marks.size(), 2u);
  const auto terms = SeriesTerms(r);
  TMathFunction f;
  ASSERT_EQ(f.Parse("Hev(x-0.5)"), prOk);
  const TWorkerPool pool(2);
  RefineGibbsPeaks(marks, r.Grid[1] - r.Grid[0], r.Grid.front(), r.Grid.back(),
                   [&](std::span<const double> x, std::span<double> s, std::span<double> fx) {
                     SumSeries(*terms, r.Coefficients, x, s, pool);
                     for (std::size_t j = 0; j < x.size(); ++j) fx[j] = f.Evaluate(x[j], 0, 0);
                   });
  for (const TGibbsMark& mark : marks) {
    EXPECT_NEAR(mark.Share, kGibbsLimit, 1e-3) << "at " << mark.JumpX;
    // The crest stays on the ripple's side of the jump.
    if (mark.JumpX < 0.9) {
      EXPECT_GT(mark.PeakX, 0.5);
    } else {
      EXPECT_LT(mark.PeakX, 1.0);
    }
  }
}

TEST(GibbsTest, ConstantAgainstDirichletConditionsOvershootsAtBothEnds) {
  const TRunResults r = RunSeries(SeriesTexts("1", kTrigonometricBasis), 1000, 100000);
  const std::vector<TGibbsMark> marks = MeasureGibbs(r.Grid, r.FValues, r.Sums, Zeros(r));
  ASSERT_EQ(marks.size(), 2u);
  for (const TGibbsMark& mark : marks) {
    EXPECT_NEAR(mark.Jump, 2, 1e-12);
    EXPECT_NEAR(mark.Share, kGibbsLimit, 1e-3);
    EXPECT_NEAR(mark.PeakY, 1 + 2 * kGibbsLimit, 2e-3);
  }
}

// A falling step in cosines: no end is forced, and the overshoot stands on the higher, left
// side of the jump.
TEST(GibbsTest, FallingStepOvershootsOnTheHigherSide) {
  const TRunResults r =
      RunSeries(SeriesTexts("1-Hev(x-0.5)", kTrigonometricBasis, "0", "1", "0", "1"), 400, 40000);
  const std::vector<TGibbsMark> marks = MeasureGibbs(r.Grid, r.FValues, r.Sums, Zeros(r));
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_LT(marks[0].PeakX, 0.5);
  EXPECT_GT(marks[0].PeakY, 1);
  EXPECT_NEAR(marks[0].Share, kGibbsLimit, 2e-3);
}

TEST(GibbsTest, NoMarkWithoutAJump) {
  for (const char* f : {"Sin(pi*x)", "0.5-Abs(x-0.5)"}) {
    const TRunResults r = RunSeries(SeriesTexts(f, kTrigonometricBasis), 50, 2000);
    EXPECT_TRUE(MeasureGibbs(r.Grid, r.FValues, r.Sums, Zeros(r)).empty()) << f;
  }
  // Cosines impose nothing at the ends: f = 1 is their first term.
  const TRunResults r =
      RunSeries(SeriesTexts("1", kTrigonometricBasis, "0", "1", "0", "1"), 20, 500);
  EXPECT_TRUE(MeasureGibbs(r.Grid, r.FValues, r.Sums, Zeros(r)).empty());
}

// Which ends the terms vanish at, read from the terms: y = 0 imposed there, and nowhere else.
TEST(GibbsTest, ForcedZerosFollowTheConditions) {
  struct Case {
    TEntryTexts texts;
    bool left, right;
  };
  const Case cases[] = {
      {SeriesTexts("1", kTrigonometricBasis), true, true},  // sines
      {SeriesTexts("1", kTrigonometricBasis, "1", "0", "0", "1"), true,
       false},  // y(0) = 0, y′(L) = 0
      {SeriesTexts("1", kTrigonometricBasis, "0", "1", "0", "1"), false, false},  // cosines
      {SeriesTexts("1", kTrigonometricBasis, "1", "1", "1", "1"), false, false},  // Robin
      {SeriesTexts("1", kBesselBasis, "1", "0", "0"), false, true},  // J_0(z_k x), J_0(z_k) = 0
      {SeriesTexts("1", kLegendreBasis), false, false},
  };
  for (const Case& c : cases) {
    const TForcedZeros zeros = Zeros(RunSeries(c.texts, 12, 10));
    EXPECT_EQ(zeros.Left, c.left) << c.texts.EditA1 << c.texts.EditB1 << c.texts.EditA2
                                  << c.texts.EditB2;
    EXPECT_EQ(zeros.Right, c.right)
        << c.texts.EditA1 << c.texts.EditB1 << c.texts.EditA2 << c.texts.EditB2;
  }
}

// The step's sine coefficients vanish exactly at k ≡ 0 (mod 4); computed, they sit at the
// rounding level and must fall below the floor, while the true ones, down to 2/(63π), stay.
TEST(SpectrumFloorTest, DropsTheZerosOfAStepAndKeepsItsDecay) {
  const TRunResults r = RunSeries(SeriesTexts("Hev(x-0.5)", kTrigonometricBasis), 64, 200);
  const double floor =
      SpectrumFloor(r.Coefficients, RoundingGrowth(r.Basis, r.Coefficients.size()));
  EXPECT_GT(floor, 0);
  for (std::size_t k = 0; k < r.Coefficients.size(); ++k) {
    EXPECT_EQ(AboveFloor(r.Coefficients[k], floor), k % 4 != 0)
        << "k = " << k << ", c_k = " << static_cast<double>(r.Coefficients[k]);
  }
}

TEST(SpectrumFloorTest, RoundingNoiseOfAPolynomialBelowTheFloor) {
  TEntryTexts t = SeriesTexts("x^2", kChebyshevBasis);
  const TRunResults r = RunSeries(t, 40, 100);
  const double floor =
      SpectrumFloor(r.Coefficients, RoundingGrowth(r.Basis, r.Coefficients.size()));
  for (std::size_t k = 0; k < r.Coefficients.size(); ++k)
    EXPECT_EQ(AboveFloor(r.Coefficients[k], floor), k == 0 || k == 2) << "k = " << k;
}

// ‖f‖² and the share the first n terms carry, each from a closed form.
struct ParsevalCase {
  const char* why;
  TEntryTexts texts;
  int n;
  double norm;                                        // ‖f‖²
  std::function<double(const TRunResults&)> carried;  // Σ_{k<n} c_k²‖φ_k‖² in closed form
  double tolerance;                                   // on the carried part
};

using testing_support::PrintTo;

class ParsevalTest : public ::testing::TestWithParam<ParsevalCase> {};

TEST_P(ParsevalTest, MatchesClosedForms) {
  const ParsevalCase& c = GetParam();
  const TRunResults r = RunSeries(c.texts, c.n, 4000);
  const TSeriesTerms& terms = *SeriesTerms(r);
  TMathFunction formula;
  ASSERT_EQ(formula.Parse(c.texts.FuncEdit), prOk);
  const auto f = [&formula](double x) -> Extended { return formula.Evaluate(x, 0, 0); };
  EXPECT_NEAR(WeightedNormSquared(f, terms), c.norm, 1e-9 * c.norm);
  EXPECT_NEAR(CarriedNormSquared(terms, r.Coefficients, c.n), c.carried(r), c.tolerance);
  // The gap is the squared L² error, here against the grid's own quadrature of |S − f|².
  const double gap = c.norm - CarriedNormSquared(terms, r.Coefficients, c.n);
  const double l2 = ConvergenceCurve(r, terms, TWorkerPool(1)).L2Error.back();
  EXPECT_NEAR(l2 * l2, gap, 2e-3 * c.norm + 1e-9);
}

double OddSineSquares(const TRunResults& r) {
  // f = 1: c_k = 4/(kπ) at odd k, ‖sin kπx‖² = 1/2
  double sum = 0;
  for (std::size_t k = 1; k < r.Coefficients.size(); k += 2) sum += 8 / (M_PI * M_PI * k * k);
  return sum;
}

double BesselSquares(const TRunResults& r) {
  // f = 1, ν = 0, L = 2: c_k = 2/(z_k·J_1(z_k)), ‖φ_k‖² = 2·J_1(z_k)²: c_k²‖φ_k‖² = 8/z_k²
  double sum = 0;
  for (const double z : r.Roots) sum += 8 / (z * z);
  return sum;
}

TEntryTexts Cheb(const char* f, bool first) {
  TEntryTexts t = SeriesTexts(f, kChebyshevBasis);
  t.FirstKind = first;
  return t;
}

TEntryTexts LongBessel() {
  TEntryTexts t = SeriesTexts("1", kBesselBasis, "1", "0", "0");
  t.LabeledEdit3 = "2";
  return t;
}

INSTANTIATE_TEST_SUITE_P(
    Bases, ParsevalTest,
    ::testing::Values(ParsevalCase{"sines of f = 1", SeriesTexts("1", kTrigonometricBasis), 60, 1,
                                   OddSineSquares, 1e-6},
                      ParsevalCase{"Legendre x² is two terms", SeriesTexts("x^2", kLegendreBasis),
                                   5, 0.4, [](const TRunResults&) { return 0.4; }, 1e-12},
                      ParsevalCase{"Chebyshev T of x", Cheb("x", true), 5, M_PI / 2,
                                   [](const TRunResults&) { return M_PI / 2; }, 1e-12},
                      ParsevalCase{"Chebyshev U of x", Cheb("x", false), 5, M_PI / 8,
                                   [](const TRunResults&) { return M_PI / 8; }, 1e-12},
                      ParsevalCase{"Fourier–Bessel of 1 on [0, 2]", LongBessel(), 30, 2,
                                   BesselSquares, 1e-6}));

}  // namespace
}  // namespace orvelta
