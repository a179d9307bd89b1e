// Chebyshev–Gauss coefficient sums: known expansions, discrete orthogonality, and agreement
// with the sums evaluated directly, angle by angle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "core/MathError.h"
#include "numeric/ChebyshevMX.h"
#include "special/OrthplMX.h"
#include "support/Integrands.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

constexpr Extended kEps = std::numeric_limits<Extended>::epsilon();
// f receives the nodes rounded to double, so results hold to double rounding.
constexpr Extended kDoubleEps = std::numeric_limits<double>::epsilon();

// EXPECT_NEAR compares in double; these checks need the extended digits.
using testing_support::Close;

enum class Kind { First, Second };

using TSums = void (*)(int, TArray&, TRealFunction);
TSums Sums(Kind kind) {
  return kind == Kind::First ? static_cast<TSums>(ChebyshevTCoefficients)
                             : static_cast<TSums>(ChebyshevUCoefficients);
}

TArray Coefficients(Kind kind, int N, TRealFunction f) {
  TArray c(N, 0.0L);
  Sums(kind)(N, c, f);
  return c;
}

TArray Coefficients(Kind kind, int N, TRealFunction f, TChebyshevMethod method) {
  TArray c(N, 0.0L);
  if (kind == Kind::First) {
    ChebyshevTCoefficients(N, c, f, method);
  } else {
    ChebyshevUCoefficients(N, c, f, method);
  }
  return c;
}

// The sums as defined, each cosine and sine from its own angle.
TArray DirectSums(Kind kind, int N, TRealFunction f) {
  const Extended pi = std::numbers::pi_v<Extended>;
  TArray c(N, 0.0L);
  for (int i = 0; i < N; ++i) {
    for (int k = 0; k < N; ++k) {
      const Extended theta = static_cast<Extended>(2 * k + 1) / (2 * N) * pi;
      if (kind == Kind::First) {
        const Extended v = static_cast<double>(f(static_cast<double>(std::cos(theta))));
        const long long product = static_cast<long long>(2 * k + 1) * i;
        c[i] += std::cos(static_cast<Extended>(product) / (2 * N) * pi) * v;
      } else {
        const Extended v = 2 * f(static_cast<double>(std::cos(theta)));
        c[i] += v * std::sin((i + 1) * theta) * std::sin(theta) / N;
      }
    }
    if (kind == Kind::First) c[i] = (i == 0 ? 1 : 2) * c[i] / N;
  }
  return c;
}

struct KnownCase {
  Kind kind;
  int N;
  Extended (*f)(double);
  std::vector<Extended> expected;
  const char* why;
};

void PrintTo(const KnownCase& c, std::ostream* os) {
  *os << (c.kind == Kind::First ? "T" : "U") << ", N = " << c.N << ": " << c.why;
}

class ChebyshevKnownTest : public testing::TestWithParam<KnownCase> {};

TEST_P(ChebyshevKnownTest, GivesTheExpansion) {
  const KnownCase& c = GetParam();
  const auto f = [&c](double x) { return c.f(x); };
  const TArray got = Coefficients(c.kind, c.N, f);
  ASSERT_EQ(got.size(), c.expected.size());
  for (int i = 0; i < c.N; ++i) {
    EXPECT_TRUE(Close(got[i], c.expected[i], 4 * kDoubleEps)) << c.why << ", i=" << i;
  }
}

using testing_support::Identity;
using testing_support::One;
using testing_support::Square;

Extended Fourth(double x) {
  return Extended(x) * x * x * x;
}
Extended Sqrt(double x) {
  return std::sqrt(Extended(x));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChebyshevKnownTest,
    testing::Values(
        KnownCase{Kind::First, 1, One, {1}, "single node"},
        KnownCase{Kind::First, 4, One, {1, 0, 0, 0}, "constant"},
        KnownCase{Kind::First, 3, Identity, {0, 1, 0}, "x = T_1"},
        KnownCase{Kind::First, 5, Fourth, {0.375L, 0, 0.5L, 0, 0.125L}, "x^4 = (3T0+4T2+T4)/8"},
        KnownCase{Kind::Second, 1, One, {2}, "one node doubles the constant"},
        KnownCase{Kind::Second, 4, One, {1, 0, 0, 0}, "constant"},
        KnownCase{Kind::Second, 3, Identity, {0, 0.5L, 0}, "x = U_1/2"},
        KnownCase{Kind::Second, 5, Square, {0.25L, 0, 0.25L, 0, 0}, "x² = (U0+U2)/4"},
        KnownCase{Kind::Second,
                  5,
                  Fourth,
                  {0.125L, 0, 0.1875L, 0, 0.125L},
                  "x^4 aliases: C[4] = 1/8, not 1/16, once deg f + i + 2 reaches 2N"},
        // The odd-N middle node is exactly 0: a node a rounding below 0 would make √x a NaN.
        KnownCase{Kind::First, 1, Sqrt, {0}, "middle node exactly zero"}));

// f = T_j (j < N) and f = U_j (j < N - 1) give the unit vector e_j: discrete orthogonality.
struct OrthogonalityCase {
  Kind kind;
  int N, j;
};

void PrintTo(const OrthogonalityCase& c, std::ostream* os) {
  *os << (c.kind == Kind::First ? "T_" : "U_") << c.j << " with " << c.N << " nodes";
}

class ChebyshevOrthogonalityTest : public testing::TestWithParam<OrthogonalityCase> {};

