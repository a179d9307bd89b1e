// Whole runs against closed forms. Coefficients are true to about 1e-12·max|f|, but formula
// literals are single-precision numbers (about 6e-8 relative): an f built from a literal such
// as a zero of J_ν is itself only that close to the basis function it names, which bounds how
// close its coefficients can come to (0, 1, 0, …).
#include <gtest/gtest.h>

#include <boost/math/special_functions/bessel.hpp>
#include <boost/math/special_functions/bessel_prime.hpp>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "expr/DegreeError.h"
#include "support/RunSupport.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

constexpr double kPi = std::numbers::pi;
// What a single-precision literal inside f leaves of a coefficient that should vanish.
constexpr double kTrigTolerance = 5e-6;
constexpr double kBesselTolerance = 5e-6;
// For an f without literals the coefficients are true to the target, 1e-12·max|f|.
constexpr double kExactTolerance = 1e-12;

// A literal for a formula: fixed notation, since the formula language has no signed exponents.
std::string Literal(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.9f", value);
  return buffer;
}

// The first root of g above lo, by a scan for a sign change and bisection.
double FirstRoot(const std::function<double(double)>& g, double lo, double step) {
  double a = lo, ga = g(a);
  double b = a + step;
  while (std::signbit(g(b)) == std::signbit(ga)) {
    a = b;
    ga = g(a);
    b += step;
  }
  for (int i = 0; i < 200 && b - a > 1e-15 * b; ++i) {
    const double m = (a + b) / 2;
    if (std::signbit(g(m)) == std::signbit(ga)) {
      a = m;
    } else {
      b = m;
    }
  }
  return (a + b) / 2;
}

TRunResults RunPage(const TEntryTexts& texts) {
  TExperiment page;
  TRunOutcome outcome = page.Calculate(texts);
  EXPECT_TRUE(outcome.Check.Ok) << outcome.Check.Message;
  EXPECT_EQ(outcome.Results.has_value(), outcome.Check.Ok);
  return outcome.Results ? std::move(*outcome.Results) : TRunResults{};
}

// Every coefficient equals the expected one (missing entries are 0), within tol where it is
// nonzero and within zeroTol where it should vanish.
void ExpectCoefficients(const TRunResults& r, const std::vector<double>& expected, double tol,
                        std::size_t n, double zeroTol = 0) {
  if (zeroTol == 0) zeroTol = tol;
  ASSERT_EQ(r.Coefficients.size(), n);
  for (std::size_t k = 0; k < n; ++k) {
    const double want = k < expected.size() ? expected[k] : 0.0;
    EXPECT_NEAR(static_cast<double>(r.Coefficients[k]), want, want != 0 ? tol : zeroTol)
        << "c_" << k;
  }
}

using testing_support::BesselTexts;
using testing_support::TrigTexts;

TEST(TrigonometricRun, InitialInputsReproduceTheSine) {
  const TRunResults r = RunPage(TEntryTexts{});
  ExpectCoefficients(r, {0.0, 1.0}, kExactTolerance, 10);
  EXPECT_EQ(r.Coefficients[0], 0.0L) << "the k = 0 sine vanishes and is not computed";
  ASSERT_EQ(r.Grid.size(), 101u);
  EXPECT_EQ(r.Grid.front(), 0.0);
  EXPECT_EQ(r.Grid.back(), 1.0);
  EXPECT_LT(r.Deviation, kExactTolerance);
  EXPECT_NEAR(r.CoefficientSum, 1.0, kExactTolerance);
  EXPECT_TRUE(r.Roots.empty()) << "closed-form cases use no roots";
}

TEST(TrigonometricRun, SingleDirichletTermGivesZeroSums) {
  TEntryTexts t;
  t.CountEdit = "1";
  const TRunResults r = RunPage(t);
  for (double s : r.Sums) EXPECT_EQ(s, 0.0);
  EXPECT_EQ(r.CoefficientSum, 0.0);
}

