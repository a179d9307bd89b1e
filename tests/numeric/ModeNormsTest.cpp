// The modes of the trigonometric basis next to λ = 0 and below it: their squared norms against
// 50-digit quadrature of the mode itself on both sides of every switch (μ → 0, the centred and
// the decaying hyperbolic forms at μ = 1, the remainder series at y = 1), the boundary
// conditions of the decaying form, and the exponential moments that replace a rule which would
// have to follow e^{κx} with κ up to 1e9.
#include <gtest/gtest.h>

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/special_functions/bessel.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <string>

#include "numeric/ModeNorms.h"
#include "numeric/PanelIntegrals.h"
#include "numeric/SampledFunction.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

using R = boost::multiprecision::cpp_bin_float_50;

R Integral(const std::function<R(const R&)>& g, const R& L) {
  R total = 0;
  for (int i = 0; i < 16; ++i)
    total += boost::math::quadrature::gauss_kronrod<R, 61>::integrate(g, L * i / 16,
                                                                      L * (i + 1) / 16, 0);
  return total;
}

struct NormCase {
  const char* why;
  double mu, a1, b1, a2, b2, L;
};

class ModeNormTest : public ::testing::TestWithParam<NormCase> {};

// sin(μx/L + φ), tan φ = μ·b1/(a1·L): the norm L·(1 + R)/2 lost every digit as μ → 0.
TEST_P(ModeNormTest, SineNormMatchesQuadrature) {
  const NormCase& c = GetParam();
  const R mu(c.mu), a1(c.a1), b1(c.b1), L(c.L);
  const R k = mu / L, phi = boost::multiprecision::atan(mu * b1 / (a1 * L));
  const R want = Integral([&](const R& x) { return pow(sin(k * x + phi), 2); }, L);
  const Extended got = SineModeNormSquared(c.mu, c.a1, c.b1, c.L);
  EXPECT_TRUE(testing_support::Close(got, static_cast<Extended>(want),
                                     1e-17L * static_cast<Extended>(want)));
}

// The hyperbolic mode's own value squared, integrated at 50 digits, against its norm; the
// ratio of the values at the ends checks the conditions the form was built from.
TEST_P(ModeNormTest, HyperbolicNormMatchesQuadratureAndTheModeMeetsBothEnds) {
  const NormCase& c = GetParam();
  const THyperbolicMode m = HyperbolicMode(c.mu, c.a1, c.b1, c.a2, c.b2, c.L);
  const Extended L = c.L;
  const R want = Integral(
      [&](const R& x) {
        const R k(m.kappa), p(m.p), q(m.q), len(L);
        const R v = m.form == THyperbolicMode::Centred ? p * cosh(k * x) + q * sinh(k * x) / k
                                                       : p * exp(-k * (len - x)) + q * exp(-k * x);
        return v * v;
      },
      R(L));
  EXPECT_TRUE(testing_support::Close(m.normSquared, static_cast<Extended>(want),
                                     1e-17L * static_cast<Extended>(want)));
  EXPECT_EQ(m.form, c.mu <= 1 ? THyperbolicMode::Centred : THyperbolicMode::Decaying);
  // a1·X(0) − b1·X'(0) = 0 with X' by a central difference is too coarse; the decaying form's
  // coefficients must instead give the ratio both conditions give.
  if (m.form == THyperbolicMode::Decaying) {
    const R k(m.kappa), mu = k * R(L), a1(c.a1), b1(c.b1), a2(c.a2), b2(c.b2);
    const R left = (b1 * k + a1) * exp(mu) / (b1 * k - a1);     // p/q from the left end
    const R right = -(a2 - b2 * k) * exp(-mu) / (a2 + b2 * k);  // and from the right
    const Extended ratio = m.p / m.q;
    const bool leftEnd =
        abs(b1 * k + a1) / (abs(b1 * k) + abs(a1)) >= abs(b2 * k + a2) / (abs(b2 * k) + abs(a2));
    const Extended want = static_cast<Extended>(leftEnd ? left : right);
    EXPECT_TRUE(testing_support::Close(ratio, want, 1e-17L * std::fabs(want)));
  }
}

