// The Legendre coefficients by the Gauss–Legendre rule, serial and shared among workers.
#include <gtest/gtest.h>

#include <boost/math/special_functions/bessel.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/MathError.h"
#include "numeric/LegendreMX.h"
#include "special/OrthplMX.h"
#include "support/CaseNames.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

using Reference = boost::multiprecision::cpp_bin_float_50;
using testing_support::Close;
// f receives each node rounded to double, so coefficients hold to double rounding only.
constexpr Extended kDoubleEps = std::numeric_limits<double>::epsilon();

TArray Coefficients(int N, TRealFunction f) {
  TArray c(N, 0.0L);
  LegendreCoefficients(N, c, f);
  return c;
}

TEST(LegendreCoefficients, SingleNodeGivesValueAtZero) {
  const auto f = [](double x) -> Extended { return 3.5L + x; };
  EXPECT_EQ(Coefficients(1, f)[0], 3.5L);
}

TEST(LegendreCoefficients, SquareIsAThirdPlusTwoThirdsOfP2) {
  const auto f = [](double x) -> Extended { return Extended(x) * x; };
  const TArray c = Coefficients(3, f);
  EXPECT_TRUE(Close(c[0], 1.0L / 3, kDoubleEps));
  EXPECT_TRUE(Close(c[1], 0, kDoubleEps));
  EXPECT_TRUE(Close(c[2], 2.0L / 3, 2 * kDoubleEps));
}

// Discrete orthogonality: f = P_j with j < N gives the unit vector e_j.
struct OrthogonalityCase {
  int N, j;
};

void PrintTo(const OrthogonalityCase& c, std::ostream* os) {
  *os << "P_" << c.j << " with " << c.N << " nodes";
}

class LegendreOrthogonalityTest : public testing::TestWithParam<OrthogonalityCase> {};