TEST(TrigonometricRun, ParabolaInTheSineBasis) {
  const TRunResults r = RunPage(TrigTexts("x*(1-x)", "1", "0", "1", "0"));
  std::vector<double> expected(10, 0.0);
  for (int k = 1; k < 10; k += 2) expected[k] = 8.0 / (k * k * k * kPi * kPi * kPi);
  ExpectCoefficients(r, expected, kExactTolerance, 10);
}

TEST(TrigonometricRun, ConstantInTheCosineBasis) {
  const TRunResults r = RunPage(TrigTexts("1", "0", "1", "0", "1"));
  ExpectCoefficients(r, {1.0}, kExactTolerance, 10);
  EXPECT_LT(r.Deviation, kExactTolerance);
}

// The quarter-wave cases: f is the second basis function.
TEST(TrigonometricRun, QuarterWaveCases) {
  const std::string w = Literal(3 * kPi / 2);
  ExpectCoefficients(RunPage(TrigTexts("Sin(" + w + "*x)", "1", "0", "0", "1")), {0.0, 1.0},
                     kTrigTolerance, 10);
  ExpectCoefficients(RunPage(TrigTexts("Cos(" + w + "*x)", "0", "1", "1", "0")), {0.0, 1.0},
                     kTrigTolerance, 10);
}

// a1 = b1 = a2 = b2 = 1: the first eigenfunction is k·cos kx + sin kx ∝ sin(kx + arctan k),
// with k the first positive root of 2k·cos kL + (1 − k²)·sin kL = 0. For L = 2 that root lies
// below the pole of the characteristic function, where a search by index misses it.
class RobinRunTest : public ::testing::TestWithParam<double> {};

TEST_P(RobinRunTest, FirstEigenfunctionHasCoefficientOne) {
  const double len = GetParam();
  const double k = FirstRoot(
      [len](double q) { return 2 * q * std::cos(q * len) + (1 - q * q) * std::sin(q * len); }, 1e-3,
      1e-3);
  const std::string q = Literal(k);
  const TRunResults r =
      RunPage(TrigTexts("Sin(" + q + "*x+ArcTan(" + q + "))", "1", "1", "1", "1", Literal(len)));
  ExpectCoefficients(r, {1.0}, 1e-5, 10, kTrigTolerance);
  ASSERT_EQ(r.Roots.size(), 10u);
  EXPECT_NEAR(r.Roots[0], k * len, 1e-9) << "the smallest root comes first";
  EXPECT_LT(r.Deviation, kTrigTolerance);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RobinRunTest, ::testing::Values(1.0, 2.0));

// Mixed-sign coefficients with a non-positive eigenvalue: its eigenfunction leads the basis.
TEST(TrigonometricRun, ZeroEigenvalueContributesTheLinearFunction) {
  // y = b1 + a1·x = 1 + x meets y(0) − y'(0) = 0 and y(1) − 2·y'(1) = 0.
  const TRunResults r = RunPage(TrigTexts("1+x", "1", "1", "1", "-2"));
  ExpectCoefficients(r, {1.0}, 1e-5, 10, kTrigTolerance);
  ASSERT_FALSE(r.Eigenvalues.empty());
  EXPECT_EQ(r.Eigenvalues[0], 0.0);
  EXPECT_LT(r.Deviation, 1e-5);
}

TEST(TrigonometricRun, NegativeEigenvalueContributesTheExponential) {
  // −y(0) − y'(0) = 0 and y(1) + y'(1) = 0 hold for e^{−x} = b1·κ·cosh κx + a1·sinh κx, κ = 1.
  const TRunResults r = RunPage(TrigTexts("Exp(-x)", "-1", "1", "1", "1"));
  ExpectCoefficients(r, {1.0}, 1e-5, 10, kTrigTolerance);
  ASSERT_FALSE(r.Eigenvalues.empty());
  EXPECT_NEAR(r.Eigenvalues[0], -1.0, 1e-9);
  EXPECT_LT(r.Deviation, kTrigTolerance);
}