// μ for each row: a made-up root (the norms hold for any μ); a1·b1 < 0 gives modes that
// nearly vanish somewhere inside, the hardest case for the quadratic form.
INSTANTIATE_TEST_SUITE_P(Cases, ModeNormTest,
                         ::testing::Values(NormCase{"TinyRoot", 1e-8, 1, -1.3, 1, 0.3, 1},
                                           NormCase{"SmallRoot", 0.3, 1, -1.3, 1, 0.3, 1},
                                           NormCase{"JustBelowTheSwitch", 0.999, -1, 1, 1, 1, 2},
                                           NormCase{"JustAboveTheSwitch", 1.001, -1, 1, 1, 1, 2},
                                           NormCase{"RemainderSeriesEdge", 0.5, 2, 1, -3, 1, 1},
                                           NormCase{"ModerateRoot", 5, 1, 3.5, -1, 0.2, 1},
                                           NormCase{"LargeRoot", 40, -2, 0.05, 1, 1, 3},
                                           NormCase{"DirichletLeftEnd", 2, 1, 0, -2, 1, 1}),
                         [](const auto& info) { return std::string(info.param.why); });

// e^{−θ}·i_n(θ) = e^{−θ}·√(π/(2θ))·I_{n+1/2}(θ) against Boost, on every branch.
class ScaledSphericalITest : public ::testing::TestWithParam<double> {};

TEST_P(ScaledSphericalITest, MatchesBoost) {
  const double theta = GetParam();
  Extended got[panel::kSamples];
  ScaledSphericalBesselI(theta, panel::kSamples, got);
  for (int n = 0; n < panel::kSamples; ++n) {
    const Extended t = theta;
    const Extended want = std::exp(-t) * std::sqrt(std::acos(-1.0L) / (2 * t)) *
                          boost::math::cyl_bessel_i(n + 0.5L, t);
    EXPECT_TRUE(testing_support::Close(got[n], want, 4e-18L * std::fabs(want) + 1e-4900L))
        << "n = " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Branches, ScaledSphericalITest,
                         ::testing::Values(1e-9, 5e-7, 2e-6, 0.5, 3, 15.9, 16, 40, 255, 256, 2000));

// ∫₀¹ x²·e^{κ(x − anchor)} dx for the sampled x², against the closed form at 50 digits.
class ExponentialIntegralTest : public ::testing::TestWithParam<double> {};

TEST_P(ExponentialIntegralTest, IsExactForAPolynomial) {
  const double kappa = GetParam();
  const TBatchSampler square = [](const double* x, Extended* fx, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) fx[i] = Extended(x[i]) * x[i];
  };
  const TSampledFunction f = SampleAdaptively(0, 1, square, 1e-14, 4);
  const R k = abs(R(kappa));
  // ∫₀¹ x²·e^{−k(1−x)} = 1/k − 2/k² + 2/k³·(1 − e^{−k}); the mirror x → 1 − x for κ < 0.
  const R toOne = 1 / k - 2 / (k * k) + 2 / (k * k * k) * (1 - exp(-k));
  const R toZero = 2 / (k * k * k) * (1 - exp(-k)) - (2 / (k * k) + 1 / k) * exp(-k);
  const Extended want = static_cast<Extended>(kappa > 0 ? toOne : toZero);
  // The sampled x² is true to the rounding of its nodes to doubles, about 1e-16 of max|f| = 1,
  // so the bound is that share of ∫ of the weight alone.
  const Extended weight = static_cast<Extended>((1 - exp(-k)) / k);
  EXPECT_TRUE(testing_support::Close(ExponentialIntegral(f, kappa), want, 4e-16L * weight));
}

INSTANTIATE_TEST_SUITE_P(Rates, ExponentialIntegralTest,
                         ::testing::Values(1e-3, -1e-3, 1, -1, 50, -50, 3e4, 1e9, -1e9));

}  // namespace
}  // namespace orvelta
