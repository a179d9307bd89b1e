// The convergence pass, the decay fits and the diagnosis they lead to, on runs of f with a
// known smoothness in each basis.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "core/Language.h"
#include "experiment/Convergence.h"
#include "experiment/ConvergenceDiagnosis.h"
#include "experiment/ConvergencePass.h"
#include "experiment/DecayFit.h"
#include "experiment/DisplayCurve.h"
#include "experiment/PartialSums.h"
#include "experiment/WorkerPool.h"
#include "support/CaseNames.h"
#include "support/RunSupport.h"

namespace orvelta {
namespace {

using testing_support::RunSeries;
using testing_support::SeriesTexts;

struct DiagnosisCase {
  const char* why;
  TEntryTexts texts;
  int n, m;
  TDecayKind kind;
  double rate;       // the normalised exponent p, or ρ
  double tolerance;  // on the rate
  const char* says;  // a part of the diagnosis line
};

using testing_support::PrintTo;

TEntryTexts Chebyshev(const char* f, bool first = true) {
  TEntryTexts t = SeriesTexts(f, kChebyshevBasis);
  t.FirstKind = first;
  return t;
}

// Runge's function 1/(1 + 25x²) has poles at ±i/5; the ellipse through them has
// ρ = 1/5 + √(1/25 + 1) = (1 + √26)/5.
const double kRungeRho = (1 + std::sqrt(26.0)) / 5;

// The exponents come from the local behaviour of f: a jump gives a_k ~ k^−1, |x|^α inside the
// interval a_k ~ k^−(1+α) (a kink α = 1, a cusp α = ½, |x|³ α = 3); a_k = |c_k|·‖φ_k‖. The
// tolerance on an exponent is what the pre-asymptotic terms leave at these N: the fit only has
// to fall on the right half-step.
class DiagnosisTest : public ::testing::TestWithParam<DiagnosisCase> {};

TEST_P(DiagnosisTest, NamesTheSmoothness) {
  const DiagnosisCase& c = GetParam();
  const TRunResults r = RunSeries(c.texts, c.n, c.m);
  const TConvergence conv = AnalyseConvergence(r);
  EXPECT_EQ(conv.Coefficients.Kind, c.kind) << conv.Diagnosis;
  EXPECT_NEAR(conv.Coefficients.Rate, c.rate, c.tolerance) << conv.Diagnosis;
  EXPECT_NE(conv.Diagnosis.find(c.says), std::string::npos) << conv.Diagnosis;
}

const char* kJump =
    "у f скачок (или f не удовлетворяет граничному условию) — в равномерной норме "
    "ряд не сходится (явление Гиббса), в L² погрешность ~ n^−1/2";

INSTANTIATE_TEST_SUITE_P(
    Bases, DiagnosisTest,
    ::testing::Values(
        DiagnosisCase{"sine series of a step", SeriesTexts("Hev(x-0.5)", kTrigonometricBasis), 200,
                      2000, TDecayKind::Algebraic, 1, 0.15, kJump},
        DiagnosisCase{"sine series of f = 1 breaks y(0) = 0", SeriesTexts("1", kTrigonometricBasis),
                      200, 2000, TDecayKind::Algebraic, 1, 0.15, "|c_k| ~ k^−1: у f скачок"},
        DiagnosisCase{"sine series of a tent: a kink",
                      SeriesTexts("0.5-Abs(x-0.5)", kTrigonometricBasis), 200, 2000,
                      TDecayKind::Algebraic, 2, 0.2, "|c_k| ~ k^−2: излом"},
        DiagnosisCase{"sine series of a square-root cusp",
                      SeriesTexts("Sqrt(Abs(x-0.5))-Sqrt(0.5)", kTrigonometricBasis), 200, 2000,
                      TDecayKind::Algebraic, 1.5, 0.2, "|c_k| ~ k^−3/2"},
        DiagnosisCase{"Poisson kernel: c_k = 2^−k exactly",
                      SeriesTexts("0.5*Sin(pi*x)/(1.25-Cos(pi*x))", kTrigonometricBasis), 20, 500,
                      TDecayKind::Geometric, 2, 0.05, "геометрическое убывание ρ^−k, ρ ≈ 2,0"},
        DiagnosisCase{"Chebyshev: sign jump", Chebyshev("Sgn(x)"), 200, 2000, TDecayKind::Algebraic,
                      1, 0.15, kJump},
        DiagnosisCase{"Chebyshev: |x|", Chebyshev("Abs(x)"), 200, 2000, TDecayKind::Algebraic, 2,
                      0.2, "излом"},
        DiagnosisCase{"Chebyshev: √|x|", Chebyshev("Sqrt(Abs(x))"), 200, 2000,
                      TDecayKind::Algebraic, 1.5, 0.2, "|c_k| ~ k^−3/2"},
        DiagnosisCase{"Chebyshev: |x|³ is C²", Chebyshev("Abs(x)^3"), 200, 2000,
                      TDecayKind::Algebraic, 4, 0.25, "f ∈ C^2"},
        DiagnosisCase{"Chebyshev: Runge's function", Chebyshev("1/(1+25*x^2)"), 100, 2000,
                      TDecayKind::Geometric, kRungeRho, 0.03, "f аналитична в эллипсе"},
        DiagnosisCase{"Chebyshev U: |x|", Chebyshev("Abs(x)", false), 200, 2000,
                      TDecayKind::Algebraic, 2, 0.2, "излом"},
        DiagnosisCase{"Legendre: step; raw |c_k| ~ k^−1/2", SeriesTexts("Hev(x)", kLegendreBasis),
                      200, 2000, TDecayKind::Algebraic, 1, 0.15,
                      "|c_k| ~ k^−1/2 (c_k·‖φ_k‖ ~ k^−1)"},
        DiagnosisCase{"Legendre: |x|", SeriesTexts("Abs(x)", kLegendreBasis), 200, 2000,
                      TDecayKind::Algebraic, 2, 0.2, "излом"},
        DiagnosisCase{"Legendre: Runge's function", SeriesTexts("1/(1+25*x^2)", kLegendreBasis),
                      100, 2000, TDecayKind::Geometric, kRungeRho, 0.04, "эллипсе"},
        DiagnosisCase{"Fourier–Bessel J_0: a step",
                      SeriesTexts("Hev(x-0.5)", kBesselBasis, "1", "0", "0"), 100, 2000,
                      TDecayKind::Algebraic, 1, 0.15, "скачок"},
        DiagnosisCase{"Fourier–Bessel J_0: f = 1 breaks y(L) = 0",
                      SeriesTexts("1", kBesselBasis, "1", "0", "0"), 100, 2000,
                      TDecayKind::Algebraic, 1, 0.15, "скачок"},
        DiagnosisCase{
            "Fourier–Bessel J_0: a tent away from both ends",
            SeriesTexts("(0.25-Abs(x-0.5))*Hev(0.25-Abs(x-0.5))", kBesselBasis, "1", "0", "0"), 100,
            2000, TDecayKind::Algebraic, 2, 0.25, "излом"}));

// Zero or too few coefficients: the line says what can be said, no more.
TEST(DiagnosisTest, FewOrZeroCoefficientsClaimNoLaw) {
  // N = 1 in sines is the k = 0 term alone, which is 0: f is not 0 for all that.
  const TConvergence zero = AnalyseConvergence(RunSeries(SeriesTexts("Sin(pi*x)", 0), 1, 10));
  EXPECT_EQ(zero.Diagnosis, "все коэффициенты равны нулю: f ортогональна первым 1 функциям базиса");
  // Three nonzero coefficients of 1/(2 − x) are all a run with N = 3 has: no finite sum.
  const TConvergence few =
      AnalyseConvergence(RunSeries(SeriesTexts("1/(2-x)", kChebyshevBasis), 3, 10));
  EXPECT_EQ(few.LastNonzero, 2);
  EXPECT_EQ(few.Diagnosis,
            "членов ряда слишком мало, чтобы судить об убывании коэффициентов: увеличьте N");
}

TEST(DiagnosisTest, FiniteSumIsExactFromItsLastTerm) {
  const TRunResults r = RunSeries(Chebyshev("x^3-x"), 30, 200);
  const TConvergence conv = AnalyseConvergence(r);
  EXPECT_EQ(conv.LastNonzero, 3);
  EXPECT_EQ(conv.Coefficients.Kind, TDecayKind::None);
  EXPECT_NE(conv.Diagnosis.find("ряд точен с n = 4"), std::string::npos) << conv.Diagnosis;
}

// The window hands each fixed fragment to its translator; the numbers go into the translated
// text's own places.
TEST(DiagnosisTest, FragmentsGoThroughTheTranslator) {
  TDecayFit fit;
  fit.Kind = TDecayKind::Geometric;
  fit.Rate = 1.8;
  TSeriesBasis chebyshev;
  chebyshev.Basis = kChebyshevBasis;
  const auto english = [](const char* fragment) -> std::string {
    const std::string text = fragment;
    if (text.rfind("геометрическое", 0) == 0) return "geometric decay rho^-k, rho = %1: ";
    if (text.rfind("f аналитична в эллипсе", 0) == 0) return "analytic in an ellipse";
    return text;
  };
  EXPECT_EQ(DiagnosisText(fit, fit, 40, 60, chebyshev, {english, ','}),
            "geometric decay rho^-k, rho = 1,80: analytic in an ellipse; погрешность ~ ρ^−n");
  EXPECT_EQ(DiagnosisText(fit, fit, 40, 60, chebyshev),
            "геометрическое убывание ρ^−k, ρ ≈ 1,80: f аналитична в эллипсе с фокусами ±1 и суммой "
            "полуосей ρ; погрешность ~ ρ^−n");
}

// The command line's diagnosis follows the message language: the catalogue's English with a
// decimal point, or the program's Russian with a comma, in each number the text holds.
struct LanguageCase {
  const char* why;
  TLanguage language;
  int basis;
  TDecayKind kind;
  double rate;
  const char* says;
};

class DiagnosisLanguageTest : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void TearDown() override { SetMessageLanguage(TLanguage::Russian); }
};

TEST_P(DiagnosisLanguageTest, FollowsTheMessageLanguage) {
  const LanguageCase& c = GetParam();
  TDecayFit fit;
  fit.Kind = c.kind;
  fit.Rate = c.rate;
  fit.Exponent = c.rate;
  TSeriesBasis basis;
  basis.Basis = c.basis;
  basis.Len = 1;
  SetMessageLanguage(c.language);
  EXPECT_EQ(DiagnosisText(fit, fit, 40, 60, basis, MessageDiagnosisLanguage()), c.says);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DiagnosisLanguageTest,
    ::testing::Values(
        LanguageCase{
            "English ellipse", TLanguage::English, kChebyshevBasis, TDecayKind::Geometric, 1.8,
            "geometric decay ρ^−k, ρ ≈ 1.80: f is analytic in the ellipse with foci ±1 and "
            "semi-axis sum ρ; the error ~ ρ^−n"},
        LanguageCase{"English strip: both numbers with a point", TLanguage::English,
                     kTrigonometricBasis, TDecayKind::Geometric, 1.8,
                     "geometric decay ρ^−k, ρ ≈ 1.80: f (with its extension) is analytic in the "
                     "strip |Im x| < 0.19; the error ~ ρ^−n"},
        LanguageCase{"Russian strip: both numbers with a comma", TLanguage::Russian,
                     kTrigonometricBasis, TDecayKind::Geometric, 1.8,
                     "геометрическое убывание ρ^−k, ρ ≈ 1,80: f (с её продолжением) аналитична в "
                     "полосе |Im x| < 0,19; погрешность ~ ρ^−n"},
        LanguageCase{"English smoothness: the orders and laws in their places", TLanguage::English,
                     kTrigonometricBasis, TDecayKind::Algebraic, 3,
                     "|c_k| ~ k^−3: f ∈ C^1, a jump of the derivative of order 2 — the error in "
                     "the uniform norm ~ n^−2, in L² ~ n^−5/2"}));

// The curve at n must be what the partial sum of n terms gives: its figure E on the grid, and
// its L² error by the same weights.
struct CurveCase {
  const char* why;
  TEntryTexts texts;
};

class CurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveTest, EqualsSeparatePartialSums) {
  const TRunResults r = RunSeries(GetParam().texts, 40, 300);
  const std::shared_ptr<const TSeriesTerms> terms = SeriesTerms(r);
  ASSERT_NE(terms, nullptr);
  const TConvergenceCurve curve = ConvergenceCurve(r, *terms, TWorkerPool(4));
  const TConvergenceCurve alone = ConvergenceCurve(r, *terms, TWorkerPool(1));
  EXPECT_EQ(curve.L2Error, alone.L2Error) << "the workers' number changed the rounding";
  EXPECT_EQ(curve.MaxError, alone.MaxError);
  const std::vector<double> weights = GridWeights(r.Grid, WeightKind(r.Basis));
  for (std::size_t n : {1u, 2u, 7u, 20u, 40u}) {
    std::vector<double> sums(r.Grid.size());
    PartialSums(r, n, sums);
    const double e = DeviationFigure(r.FValues, sums);
    EXPECT_NEAR(curve.MaxError[n - 1], e, 1e-12 * (1 + e)) << "n = " << n;
    Extended square = 0;
    for (std::size_t j = 0; j < sums.size(); ++j)
      square += weights[j] * (Extended(sums[j]) - r.FValues[j]) * (sums[j] - r.FValues[j]);
    EXPECT_NEAR(curve.L2Error[n - 1], std::sqrt(static_cast<double>(square)), 1e-12) << "n = " << n;
  }
  EXPECT_EQ(curve.MaxError.back(), r.Deviation) << "n = N is the run's own figure";
}

