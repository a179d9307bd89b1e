// Chebyshev, second-kind and Legendre series summed on a grid through samples in θ = arccos x,
// against the three-term recurrence at each point and against a quadruple-precision Clenshaw sum.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/ChebyshevGridSums.h"
#include "numeric/PolynomialConversion.h"
#include "support/CaseNames.h"

namespace orvelta {
namespace {

enum class Family { T, U, Legendre };

struct GridSumCase {
  const char* why;
  Family family;
  std::size_t n;
  int decay;  // c_k ~ 1/(k + 1)^decay with signs + + −, or 0.97^k for decay < 0
};

using testing_support::PrintTo;

// φ_k(x) for k < n in extended precision, by the families' recurrences.
template <class Real>
std::vector<Real> Values(Family family, std::size_t n, Real x) {
  std::vector<Real> p(n);
  if (n > 0) p[0] = 1;
  if (n > 1) p[1] = family == Family::U ? 2 * x : x;
  for (std::size_t k = 2; k < n; ++k) {
    if (family == Family::Legendre) {
      const Real kk = static_cast<Real>(k);
      p[k] = ((2 * kk - 1) * x * p[k - 1] - (kk - 1) * p[k - 2]) / kk;
    } else {
      p[k] = 2 * x * p[k - 1] - p[k - 2];
    }
  }
  return p;
}

std::vector<Extended> ChebyshevCoefficients(Family family, const std::vector<Extended>& c) {
  std::vector<Extended> a(c.size());
  if (family == Family::T) return c;
  if (family == Family::U) {
    ChebyshevOfSecondKind(c, a);
    return a;
  }
  const std::vector<Extended> lambda = HalfRisingRatios(c.size());
  for (std::size_t m = 0; m < c.size(); ++m) a[m] = ChebyshevOfLegendre(c, lambda, m);
  return a;
}

class ChebyshevGridSumsTest : public testing::TestWithParam<GridSumCase> {};

// Within 1e-16·Σ|c_k|·max|φ_k| of the recurrence summed in quadruple precision, at the grid's
// ends, the points beside them where arccos is steepest, and a uniform grid between.
TEST_P(ChebyshevGridSumsTest, AgreeWithTheRecurrence) {
  const GridSumCase& g = GetParam();
  std::vector<Extended> c(g.n);
  Extended scale = 0;
  for (std::size_t k = 0; k < g.n; ++k) {
    const Extended size = g.decay < 0 ? std::pow(0.97L, static_cast<Extended>(k))
                                      : std::pow(Extended(k + 1), -Extended(g.decay));
    c[k] = k % 3 == 2 ? -size : size;
    scale += std::fabs(c[k]) * (g.family == Family::U ? k + 1 : 1);
  }
  const TChebyshevSamples samples = SampleChebyshevSeries(ChebyshevCoefficients(g.family, c));
  std::vector<double> x = {
      -1.0, std::nextafter(-1.0, 0.0), 1.0, std::nextafter(1.0, 0.0), 0.0, -1 + 1e-9, 1 - 3e-12};
  const int M = 997;
  for (int j = 0; j <= M; ++j) x.push_back(-1 + 2.0 * j / M);
  Extended worst = 0, worstDirect = 0;
  for (const double xj : x) {
    const std::vector<__float128> p = Values<__float128>(g.family, g.n, xj);
    const std::vector<Extended> e = Values<Extended>(g.family, g.n, xj);
    __float128 exact = 0;
    Extended direct = 0;
    for (std::size_t k = 0; k < g.n; ++k) {
      exact += static_cast<__float128>(c[k]) * p[k];
      direct += c[k] * e[k];
    }
    const Extended fast = ChebyshevSeriesAt(samples, xj);
    worst = std::max(worst, std::fabs(fast - static_cast<Extended>(exact)));
    worstDirect = std::max(worstDirect, std::fabs(direct - static_cast<Extended>(exact)));
  }
  EXPECT_LE(worst, 1e-16L * scale) << "the recurrence itself is off by " << worstDirect / scale
                                   << " of the scale, the grid sums by " << worst / scale;
}

INSTANTIATE_TEST_SUITE_P(
    Families, ChebyshevGridSumsTest,
    testing::Values(GridSumCase{"T, a jump's decay", Family::T, 1000, 1},
                    GridSumCase{"T, a kink's decay", Family::T, 300, 2},
                    GridSumCase{"T, geometric", Family::T, 700, -1},
                    GridSumCase{"T, one term", Family::T, 1, 1},
                    GridSumCase{"T, n = 2", Family::T, 2, 0},
                    GridSumCase{"U, a jump's decay", Family::U, 1000, 1},
                    GridSumCase{"U, a kink's decay", Family::U, 257, 2},
                    GridSumCase{"Legendre, a jump's decay", Family::Legendre, 1000, 1},
                    GridSumCase{"Legendre, a kink's decay", Family::Legendre, 2000, 2},
                    GridSumCase{"Legendre, no decay", Family::Legendre, 500, 0},
                    GridSumCase{"Legendre, geometric", Family::Legendre, 64, -1}));

// The rewritten coefficients reproduce φ_k exactly where it is known: P_2 = (3T_2 + T_0)/4,
// U_3 = 2T_3 + 2T_1.
TEST(PolynomialConversion, MatchesLowDegrees) {
  const std::vector<Extended> p2 = {0, 0, 1};
  const std::vector<Extended> lambda = HalfRisingRatios(3);
  EXPECT_EQ(ChebyshevOfLegendre(p2, lambda, 0), 0.25L);
  EXPECT_EQ(ChebyshevOfLegendre(p2, lambda, 1), 0.0L);
  EXPECT_EQ(ChebyshevOfLegendre(p2, lambda, 2), 0.75L);
  const std::vector<Extended> u3 = {0, 0, 0, 1};
  std::vector<Extended> a(4);
  ChebyshevOfSecondKind(u3, a);
  EXPECT_EQ(a, (std::vector<Extended>{0, 2, 0, 2}));
}

}  // namespace
}  // namespace orvelta
