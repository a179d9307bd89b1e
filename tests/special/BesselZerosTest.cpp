#include <gtest/gtest.h>

#include <boost/math/special_functions/bessel.hpp>
#include <boost/math/special_functions/bessel_prime.hpp>
#include <cmath>
#include <limits>
#include <vector>

#include "core/MathError.h"
#include "special/BesselMX.h"

namespace orvelta {
namespace {

constexpr int kMany = 10000;

// Index k (from 1) of the zeros compared with Boost: all of the first 60, then a stride that
// still reaches the last one.
std::vector<int> SampledIndices(int n) {
  std::vector<int> k;
  for (int i = 1; i <= n; i += (i < 60 ? 1 : 173)) k.push_back(i);
  if (k.back() != n) k.push_back(n);
  return k;
}

// A skipped or repeated zero shifts every later index, so comparing the k-th zero with Boost's
// k-th zero up to k = 10 000 proves that none is missing or doubled.
class BesselJZerosTest : public ::testing::TestWithParam<double> {};

TEST_P(BesselJZerosTest, FirstTenThousandMatchBoost) {
  const double nu = GetParam();
  std::vector<double> z(kMany);
  BesselJZeros(nu, kMany, z.data());
  for (int k = 1; k < kMany; ++k) ASSERT_GT(z[k], z[k - 1]) << "nu = " << nu << " k = " << k;
  double worst = 0.0;
  for (const int k : SampledIndices(kMany)) {
    const double ref = boost::math::cyl_bessel_j_zero(nu, k);
    const double err = std::fabs(z[k - 1] - ref);
    // 1e-12 at the start; later the double spacing of ~3e4 dominates.
    EXPECT_LE(err, std::max(2e-12, 4.0 * std::numeric_limits<double>::epsilon() * ref))
        << "nu = " << nu << " k = " << k;
    worst = std::max(worst, err / ref);
  }
  std::printf("[ measured ] J zeros, nu = %g: worst relative error %.2e\n", nu, worst);
}

INSTANTIATE_TEST_SUITE_P(Orders, BesselJZerosTest,
                         ::testing::Values(0.0, 0.3, 0.5, 0.7, 1.0, 2.5, 10.3, 20.0, 20.5, 50.0,
                                           200.0, 1000.0));

struct KnownZeros {
  double nu;
  bool derivative;
  std::vector<double> zeros;
  const char* why;
};

void PrintTo(const KnownZeros& c, std::ostream* os) {
  *os << c.why;
}

class BesselKnownZerosTest : public ::testing::TestWithParam<KnownZeros> {};

TEST_P(BesselKnownZerosTest, FirstZeros) {
  const KnownZeros& c = GetParam();
  std::vector<double> z(c.zeros.size());
  (c.derivative ? BesselJDerivZeros : BesselJZeros)(c.nu, static_cast<int>(z.size()), z.data());
  for (size_t k = 0; k < z.size(); ++k) EXPECT_NEAR(z[k], c.zeros[k], 1e-12) << c.why << " " << k;
}

// Reference values: A&S tables 9.5 and 9.7 (the J'_0 zeros are those of J_1).
INSTANTIATE_TEST_SUITE_P(
    Tables, BesselKnownZerosTest,
    ::testing::Values(
        KnownZeros{0, false, {2.404825557695773, 5.520078110286311, 8.653727912911012}, "J_0"},
        KnownZeros{1, false, {3.831705970207512}, "J_1"},
        KnownZeros{2, true, {3.054236928227140, 6.706133194158460}, "J'_2"},
        KnownZeros{0, true, {3.831705970207512, 7.015586669815619}, "J'_0: positive zeros only"},
        KnownZeros{1, true, {1.841183781340659, 5.331442773525033}, "J'_1"},
        KnownZeros{0.5, true, {1.165561185207211, 4.604216777200721}, "J'_0.5: tan z = 2z"}));

TEST(BesselZerosTest, NonPositiveCountWritesNothing) {
  double z[2] = {-7.0, -7.0};
  BesselJZeros(0.7, 0, z);
  BesselJDerivZeros(0.7, -3, z);
  BesselMixedZeros(0.7, 1.0, 0, z);
  EXPECT_EQ(z[0], -7.0);
  EXPECT_EQ(z[1], -7.0);
}

TEST(BesselZerosTest, NegativeOrNonFiniteInputIsAnInvalidOperation) {
  double z[1];
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const double nu : {-0.5, nan, inf}) {
    EXPECT_THROW(BesselJZeros(nu, 1, z), MathError) << nu;
    EXPECT_THROW(BesselJDerivZeros(nu, 1, z), MathError) << nu;
  }
  EXPECT_THROW(BesselMixedZeros(1.0, nan, 1, z), MathError);
}

// Roots of z·J'_ν(z) + h·J_ν(z), checked by their residual and by their place between the
// zeros of J_ν (z·J'/J + h decreases from +∞ to −∞ between consecutive zeros of J_ν).
struct MixedCase {
  double nu;
  double h;
  int count;
  const char* why;
};

void PrintTo(const MixedCase& c, std::ostream* os) {
  *os << "order " << c.nu << ", h = " << c.h << ": " << c.why;
}

class BesselMixedZerosTest : public ::testing::TestWithParam<MixedCase> {};

TEST_P(BesselMixedZerosTest, OneRootBetweenConsecutiveZerosOfJ) {
  const MixedCase& c = GetParam();
  std::vector<double> z(c.count);
  BesselMixedZeros(c.nu, c.h, c.count, z.data());
  // With h ≤ −ν there is no positive root below j_1 (a zero root at h = −ν, an imaginary one
  // below), so the k-th root moves up by one interval.
  const int shift = c.h + c.nu > 0.0 ? 0 : 1;
  for (const int k : SampledIndices(c.count)) {
    const double root = z[k - 1];
    const double below =
        k + shift - 1 == 0 ? 0.0 : boost::math::cyl_bessel_j_zero(c.nu, k + shift - 1);
    const double above = boost::math::cyl_bessel_j_zero(c.nu, k + shift);
    EXPECT_GT(root, below) << c.why << " k = " << k;
    EXPECT_LT(root, above) << c.why << " k = " << k;
    const long double x = root;
    const long double j = boost::math::cyl_bessel_j(static_cast<long double>(c.nu), x);
    const long double dj = boost::math::cyl_bessel_j_prime(static_cast<long double>(c.nu), x);
    // One Newton step from the root estimates its error; allow the published 1e-12 and the
    // rounding of the root to double. F' = h·J' − (z − ν²/z)·J by Bessel's equation.
    const long double f = x * dj + c.h * j;
    const long double df = c.h * dj - (x - c.nu * c.nu / x) * j;
    EXPECT_LE(std::fabs(f / df), 2e-12L + std::numeric_limits<double>::epsilon() * x)
        << c.why << " k = " << k << " z = " << root;
  }
  for (int k = 1; k < c.count; ++k) ASSERT_GT(z[k], z[k - 1]) << c.why << " k = " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, BesselMixedZerosTest,
    ::testing::Values(MixedCase{0.7, 0.0, kMany, "J' zeros"},
                      MixedCase{0.0, 0.0, 200, "J'_0: the zero root is left out"},
                      MixedCase{0.0, 1.0, 200, "Robin condition, order 0"},
                      MixedCase{2.0, -2.0, 200, "h = -nu: zero root left out"},
                      MixedCase{2.0, -2.5, 200, "h < -nu: imaginary root left out"},
                      MixedCase{2.0, -1.999, 200, "h just above -nu: tiny first root"},
                      MixedCase{0.5, 1e6, 200, "large h: roots next to the J zeros"},
                      MixedCase{0.5, -1e6, 200, "large negative h"},
                      MixedCase{10.3, 3.0, 200, "moderate order"},
                      MixedCase{1000.0, 0.0, kMany, "large order, J' zeros"},
                      MixedCase{1000.0, -5000.0, 200, "large order, h < -nu"}));

// The J' zeros are the mixed roots with h = 0 and interlace with the zeros of J_ν:
// j'_1 < j_1 < j'_2 < j_2 < ... for ν > 0 (ν = 0 starts above j_1).
TEST(BesselJDerivZerosTest, SameAsMixedWithZeroCoefficientAndInterlaced) {
  for (const double nu : {0.0, 0.3, 1.0, 1.5, 2.5, 50.0}) {
    const int n = 500;
    std::vector<double> d(n), m(n), j(n + 1);
    BesselJDerivZeros(nu, n, d.data());
    BesselMixedZeros(nu, 0.0, n, m.data());
    BesselJZeros(nu, n + 1, j.data());
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(d[k], m[k]) << nu << " " << k;
      if (nu > 0) {
        EXPECT_LT(d[k], j[k]) << nu << " " << k;
        if (k > 0) {
          EXPECT_GT(d[k], j[k - 1]) << nu << " " << k;
        }
      } else {
        EXPECT_GT(d[k], j[k]);
        EXPECT_LT(d[k], j[k + 1]);
      }
    }
  }
}