// A play steps S_n on the display grid term by term; at every n reached it must draw what a
// fresh sum of n terms draws: the same bits as the point-by-point sums the view uses, and
// within a few ulps of Σ|c_k|·max|φ_k| of the grid's own way (the closed cases' transform).
TEST_P(CurveTest, PlayFramesEqualFreshSums) {
  const TRunResults r = RunSeries(GetParam().texts, 300, 300);
  const std::shared_ptr<const TSeriesTerms> terms = SeriesTerms(r);
  ASSERT_NE(terms, nullptr);
  const TWorkerPool pool(4);
  const TInterval in = terms->Interval();
  std::vector<double> x(801), played(x.size(), 0.0), term(x.size());
  std::vector<double> grid(r.Grid.size(), 0.0), gridFresh(grid.size());
  UniformGrid(in.A, in.B, x);
  double bound = 0;  // Σ_k max_j |c_k·φ_k(x_j)|
  std::size_t n = 0;
  // Past 128 terms, where the closed cases take their rotation afresh.
  for (std::size_t target : {2u, 7u, 40u, 129u, 300u}) {
    for (; n < target; ++n) {
      AddTerm(*terms, n, r.Coefficients[n], x, played, term, pool);
      StepGridSums(r, *terms, n + 1, grid, pool, 0);  // by the term whatever the size
      double largest = 0;
      for (const double t : term) largest = std::max(largest, std::fabs(t));
      bound += largest;
    }
    const std::span<const Extended> c(r.Coefficients.data(), n);
    std::vector<double> fresh(x.size()), onGrid(x.size()), points(x.size());
    SumSeries(*terms, c, x, fresh, pool);
    SumOnGrid(*terms, c, in.A, in.B, points, onGrid, pool);
    ASSERT_EQ(points, x);
    const double tolerance = 16 * std::numeric_limits<double>::epsilon() * bound;
    for (std::size_t j = 0; j < x.size(); ++j) {
      ASSERT_EQ(played[j], fresh[j]) << "n = " << n << ", j = " << j;
      ASSERT_NEAR(played[j], onGrid[j], tolerance) << "n = " << n << ", j = " << j;
    }
    PartialSums(r, n, gridFresh, pool);
    for (std::size_t j = 0; j < grid.size(); ++j)
      ASSERT_NEAR(grid[j], gridFresh[j], tolerance) << "the run's grid, n = " << n << ", j = " << j;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bases, CurveTest,
    ::testing::Values(CurveCase{"sines", SeriesTexts("Hev(x-0.5)", kTrigonometricBasis)},
                      CurveCase{"Robin general case",
                                SeriesTexts("x*(1-x)", kTrigonometricBasis, "1", "1", "1", "1")},
                      CurveCase{"cosines",
                                SeriesTexts("x", kTrigonometricBasis, "0", "1", "0", "1")},
                      CurveCase{"Legendre", SeriesTexts("Abs(x)", kLegendreBasis)},
                      CurveCase{"Chebyshev T", Chebyshev("Exp(x)*Hev(x)")},
                      CurveCase{"Chebyshev U", Chebyshev("Abs(x)", false)},
                      CurveCase{"Bessel, order 0.7", SeriesTexts("x*(1-x)", kBesselBasis)}));

// Product integration is exact for f linear between the points, also against the weights that
// are infinite at ±1.
struct WeightCase {
  const char* why;
  TWeightKind kind;
  double a, b;
  double integral;  // ∫_a^b w·(2 + 3x)
};

class GridWeightsTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(GridWeightsTest, IntegrateLinesExactly) {
  const WeightCase& c = GetParam();
  std::vector<double> x;
  for (int j = 0; j <= 37; ++j) x.push_back(c.a + (c.b - c.a) * j / 37);
  const std::vector<double> w = GridWeights(x, c.kind);
  double sum = 0;
  for (std::size_t j = 0; j < x.size(); ++j) sum += w[j] * (2 + 3 * x[j]);
  EXPECT_NEAR(sum, c.integral, 1e-13) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Weights, GridWeightsTest,
    ::testing::Values(WeightCase{"trapezoid", TWeightKind::Unit, 0, 2, 4 + 6},
                      WeightCase{"x on [0, 1]", TWeightKind::Radial, 0, 1, 1 + 1},
                      WeightCase{"1/√(1 − x²)", TWeightKind::ChebyshevFirst, -1, 1, 2 * M_PI},
                      WeightCase{"√(1 − x²)", TWeightKind::ChebyshevSecond, -1, 1, M_PI}));

// The product-integration weight names the function the terms are orthogonal under.
TEST_P(CurveTest, WeightKindIsTheTermsOwnWeight) {
  const TRunResults r = RunSeries(GetParam().texts, 5, 10);
  const std::shared_ptr<const TSeriesTerms> terms = SeriesTerms(r);
  ASSERT_NE(terms, nullptr);
  for (const double x : {0.1, 0.3, 0.7, 0.95}) {
    const double w = [&] {
      switch (WeightKind(r.Basis)) {
        case TWeightKind::Unit:
          return 1.0;
        case TWeightKind::Radial:
          return x;
        case TWeightKind::ChebyshevFirst:
          return 1 / std::sqrt(1 - x * x);
        case TWeightKind::ChebyshevSecond:
          return std::sqrt(1 - x * x);
      }
      return 0.0;
    }();
    EXPECT_NEAR(static_cast<double>(terms->Weight(x)), w, 1e-15) << "x = " << x;
  }
}

// The fit on sequences with a known law, including the zeros and the period-4 pattern of the
// sine series of a step.
TEST(DecayFitTest, FindsTheLawOfKnownSequences) {
  std::vector<double> power, geometric, step;
  for (int k = 1; k <= 400; ++k) {
    power.push_back(3.0 / (double(k) * k));
    geometric.push_back(std::pow(1.5, -k));
    step.push_back(std::fabs(std::cos(k * M_PI / 2) - std::cos(k * M_PI)) * 2 / (k * M_PI));
  }
  const TDecayFit p = FitDecay(power, 1), g = FitDecay(geometric, 1), s = FitDecay(step, 1);
  EXPECT_EQ(p.Kind, TDecayKind::Algebraic);
  EXPECT_NEAR(p.Rate, 2, 1e-9);
  EXPECT_EQ(g.Kind, TDecayKind::Geometric);
  EXPECT_NEAR(g.Rate, 1.5, 1e-9);
  EXPECT_EQ(s.Kind, TDecayKind::Algebraic);
  EXPECT_NEAR(s.Rate, 1, 0.05);
  EXPECT_EQ(FitDecay(std::vector<double>{1, 0.5, 0, 0, 0}, 1).Kind, TDecayKind::None);
}

}  // namespace
}  // namespace orvelta