// Polynomials of degree below N are reproduced exactly by the Gauss-type coefficients.
struct PolynomialCase {
  const char* why;
  std::int32_t basis;
  bool firstKind;
  const char* formula;
  std::vector<double> coefficients;
};

void PrintTo(const PolynomialCase& c, std::ostream* os) {
  *os << c.formula << ": " << c.why;
}

class PolynomialRunTest : public ::testing::TestWithParam<PolynomialCase> {};

TEST_P(PolynomialRunTest, ReproducesThePolynomial) {
  const PolynomialCase& c = GetParam();
  TEntryTexts t = testing_support::PolynomialTexts(c.formula, c.basis, c.firstKind);
  t.CountEdit = "5";
  t.LenEdit = "7";  // read by no polynomial basis
  const TRunResults r = RunPage(t);
  ExpectCoefficients(r, c.coefficients, 1e-15, 5);
  ASSERT_EQ(r.Grid.size(), 101u);
  EXPECT_EQ(r.Grid.front(), -1.0);
  EXPECT_EQ(r.Grid.back(), 1.0);
  EXPECT_LT(r.Deviation, 1e-14) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Bases, PolynomialRunTest,
    ::testing::Values(
        PolynomialCase{
            "x³ = (2P₃ + 3P₁)/5", kLegendreBasis, true, "x^3-2*x", {0.0, 0.6 - 2.0, 0.0, 0.4}},
        PolynomialCase{"x⁴ = (8P₄ + 20P₂ + 7P₀)/35",
                       kLegendreBasis,
                       true,
                       "x^4",
                       {7.0 / 35, 0.0, 20.0 / 35, 0.0, 8.0 / 35}},
        PolynomialCase{
            "x³ = (3T₁ + T₃)/4", kChebyshevBasis, true, "x^3-2*x", {0.0, 0.75 - 2.0, 0.0, 0.25}},
        PolynomialCase{"x⁴ = (3T₀ + 4T₂ + T₄)/8",
                       kChebyshevBasis,
                       true,
                       "x^4",
                       {3.0 / 8, 0.0, 0.5, 0.0, 1.0 / 8}},
        PolynomialCase{"x² = (U₀ + U₂)/4, within the exactness of the U sums",
                       kChebyshevBasis,
                       false,
                       "x^2",
                       {0.25, 0.0, 0.25}},
        PolynomialCase{"x = U₁/2", kChebyshevBasis, false, "x", {0.0, 0.5}}));

TEST(PolynomialRun, TwoPointGrid) {
  TEntryTexts t;
  t.Basis = kLegendreBasis;
  t.GraphEdit = "1";
  const TRunResults r = RunPage(t);
  EXPECT_EQ(r.Grid, (std::vector<double>{-1.0, 1.0}));
  EXPECT_EQ(r.Sums.size(), 2u);
  EXPECT_EQ(r.FValues.size(), 2u);
}

// Bessel runs: f is the first eigenfunction J_ν(z₀·x/L) of the condition, so c ≈ (1, 0, …).
struct BesselCase {
  const char* why;
  const char* a;
  const char* b;
  double nu;
  double len;
};

void PrintTo(const BesselCase& c, std::ostream* os) {
  *os << c.why << " (order " << c.nu << ", L = " << c.len << ")";
}

// The first positive root of a·J_ν(z) + (b/L)·z·J'_ν(z), from Boost.
double BesselReferenceRoot(const BesselCase& c) {
  const double a = std::stod(c.a), b = std::stod(c.b);
  if (b == 0) return boost::math::cyl_bessel_j_zero(c.nu, 1);
  return FirstRoot(
      [&](double z) {
        return a * boost::math::cyl_bessel_j(c.nu, z) +
               b / c.len * z * boost::math::cyl_bessel_j_prime(c.nu, z);
      },
      1e-3, 1e-3);
}

