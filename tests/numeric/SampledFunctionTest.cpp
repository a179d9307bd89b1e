// The sampled representation of f and the integrals taken from it: spherical Bessel values
// against Boost, sine moments exact for a polynomial at every frequency, graded pieces for an
// x^s weight, and the sampling's work on rough f and its budget.
#include <gtest/gtest.h>

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/special_functions/bessel.hpp>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

#include "numeric/PanelIntegrals.h"
#include "numeric/SampledFunction.h"
#include "support/CaseNames.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

using testing_support::Close;
constexpr Extended kPiL = std::numbers::pi_v<Extended>;

// f(x) at every point asked, counting the calls.
template <class F>
TBatchSampler Counting(F f, std::int64_t& calls) {
  return [f, &calls](const double* x, Extended* fx, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) fx[i] = f(x[i]);
    calls += static_cast<std::int64_t>(n);
  };
}

TSampledFunction Sample(Extended (*f)(double), double a = 0, double b = 1) {
  std::int64_t calls = 0;
  return SampleAdaptively(a, b, Counting(f, calls), 1e-14);
}

// Each θ takes another branch: the series, Miller's recurrence below and near θ = 16, the
// upward recurrence from there, and near zeros of j_0 where j_1 normalises.
class SphericalBesselTest : public ::testing::TestWithParam<double> {};

