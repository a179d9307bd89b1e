// The Bessel modes next to the eigenvalue 0: which side of it a condition lies on, decided on
// what was typed, and ∫₀¹ t·J_ν(z·t)² dt at small z, where (J'² + (1 − ν²/z²)·J²)/2 loses
// log10(ν²/z²) digits, against that closed form at 50 digits on both sides of its switch.
#include <gtest/gtest.h>

#include <boost/math/special_functions/bessel.hpp>
#include <boost/math/special_functions/bessel_prime.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <string>

#include "special/BesselModes.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

using R = boost::multiprecision::cpp_bin_float_50;

struct SideCase {
  const char* why;
  double a, b, L, nu;
  TBesselZeroSide side;
};

class BesselZeroSideTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(BesselZeroSideTest, DecidesOnTheDecimalEntries) {
  const SideCase& c = GetParam();
  EXPECT_EQ(BesselZeroSide(c.a, c.b, c.L, c.nu), c.side);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BesselZeroSideTest,
    ::testing::Values(SideCase{"ExactInBinary", -0.5, 1, 1, 0.5, TBesselZeroSide::Zero},
                      SideCase{"AboveInBinary", -0.7, 1, 3, 2.1, TBesselZeroSide::Zero},
                      SideCase{"BelowInBinary", -0.1, 1, 3, 0.3, TBesselZeroSide::Zero},
                      SideCase{"BelowInBinaryOtherLength", -0.1, 1, 7, 0.7, TBesselZeroSide::Zero},
                      SideCase{"NegativeB", 0.7, -1, 3, 2.1, TBesselZeroSide::Zero},
                      SideCase{"JustBelowAsTyped", -0.7000001, 1, 3, 2.1, TBesselZeroSide::Below},
                      SideCase{"JustAboveAsTyped", -0.6999999, 1, 3, 2.1, TBesselZeroSide::Above},
                      SideCase{"OrderZeroDerivative", 0, 1, 1, 0, TBesselZeroSide::Zero},
                      SideCase{"PlainRobin", 1, 1, 1, 0.7, TBesselZeroSide::Above}),
    [](const auto& info) { return std::string(info.param.why); });

struct NormCase {
  double nu, z;
};

class BesselModeNormTest : public ::testing::TestWithParam<NormCase> {};

TEST_P(BesselModeNormTest, MatchesTheClosedFormAtFiftyDigits) {
  const NormCase& c = GetParam();
  const R nu(c.nu), z(c.z);
  const R j = boost::math::cyl_bessel_j(nu, z), jd = boost::math::cyl_bessel_j_prime(nu, z);
  const Extended want = static_cast<Extended>((jd * jd + (1 - nu * nu / (z * z)) * j * j) / 2);
  const Extended got = BesselModeNormSquared(c.nu, c.z);
  EXPECT_TRUE(testing_support::Close(got, want, 1e-17L * want));
}

// z² = ν + 2 is the switch: 2 and 2.1 lie on either side of it for ν = 2.1 (4.1), 3 and 3.2
// for ν = 8 (10); 1e-5 is where the closed form has lost ten digits.
INSTANTIATE_TEST_SUITE_P(Cases, BesselModeNormTest,
                         ::testing::Values(NormCase{2.1, 1e-5}, NormCase{2.1, 1e-3},
                                           NormCase{2.1, 2}, NormCase{2.1, 2.1}, NormCase{2.1, 10},
                                           NormCase{0.3, 1e-4}, NormCase{0.3, 1.5}, NormCase{8, 3},
                                           NormCase{8, 3.2}, NormCase{8, 7.5}, NormCase{0, 0.01}));

}  // namespace
}  // namespace orvelta