class BesselRunTest : public ::testing::TestWithParam<BesselCase> {};

TEST_P(BesselRunTest, FirstEigenfunctionHasCoefficientOne) {
  const BesselCase& c = GetParam();
  const double z0 = BesselReferenceRoot(c);
  const TEntryTexts t = BesselTexts("BesselJ(" + Literal(c.nu) + "," + Literal(z0 / c.len) + "*x)",
                                    Literal(c.nu), c.a, c.b, Literal(c.len));
  const TRunResults r = RunPage(t);
  ExpectCoefficients(r, {1.0}, 1e-5, 10, kBesselTolerance);
  ASSERT_EQ(r.Roots.size(), 10u);
  EXPECT_NEAR(r.Roots[0], z0, 1e-9) << c.why;
  EXPECT_LT(r.Deviation, kBesselTolerance) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, BesselRunTest,
    ::testing::Values(BesselCase{"value condition", "1", "0", 0.5, 1.0},
                      BesselCase{"value condition, stretched", "1", "0", 0.5, 2.0},
                      BesselCase{"derivative condition", "0", "1", 1.0, 1.0},
                      BesselCase{"derivative condition, stretched", "0", "1", 1.0, 2.0},
                      BesselCase{"mixed condition", "1", "1", 0.5, 1.0},
                      BesselCase{"mixed condition, stretched", "1", "1", 0.5, 2.0},
                      BesselCase{"mixed condition, order zero", "2", "0.5", 0.0, 1.0}));

// y'(L) = 0 with ν = 0 has the eigenvalue 0: the constant leads the series.
TEST(BesselRun, DerivativeConditionOrderZeroKeepsTheMean) {
  TEntryTexts t = BesselTexts("1", "0", "0", "1");
  const TRunResults r = RunPage(t);
  ExpectCoefficients(r, {1.0}, kExactTolerance, 10);
  EXPECT_EQ(r.Roots[0], 0.0);
  EXPECT_NEAR(r.Roots[1], boost::math::cyl_bessel_j_zero(1.0, 1), 1e-9)
      << "then the positive zeros of J'₀ = −J₁";
  EXPECT_LT(r.Deviation, kBesselTolerance);

  // The second member is J₀(z₁x) for the first positive zero z₁ of J'₀.
  t.FuncEdit = "BesselJ(0," + Literal(boost::math::cyl_bessel_j_zero(1.0, 1)) + "*x)";
  ExpectCoefficients(RunPage(t), {0.0, 1.0}, 1e-5, 10, kBesselTolerance);
}

// a·L/b + ν = 0: the eigenvalue 0 belongs to x^ν.
TEST(BesselRun, MixedConditionWithZeroEigenvalueLeadsWithThePower) {
  const TRunResults r = RunPage(BesselTexts("Sqrt(x)", "0.5", "-0.5", "1"));
  ExpectCoefficients(r, {1.0}, 1e-5, 10, kBesselTolerance);
  EXPECT_EQ(r.Roots[0], 0.0);
  EXPECT_LT(r.Deviation, kBesselTolerance);
}

// A smooth f that meets the condition: max|S − f| falls as N grows, and the figure shown is
// the true one (from the exact coefficients, summed in long double) to three digits.
struct ConvergenceCase {
  const char* why;
  int n;
};

void PrintTo(const ConvergenceCase& c, std::ostream* os) {
  *os << c.why << ", N = " << c.n;
}

class ConvergenceTest : public ::testing::TestWithParam<ConvergenceCase> {};

// Exact deviation of S_N from f on the grid x_j = j/M, given the terms c_k·e_k(x).
template <class Term, class F>
long double TrueDeviation(int n, int m, Term term, F f) {
  long double worst = 0;
  for (int j = 0; j <= m; ++j) {
    const long double x = static_cast<long double>(j) / m;
    long double s = 0;
    for (int k = 0; k < n; ++k) s += term(k, x);
    worst = std::fmax(worst, std::fabs(s - f(x)));
  }
  return worst;
}

