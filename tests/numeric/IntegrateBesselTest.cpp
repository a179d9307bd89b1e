// The Bessel-weighted integral ∫ x·f(x)·J_ν(c·x) dx against known Bessel integrals, with f and
// the references from Boost.Math.
#include <gtest/gtest.h>

#include <boost/math/special_functions/bessel.hpp>
#include <cmath>

#include "core/MathError.h"
#include "numeric/adaptive/IntegrateMX.h"
#include "numeric/QuadratureSteps.h"
#include "special/BesselMX.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

using boost::math::cyl_bessel_j;
using boost::math::cyl_bessel_j_zero;

// ∫₀¹ x·J_ν(z_i x)·J_ν(z_j x) dx over zeros z of J_ν: J_{ν+1}(z_i)²/2 for i = j and 0 otherwise
// (DLMF 10.22.37) — the norms and the orthogonality that the Bessel expansion rests on.
struct ZeroCase {
  double nu;
  int i, j;  // indices of the zeros, from 1
};

void PrintTo(const ZeroCase& c, std::ostream* os) {
  *os << "order " << c.nu << ", zeros " << c.i << " and " << c.j;
}

class BesselOrthogonality : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(BesselOrthogonality, NormsAndOrthogonalityAtZeros) {
  const ZeroCase& c = GetParam();
  const double zi = cyl_bessel_j_zero(c.nu, c.i);
  const double zj = cyl_bessel_j_zero(c.nu, c.j);
  const auto f = [&](double x) -> Extended { return cyl_bessel_j(c.nu, zj * x); };
  const double expected = c.i == c.j ? std::pow(cyl_bessel_j(c.nu + 1, zi), 2) / 2 : 0.0;
  // Each leaf meets eps, the whole interval some ten eps: at eps = 1e-10 the rules can agree by
  // chance on an oscillating product (ν = 0.7, zeros 3 and 8 miss by 1e-8), not at 1e-12.
  EXPECT_NEAR(BesselIntegral(f, 0, 1, zi, c.nu, 1e-12), expected, 1e-11)
      << "nu " << c.nu << " zeros " << c.i << ", " << c.j;
}

INSTANTIATE_TEST_SUITE_P(Table, BesselOrthogonality,
                         ::testing::Values(ZeroCase{0, 1, 1}, ZeroCase{0, 5, 5},
                                           ZeroCase{0, 20, 20}, ZeroCase{0, 1, 2},
                                           ZeroCase{0.7, 1, 1}, ZeroCase{0.7, 3, 8},
                                           ZeroCase{2.5, 10, 10}, ZeroCase{2.5, 2, 3}));

// ∫₀^b x^(ν+1)·J_ν(x) dx = b^(ν+1)·J_{ν+1}(b) (DLMF 10.22.1), here with f = x^ν and c = 1, and
// stretched: ∫₀^b x·J_0(cx) dx = b·J_1(cb)/c.
struct PowerCase {
  double nu, b, c;
};

void PrintTo(const PowerCase& p, std::ostream* os) {
  *os << "order " << p.nu << ", b = " << p.b << ", c = " << p.c;
}

class BesselPowerIntegral : public ::testing::TestWithParam<PowerCase> {};

TEST_P(BesselPowerIntegral, MatchesClosedForm) {
  const PowerCase& p = GetParam();
  const auto f = [&](double x) -> Extended { return std::pow(Extended(x), p.nu); };
  const double expected = std::pow(p.c, -2) * std::pow(p.c * p.b, p.nu + 1) *
                          cyl_bessel_j(p.nu + 1, p.c * p.b) / std::pow(p.c, p.nu);
  EXPECT_NEAR(BesselIntegral(f, 0, p.b, p.c, p.nu, 1e-12), expected,
              1e-11 * std::fmax(1, std::fabs(expected)))
      << "nu " << p.nu << " b " << p.b << " c " << p.c;
}

INSTANTIATE_TEST_SUITE_P(Table, BesselPowerIntegral,
                         ::testing::Values(PowerCase{0, 1, 1}, PowerCase{0, 30, 1},
                                           PowerCase{0, 2, 7.5}, PowerCase{1, 5, 1},
                                           PowerCase{0.7, 3, 1}, PowerCase{3.5, 10, 1}));

// The integrand is x·f(x)·J_ν(cx) rounded to double; everything else is the Gauss scheme, with
// the same evaluations counted.
TEST(BesselIntegral, IsTheGaussSchemeOnTheWeightedIntegrand) {
  const auto f = [](double x) -> Extended { return std::exp(-Extended(x)); };
  const auto weighted = [&f](double x) -> Extended {
    return static_cast<double>(x * f(x) * BesselJ(Extended{0.7}, 4.0L * x));
  };
  const QuadratureResult bessel = CountedBesselIntegral(f, 0, 2, 4, 0.7, 1e-9);
  const QuadratureResult gauss = CountedGaussIntegral(weighted, 0, 2, 1e-9);
  EXPECT_EQ(bessel.value, gauss.value);
  EXPECT_EQ(bessel.evalCount, gauss.evalCount);
  EXPECT_GT(bessel.evalCount, 7);
}

TEST(BesselIntegral, IntegrandBeyondTheDoubleRangeIsAnOverflow) {
  ClearFaultFlags();
  const auto huge = [](double) -> Extended { return 1e4000L; };
  EXPECT_FAULT(MathFault::Overflow, BesselIntegral(huge, 0, 1, 1, 0, 1e-6));
}

}  // namespace
}  // namespace orvelta
