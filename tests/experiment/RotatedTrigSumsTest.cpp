// The general Robin sums by rotation along the grid against the same sums formed term by term,
// each sine from its own argument, as the run formed them before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "experiment/basis/RotatedTrigSums.h"
#include "numeric/EigenMX.h"
#include "support/CaseNames.h"

namespace orvelta {
namespace {

using detail::TTrigTerm;

struct RobinCase {
  const char* why;
  double a1, b1, a2, b2, L;
  int n, m;
};

using testing_support::PrintTo;

// The eigenfunctions in the forms the run takes them: sin(μx/L + φ), tan φ = μ·b1/(a1·L), the
// cosine when a1 = 0; b1 + a1·x for λ = 0; b1·κ·cosh κx + a1·sinh κx for λ = −κ².
std::vector<TTrigTerm> Terms(const RobinCase& c) {
  std::vector<TTrigTerm> terms;
  const Extended L = c.L, a1 = c.a1, b1 = c.b1;
  for (const Eigenvalue& e : LowestEigenvalues(c.n, c.a1, c.b1, c.a2, c.b2, c.L)) {
    const Extended kappa = e.mu / L;
    switch (e.sign) {
      case EigenSign::Positive:
        terms.push_back(a1 != 0 ? TTrigTerm{TTrigTerm::Sine, kappa, std::atan(e.mu * b1 / (a1 * L))}
                                : TTrigTerm{TTrigTerm::Cosine, kappa});
        break;
      case EigenSign::Zero:
        terms.push_back(TTrigTerm{TTrigTerm::Linear, 0, 0, b1, a1});
        break;
      case EigenSign::Negative:
        terms.push_back(TTrigTerm{TTrigTerm::Exponential, kappa, 0, (b1 * kappa + a1) / 2,
                                  (b1 * kappa - a1) / 2});
        break;
    }
  }
  return terms;
}

class RotatedTrigSumsTest : public testing::TestWithParam<RobinCase> {};

// The terms within 1e-16·Σ|c_k| of direct summation at the stored grid points, the sums held in
// extended precision so that the doubles' rounding does not hide their error. Cut into blocks
// that start inside a segment, the run's double sums are the same to the bit.
TEST_P(RotatedTrigSumsTest, AgreeWithDirectSummation) {
  const RobinCase& c = GetParam();
  const std::vector<TTrigTerm> terms = Terms(c);
  const std::size_t n = terms.size(), points = static_cast<std::size_t>(c.m) + 1;
  std::vector<Extended> coefficients(n), t(points), sums(points);
  std::vector<double> x(points), whole(points), blocks(points);
  Extended total = 0;
  for (std::size_t k = 0; k < n; ++k) {
    coefficients[k] = (k % 2 ? -1 : 1) / (1 + 0.1L * k);
    total += std::fabs(coefficients[k]);
  }
  const Extended L = c.L, h = L / c.m;
  for (std::size_t j = 0; j < points; ++j) {
    t[j] = static_cast<Extended>(j) * L / c.m;
    x[j] = static_cast<double>(t[j]);
  }
  detail::RotatedTrigSums(terms, coefficients.data(), n, h, x.data(), t.data(), 0, points,
                          sums.data());
  Extended worst = 0;
  for (std::size_t j = 0; j < points; ++j) {
    Extended direct = 0;
    for (std::size_t k = 0; k < n; ++k)
      direct += coefficients[k] * detail::TermValue(terms[k], x[j]);
    worst = std::max(worst, std::fabs(sums[j] - direct));
  }
  std::printf("[ measured ] %s: worst %.3Lg of sum |c_k| %.3Lg\n", c.why, worst, total);
  EXPECT_LE(worst, 1e-16L * total);

  detail::RotatedTrigSums(terms, coefficients.data(), n, h, x.data(), t.data(), 0, points,
                          whole.data());
  for (std::size_t begin = 0; begin < points; begin += 700)
    detail::RotatedTrigSums(terms, coefficients.data(), n, h, x.data(), t.data(), begin,
                            std::min(points, begin + 700), blocks.data());
  EXPECT_EQ(whole, blocks);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, RotatedTrigSumsTest,
    testing::Values(RobinCase{"a1 = b1 = a2 = b2 = 1", 1, 1, 1, 1, 1, 60, 3000},
                    RobinCase{"b1 = 0: sines without phase", 1, 0, 1, 1, 1, 60, 3000},
                    RobinCase{"a1 = 0: cosines", 0, 1, 1, 1, 1, 60, 3000},
                    RobinCase{"a zero eigenvalue", 1, 1, -1, 2, 1, 60, 3000},
                    RobinCase{"a negative eigenvalue", -2, 1, 1, 1, 1, 60, 3000},
                    RobinCase{"long interval, high modes", 1, 1, 1, 1, 1e3, 200, 5000},
                    RobinCase{"tiny interval", 1, 1e-3, 2, 1e-3, 1e-3, 60, 1000},
                    RobinCase{"fewer points than a segment", 3, 1, 1, 2, 2, 30, 100}));

}  // namespace
}  // namespace orvelta