TEST_P(ChebyshevOrthogonalityTest, BasisPolynomialGivesUnitVector) {
  const auto [kind, N, j] = GetParam();
  const auto f = [kind, j](double x) {
    return kind == Kind::First ? ChebyshevT(j, x) : ChebyshevU(j, x);
  };
  const TArray c = Coefficients(kind, N, f);
  // f sees each node rounded to double; its slope (up to j² resp. j³/3) scales that rounding.
  const Extended slope = kind == Kind::First ? Extended(j) * j : Extended(j) * j * j / 3;
  for (int i = 0; i < N; ++i) {
    EXPECT_TRUE(Close(c[i], i == j ? 1 : 0, (4 + slope) * kDoubleEps)) << "N=" << N << " i=" << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Degrees, ChebyshevOrthogonalityTest,
    testing::Values(OrthogonalityCase{Kind::First, 2, 1}, OrthogonalityCase{Kind::First, 7, 6},
                    OrthogonalityCase{Kind::First, 64, 0}, OrthogonalityCase{Kind::First, 64, 37},
                    OrthogonalityCase{Kind::First, 1000, 999},
                    OrthogonalityCase{Kind::Second, 2, 0}, OrthogonalityCase{Kind::Second, 7, 5},
                    OrthogonalityCase{Kind::Second, 64, 31},
                    OrthogonalityCase{Kind::Second, 300, 298}));

// Both ways against the sums taken angle by angle: equal to rounding, where the direct angles
// (up to 2N·π) carry an error of about N·eps themselves. The transform's rounding grows only
// like log N.
struct DirectCase {
  int N;
  TChebyshevMethod method;
};

void PrintTo(const DirectCase& c, std::ostream* os) {
  *os << (c.method == TChebyshevMethod::Direct ? "direct" : "transform") << ", N = " << c.N;
}

class ChebyshevDirectTest : public testing::TestWithParam<DirectCase> {};

TEST_P(ChebyshevDirectTest, EqualsDirectSums) {
  const auto [N, method] = GetParam();
  int calls = 0;
  const auto f = [&calls](double x) -> Extended {
    ++calls;
    return std::exp(std::sin(3 * Extended(x))) / (1.5L + Extended(x));
  };
  for (const Kind kind : {Kind::First, Kind::Second}) {
    calls = 0;
    const TArray fast = Coefficients(kind, N, f, method);
    EXPECT_EQ(calls, N) << "f once per node";
    const TArray direct = DirectSums(kind, N, f);
    Extended worst = 0;
    for (int i = 0; i < N; ++i) worst = std::max(worst, std::fabs(fast[i] - direct[i]));
    std::printf("[ measured ] %s kind N=%d worst difference from direct sums %.3Lg\n",
                kind == Kind::First ? "first" : "second", N, worst);
    EXPECT_LE(worst, (16 + N) * kEps) << "N=" << N;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ChebyshevDirectTest, testing::ValuesIn([] {
      std::vector<DirectCase> cases;
      // 1 to 3 are the small sizes with their own paths; 257 and 1009 are primes, 1000 and
      // 1024 a product of small primes and a power of two, which FFTW takes differently.
      for (const int N : {1, 2, 3, 7, 64, 257, 1000, 1009, 1024})
        for (const auto method : {TChebyshevMethod::Direct, TChebyshevMethod::Transform})
          cases.push_back({N, method});
      return cases;
    }()));

// The window treats invalid operation, division by zero and overflow flags as errors.
TEST(ChebyshevCoefficients, RaiseNoFaultFlags) {
  const auto f = [](double x) { return std::sqrt(1 - Extended(x) * x); };
  ClearFaultFlags();
  // 400 takes the transform.
  for (const int N : {1, 2, 5, 400}) {
    TArray t(N, 0.0L), u(N, 0.0L);
    ChebyshevTCoefficients(N, t, f);
    ChebyshevUCoefficients(N, u, f);
    FpBarrier(t.back());
    FpBarrier(u.back());
  }
  EXPECT_FALSE(RaisedFault().has_value());
}

TEST(ChebyshevCoefficients, AddIntoTheArray) {
  // The first-kind sums scale whatever C[i] held with the sum; the second-kind sums add.
  const auto one = [](double) -> Extended { return 1; };
  TArray c(3, 0.0L);
  ChebyshevUCoefficients(3, c, one);
  ChebyshevUCoefficients(3, c, one);
  EXPECT_TRUE(Close(c[0], 2, 4 * kEps));
  EXPECT_TRUE(Close(c[1], 0, 4 * kEps));
}

TEST(ChebyshevCoefficients, ErrorsOfFPassThroughAndShortArraysAreRefused) {
  const auto failing = [](double x) -> Extended {
    if (x < -0.5) throw std::runtime_error("f failed");
    return x;
  };
  for (const Kind kind : {Kind::First, Kind::Second}) {
    const TSums sums = Sums(kind);
    TArray c(8, 0.0L), shorter(3, 0.0L);
    EXPECT_THROW(sums(8, c, failing), std::runtime_error);
    const auto one = [](double) -> Extended { return 1; };
    EXPECT_THROW(sums(4, shorter, one), std::invalid_argument);
    EXPECT_NO_THROW(sums(0, shorter, one));
    EXPECT_EQ(shorter[0], 0);
  }
}

}  // namespace
}  // namespace orvelta