TEST_P(SphericalBesselTest, MatchesBoost) {
  const double theta = GetParam();
  Extended j[panel::kSamples];
  SphericalBesselJ(theta, panel::kSamples, j);
  for (unsigned k = 0; k < panel::kSamples; ++k) {
    const Extended want = boost::math::sph_bessel(k, static_cast<Extended>(theta));
    // relative where the value is of order one, absolute (1e-18) where it is tiny
    EXPECT_TRUE(Close(j[k], want, 2e-17L * std::fmax(1.0L, std::fabs(want)) + 1e-18L))
        << "j_" << k << "(" << theta << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Arguments, SphericalBesselTest,
                         ::testing::Values(0.0, 1e-9, 0.5, 3.14159265358979, 9.42477796076938,
                                           15.99, 16.0, 40.0, 1e4));

// ∫₀¹ x⁵·sin(ωx + φ) dx in closed form: the antiderivative by parts, Σ x^{5−m}·5!/(5−m)! terms.
Extended PolynomialSineMoment(Extended omega, Extended phi) {
  std::complex<Extended> sum = 0;
  const std::complex<Extended> iw(0, omega);
  // ∫ x^n e^{iωx} = e^{iωx}·Σ_m (−1)^m n!/(n−m)!·x^{n−m}/(iω)^{m+1}
  auto antiderivative = [&](Extended x) {
    std::complex<Extended> s = 0, factor = 1.0L / iw;
    Extended falling = 1;
    for (int m = 0; m <= 5; ++m) {
      s += (m % 2 ? -1.0L : 1.0L) * falling * std::pow(x, 5 - m) * factor;
      falling *= 5 - m;
      factor /= iw;
    }
    return std::exp(iw * x) * s;
  };
  sum = (antiderivative(1) - antiderivative(0)) * std::exp(std::complex<Extended>(0, phi));
  return sum.imag();
}

struct MomentCase {
  double omega;
  double phi;
};

void PrintTo(const MomentCase& c, std::ostream* os) {
  *os << "omega " << c.omega << ", phi " << c.phi;
}

class SineMomentTest : public ::testing::TestWithParam<MomentCase> {};

TEST_P(SineMomentTest, ExactForAPolynomialAtEveryFrequency) {
  const MomentCase& c = GetParam();
  const TSampledFunction f = Sample([](double x) -> Extended { return std::pow(Extended(x), 5); });
  ASSERT_EQ(f.panels.size(), 1u) << "a quintic is resolved by one panel";
  EXPECT_TRUE(Close(SineIntegral(f, c.omega, c.phi), PolynomialSineMoment(c.omega, c.phi), 1e-16L))
      << "exact to the rounding of double samples";
}

INSTANTIATE_TEST_SUITE_P(Frequencies, SineMomentTest,
                         ::testing::Values(MomentCase{0.5, 0.0},
                                           MomentCase{10.0, 1.5707963267948966},
                                           MomentCase{31.0, 0.3}, MomentCase{1000.0, 0.0},
                                           MomentCase{31415.9, -0.7}));

TEST(SineMoment, ZeroFrequencyIsThePlainIntegral) {
  const TSampledFunction f = Sample([](double x) -> Extended { return std::exp(Extended(x)); });
  EXPECT_TRUE(Close(SineIntegral(f, 0, kPiL / 2), std::expm1(1.0L), 1e-16L));
}

// An x^1.7 weight (J_0.7 near 0 times x) is singular at 0; the graded pieces keep it exact.
TEST(WeightedIntegral, GradedPiecesIntegrateAFractionalPower) {
  const TSampledFunction f = Sample([](double) -> Extended { return 1; });
  auto weight = [](Extended x) { return std::pow(x, 1.7L); };
  EXPECT_TRUE(Close(WeightedIntegral(f, weight, 0, true), 1 / 2.7L, 1e-16L));
  EXPECT_FALSE(Close(WeightedIntegral(f, weight, 0, false), 1 / 2.7L, 1e-12L))
      << "without grading the rule would not see the singularity (the test would prove nothing)";
}

// ∫₀¹ e^x·J_0(cx)·x dx by pieces of the sampled e^x, against Boost's Gauss–Kronrod on pieces a
// half-wave long.
TEST(WeightedIntegral, OscillatoryBesselWeight) {
  const TSampledFunction f = Sample([](double x) -> Extended { return std::exp(Extended(x)); });
  for (const Extended c : {2.4048L, 100.0L, 3000.0L}) {
    auto weight = [c](Extended x) { return x * boost::math::cyl_bessel_j(0, c * x); };
    const int pieces = static_cast<int>(c / 3) + 1;
    Extended want = 0;
    for (int i = 0; i < pieces; ++i) {
      auto g = [&](Extended x) { return std::exp(x) * weight(x); };
      want += boost::math::quadrature::gauss_kronrod<Extended, 31>::integrate(
          g, Extended(i) / pieces, Extended(i + 1) / pieces, 0, 1e-19L);
    }
    EXPECT_TRUE(Close(WeightedIntegral(f, weight, c, false), want, 1e-17L)) << "c = " << c;
  }
}

// A jump or a kink costs a few dozen panels, each node once; a smooth f one panel.
struct RoughCase {
  const char* why;
  Extended (*f)(double);
  std::size_t maxPanels;
};

using testing_support::PrintTo;

class SamplingWorkTest : public ::testing::TestWithParam<RoughCase> {};

TEST_P(SamplingWorkTest, BisectsOnlyWhereFIsRough) {
  const RoughCase& c = GetParam();
  std::int64_t calls = 0;
  const TSampledFunction s = SampleAdaptively(0, 1, Counting(c.f, calls), 1e-14);
  EXPECT_LE(s.panels.size(), c.maxPanels);
  EXPECT_EQ(calls, s.evaluations) << "every node is evaluated once";
  Extended covered = 0;
  for (std::size_t i = 0; i < s.panels.size(); ++i) {
    if (i > 0) {
      EXPECT_EQ(s.panels[i].u, s.panels[i - 1].v) << "panels tile [a, b] in order";
    }
    covered += Extended(s.panels[i].v) - s.panels[i].u;
  }
  EXPECT_EQ(covered, 1.0L);
}

INSTANTIATE_TEST_SUITE_P(
    Functions, SamplingWorkTest,
    ::testing::Values(
        RoughCase{"smooth", [](double x) -> Extended { return std::exp(Extended(x)); }, 1},
        RoughCase{"jump at 0.3", [](double x) -> Extended { return x >= 0.3 ? 1 : 0; }, 90},
        RoughCase{"kink at 0.3", [](double x) -> Extended { return std::fabs(x - 0.3L); }, 60}));

TEST(SamplingBudget, AnUnresolvableFunctionEndsWithTheBudgetError) {
  std::int64_t calls = 0;
  const auto f = [](double x) -> Extended { return std::sin(1e8L * x); };
  try {
    SampleAdaptively(0, 1, Counting(f, calls), 1e-14);
    FAIL() << "expected the budget error";
  } catch (const QuadratureBudgetError& e) {
    EXPECT_NE(std::string(e.what()).find(std::to_string(kSampleBudget)), std::string::npos)
        << e.what();
  }
  EXPECT_LE(calls, kSampleBudget) << "the budget is checked before a round is sampled";
}

TEST(SamplingBudget, WorkBeyondTheBudgetIsRefused) {
  EXPECT_NO_THROW(RequireWithinBudget(10, 10));
  EXPECT_THROW(RequireWithinBudget(11, 10), QuadratureBudgetError);
  EXPECT_THROW(RequireWithinBudget(std::nanl(""), 10), QuadratureBudgetError);
}

}  // namespace
}  // namespace orvelta