// 1 − x² = Σ 8·J₀(z_k x)/(z_k³·J₁(z_k)) over the zeros z_k of J₀.
TEST_P(ConvergenceTest, BesselSeriesOfTheParabola) {
  const int n = GetParam().n;
  TEntryTexts t;
  t.Basis = kBesselBasis;
  t.LabeledEdit4 = "0";
  t.FuncEdit = "1-x^2";
  t.CountEdit = std::to_string(n);
  t.GraphEdit = "200";
  const TRunResults r = RunPage(t);
  std::vector<long double> z(n), c(n);
  for (int k = 0; k < n; ++k) {
    z[k] = boost::math::cyl_bessel_j_zero(0.0L, k + 1);
    c[k] = 8 / (z[k] * z[k] * z[k] * boost::math::cyl_bessel_j(1, z[k]));
    EXPECT_NEAR(static_cast<double>(r.Coefficients[k]), static_cast<double>(c[k]), 1e-12)
        << "c_" << k;
  }
  const long double e = TrueDeviation(
      n, 200, [&](int k, long double x) { return c[k] * boost::math::cyl_bessel_j(0, z[k] * x); },
      [](long double x) { return 1 - x * x; });
  EXPECT_NEAR(r.Deviation, static_cast<double>(e), 5e-4 * static_cast<double>(e));
}

// x(1 − x) = Σ 8·sin(kπx)/(kπ)³ over odd k.
TEST_P(ConvergenceTest, SineSeriesOfTheParabola) {
  const int n = GetParam().n;
  TEntryTexts t = TrigTexts("x*(1-x)", "1", "0", "1", "0");
  t.CountEdit = std::to_string(n);
  t.GraphEdit = "200";
  const TRunResults r = RunPage(t);
  auto c = [](int k) -> long double {
    const long double w = k * std::numbers::pi_v<long double>;
    return k % 2 == 1 ? 8 / (w * w * w) : 0;
  };
  for (int k = 0; k < n; ++k)
    EXPECT_NEAR(static_cast<double>(r.Coefficients[k]), static_cast<double>(c(k)), 1e-13)
        << "c_" << k;
  const long double e = TrueDeviation(
      n, 200,
      [&](int k, long double x) {
        return c(k) * std::sin(k * std::numbers::pi_v<long double> * x);
      },
      [](long double x) { return x * (1 - x); });
  EXPECT_NEAR(r.Deviation, static_cast<double>(e), 5e-4 * static_cast<double>(e));
}

INSTANTIATE_TEST_SUITE_P(Terms, ConvergenceTest,
                         ::testing::Values(ConvergenceCase{"few terms", 10},
                                           ConvergenceCase{"many terms", 200},
                                           ConvergenceCase{"the Bessel limit", 1000}));

// The deviation falls with N for both series above.
TEST(Convergence, DeviationFallsAsTermsGrow) {
  double previous[2] = {1e300, 1e300};
  for (const int n : {10, 50, 200}) {
    TEntryTexts bessel;
    bessel.Basis = kBesselBasis;
    bessel.LabeledEdit4 = "0";
    bessel.FuncEdit = "1-x^2";
    TEntryTexts sine = TrigTexts("x*(1-x)", "1", "0", "1", "0");
    int i = 0;
    for (TEntryTexts* t : {&bessel, &sine}) {
      t->CountEdit = std::to_string(n);
      const double e = RunPage(*t).Deviation;
      EXPECT_LT(e, previous[i] / 2) << t->FuncEdit << " at N = " << n;
      previous[i++] = e;
    }
  }
}

// A rough f has slowly falling coefficients, but never wild ones: Bessel's inequality
// Σ c_k²·‖e_k‖² ≤ ∫₀¹ x·f² dx holds, and with N = 200 the sum comes within a few per cent of the
// integral (Parseval), which a coefficient off by orders of magnitude would break either way.
struct RoughCase {
  const char* formula;
  double nu;
  double integral;  // ∫₀¹ x·f(x)² dx
};