struct ExactZero {
  double nu;
  int k;
  bool derivative;
  long double zero;  // from reference_values.py (mpmath besseljzero)
};

void PrintTo(const ExactZero& c, std::ostream* os) {
  *os << (c.derivative ? "J'" : "J") << " zero " << c.k << " of order " << c.nu;
}

// The zeros are polished to the double nearest the true zero, not left a Newton step short.
class BesselZerosToTheLastDigit : public ::testing::TestWithParam<ExactZero> {};

TEST_P(BesselZerosToTheLastDigit, MatchTheHighPrecisionZero) {
  const ExactZero& c = GetParam();
  std::vector<double> z(c.k);
  if (c.derivative) {
    BesselJDerivZeros(c.nu, c.k, z.data());
  } else {
    BesselJZeros(c.nu, c.k, z.data());
  }
  const long double ulp =
      std::nextafter(static_cast<double>(c.zero), 1e308) - static_cast<double>(c.zero);
  EXPECT_LE(std::fabs(z[c.k - 1] - c.zero), ulp);
}

INSTANTIATE_TEST_SUITE_P(Table, BesselZerosToTheLastDigit,
                         ::testing::Values(ExactZero{0.7, 50, false, 157.3930295370376926351618L},
                                           ExactZero{0, 1, false, 2.404825557695772768621632L},
                                           ExactZero{0, 1000, false, 3140.807295225078628895545L},
                                           ExactZero{2.5, 7, false, 25.01280320228961246625958L},
                                           ExactZero{50, 3, false, 67.69740841076477449247833L},
                                           ExactZero{0.7, 1000, false, 3141.906774661786605210345L},
                                           ExactZero{2, 2, true, 6.706133194158459146634394L},
                                           ExactZero{0.7, 50, true, 155.8190166215350108065466L},
                                           ExactZero{10.3, 100, true,
                                                     327.8193026521430686436775L}));

}  // namespace
}  // namespace orvelta