TEST_P(LegendreOrthogonalityTest, PolynomialOfDegreeBelowNIsExact) {
  const auto [N, j] = GetParam();
  const auto f = [j](double x) { return LegendreP(j, x); };
  const TArray c = Coefficients(N, f);
  for (int i = 0; i < N; ++i) {
    EXPECT_TRUE(Close(c[i], i == j ? 1 : 0, (2 * i + 1) * kDoubleEps)) << "N=" << N << " i=" << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Degrees, LegendreOrthogonalityTest,
                         testing::Values(OrthogonalityCase{2, 1}, OrthogonalityCase{5, 0},
                                         OrthogonalityCase{5, 4}, OrthogonalityCase{30, 17},
                                         OrthogonalityCase{200, 199}));

// e^x = Σ (2n + 1)·i_n(1)·P_n(x) with i_n(1) = sqrt(π/2)·I_{n+1/2}(1) (the plane-wave
// expansion of DLMF §10.60 at imaginary argument); 40 nodes give the low coefficients to rounding.
TEST(LegendreCoefficients, ExponentialAgainstModifiedSphericalBessel) {
  const auto f = [](double x) { return std::exp(Extended(x)); };
  const TArray c = Coefficients(40, f);
  for (int n = 0; n < 20; ++n) {
    const Reference exact =
        (2 * n + 1) * boost::multiprecision::sqrt(boost::math::constants::pi<Reference>() / 2) *
        boost::math::cyl_bessel_i(Reference(n) + Reference(0.5), Reference(1));
    const Extended want = static_cast<Extended>(exact);
    EXPECT_TRUE(Close(c[n], want, (2 * n + 1) * kDoubleEps)) << n;
  }
}

// The node-outer loop must give each C[i] exactly the sum, in node order, of the defining
// double loop with single calls; and f is evaluated once per node.
TEST(LegendreCoefficients, EqualsTheDefiningSumBitForBit) {
  for (const int N : {1, 2, 3, 8, 33, 120}) {
    int calls = 0;
    const auto f = [&calls](double x) -> Extended {
      ++calls;
      return std::sin(3 * Extended(x)) + 1 / (2 + Extended(x));
    };
    const TArray c = Coefficients(N, f);
    EXPECT_EQ(calls, N);

    TArray x(N), w(N), direct(N, 0.0L);
    GaussLegendreRule(x, w);
    for (int i = 0; i < N; ++i) {
      for (int j = 0; j < N; ++j) {
        direct[i] = direct[i] + LegendreP(i, x[j]) * (f(x[j]) * (2 * i + 1) * w[j]) / 2;
      }
    }
    for (int i = 0; i < N; ++i) EXPECT_EQ(c[i], direct[i]) << "N=" << N << " i=" << i;
  }
}

TEST(LegendreCoefficients, ErrorsOfFPassThroughAndShortArraysAreRefused) {
  const auto failing = [](double x) -> Extended {
    if (x > 0.5) throw std::runtime_error("f failed");
    return x;
  };
  TArray c(10, 0.0L);
  EXPECT_THROW(LegendreCoefficients(10, c, failing), std::runtime_error);
  TArray shorter(4, 0.0L);
  const auto one = [](double) -> Extended { return 1; };
  EXPECT_THROW(LegendreCoefficients(5, shorter, one), std::invalid_argument);
  EXPECT_NO_THROW(LegendreCoefficients(0, shorter, one));
  EXPECT_EQ(shorter[0], 0);
}

// A sound computation leaves the fault flags, which the window reads as errors, clear.
TEST(LegendreCoefficients, RaisesNoFaultFlags) {
  ClearFaultFlags();
  TArray c(300, 0.0L);
  const auto f = [](double x) { return std::cos(Extended(x)); };
  LegendreCoefficients(300, c, f);
  FpBarrier(c.back());
  EXPECT_FALSE(RaisedFault().has_value());
}

// Blocks run on real threads, in whatever order they are taken.
TSpread ThreadSpread(unsigned threads) {
  return [threads](std::size_t count, const TBlockBody& body) {
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
      pool.emplace_back([&, t] {
        for (std::size_t b = t; b < count; b += threads) body(b, b + 1);
      });
    for (std::thread& thread : pool) thread.join();
  };
}

struct SpreadCase {
  const char* why;
  int N;
  std::size_t nodes;  // of the column sums; the rule has N
};

using testing_support::PrintTo;

class LegendreSpreadTest : public testing::TestWithParam<SpreadCase> {};

TArray RuleCoefficients(int N, const TLegendreSpread& spread) {
  const auto f = [](double x) { return std::sin(3 * Extended(x)) + 1 / (2 + Extended(x)); };
  TArray X(N), W(N), fx(N), c(N, 0.0L);
  GaussLegendreRule(X, W);
  for (int j = 0; j < N; ++j) fx[j] = f(static_cast<double>(X[j]));
  LegendreRuleCoefficients(X, W, fx.data(), c, spread);
  return c;
}

TArray ColumnSums(const SpreadCase& c, const TLegendreSpread& spread) {
  std::vector<Extended> x(c.nodes), w(c.nodes);
  for (std::size_t j = 0; j < c.nodes; ++j) {
    x[j] = std::cos(Extended(j) + 0.5L);
    w[j] = 1 / (1 + Extended(j));
  }
  TArray sums(c.N, 0.0L);
  AddLegendreColumnSums(x.data(), w.data(), c.nodes, c.N, sums.data(), spread);
  return sums;
}

// Shared, the sums are the same to the bit for any number of workers and threads, whichever
// takes which chunk, and within rounding of the serial sums; without a spread the rule gives
// LegendreCoefficients' bits.
TEST_P(LegendreSpreadTest, SharedSumsDependOnNoWorkerCount) {
  const SpreadCase& c = GetParam();
  const TArray one = ColumnSums(c, {1, ThreadSpread(1)});
  EXPECT_EQ(one, ColumnSums(c, {15, ThreadSpread(3)}));
  EXPECT_EQ(one, ColumnSums(c, {2, ThreadSpread(2)}));
  const TArray serial = ColumnSums(c, {});
  for (int i = 0; i < c.N; ++i)
    EXPECT_TRUE(Close(one[i], serial[i],
                      64 * std::numeric_limits<Extended>::epsilon() * (1 + std::fabs(serial[i]))))
        << "i = " << i;

  const TArray rule = RuleCoefficients(c.N, {15, ThreadSpread(3)});
  EXPECT_EQ(rule, RuleCoefficients(c.N, {1, ThreadSpread(1)}));
  TArray defining(c.N, 0.0L);
  LegendreCoefficients(c.N, defining,
                       [](double x) { return std::sin(3 * Extended(x)) + 1 / (2 + Extended(x)); });
  EXPECT_EQ(RuleCoefficients(c.N, {}), defining);
  for (int i = 0; i < c.N; ++i)
    EXPECT_TRUE(Close(rule[i], defining[i], (2 * i + 1) * kDoubleEps)) << "i = " << i;
}

INSTANTIATE_TEST_SUITE_P(Chunks, LegendreSpreadTest,
                         testing::Values(SpreadCase{"fewer nodes than two chunks: one", 40, 100},
                                         SpreadCase{"chunks of uneven length", 301, 999},
                                         SpreadCase{"as many chunks as there may be", 200, 5000},
                                         SpreadCase{"an odd node left in each chunk", 65,
                                                    64 * 65 + 1}));

}  // namespace
}  // namespace orvelta