void PrintTo(const RoughCase& c, std::ostream* os) {
  *os << c.formula << ", order " << c.nu;
}

class RoughBesselTest : public ::testing::TestWithParam<RoughCase> {};

TEST_P(RoughBesselTest, CoefficientsKeepBesselsInequality) {
  const RoughCase& c = GetParam();
  TEntryTexts t;
  t.Basis = kBesselBasis;
  t.LabeledEdit4 = Literal(c.nu);
  t.FuncEdit = c.formula;
  t.CountEdit = "200";
  const TRunResults r = RunPage(t);
  long double energy = 0;
  for (std::size_t k = 0; k < r.Coefficients.size(); ++k) {
    const long double j = boost::math::cyl_bessel_j(c.nu + 1, static_cast<long double>(r.Roots[k]));
    energy += r.Coefficients[k] * r.Coefficients[k] * j * j / 2;
  }
  EXPECT_LE(energy, c.integral * (1 + 1e-12));
  EXPECT_GE(energy, 0.97 * c.integral);
}

INSTANTIATE_TEST_SUITE_P(
    Functions, RoughBesselTest,
    ::testing::Values(RoughCase{"Hev(x-0.3)", 0.7,
                                (1 - 0.30000001192092896 * 0.30000001192092896) / 2},
                      RoughCase{"Abs(Sin(50*x))", 0.0,
                                0.25 - (std::sin(100.0) / 100 + (std::cos(100.0) - 1) / 1e4) / 2},
                      RoughCase{"Abs(Sin(50*x))", 3.0,
                                0.25 - (std::sin(100.0) / 100 + (std::cos(100.0) - 1) / 1e4) / 2}));

// Faults and the degree error leave through the run, with their kind.
TEST(RunFailures, FaultsPropagateWithTheirKind) {
  TExperiment page;
  TEntryTexts t;
  t.FuncEdit = "1/x";
  EXPECT_FAULT(MathFault::DivisionByZero, page.Calculate(t));
  t.FuncEdit = "Sqrt(x-2)";
  EXPECT_FAULT(MathFault::InvalidOperation, page.Calculate(t));
}

TEST(RunFailures, DegreeErrorEndsTheRun) {
  TExperiment page;
  TEntryTexts t;
  t.FuncEdit = "LegendreP(1.5,x)";
  EXPECT_THROW(page.Calculate(t), DegreeError);
}

TEST(RunFailures, FailedValidationYieldsNoResults) {
  TExperiment page;
  TEntryTexts t;
  t.CountEdit = "0";
  const TRunOutcome outcome = page.Calculate(t);
  EXPECT_FALSE(outcome.Check.Ok);
  EXPECT_FALSE(outcome.Results.has_value());
}

TEST(RunFigures, ExactSumsGiveZeroDeviation) {
  TEntryTexts t;
  t.FuncEdit = "0*x";
  const TRunResults r = RunPage(t);
  EXPECT_EQ(r.Deviation, 0.0);
  EXPECT_EQ(r.CoefficientSum, 0.0);
}

TEST(RunFigures, DeviationIsTheLargestGapOnTheGrid) {
  // Two Legendre terms of x²: c = (1/3, 0), so S ≡ 1/3 and the largest gap is 2/3 at both
  // ends; the first of them is kept.
  TEntryTexts t;
  t.Basis = kLegendreBasis;
  t.CountEdit = "2";
  t.FuncEdit = "x^2";
  const TRunResults r = RunPage(t);
  EXPECT_NEAR(static_cast<double>(r.Coefficients[0]), 1.0 / 3, 1e-15);
  EXPECT_NEAR(r.Deviation, 2.0 / 3, 1e-15);
  EXPECT_NEAR(r.CoefficientSum, 1.0 / 9, 1e-15);
}

}  // namespace
}  // namespace orvelta
