// The closed sine and cosine sums by transforms against the same sums term by term.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/Constants.h"
#include "numeric/ClosedTrigSums.h"
#include "support/CaseNames.h"

namespace orvelta {
namespace {

struct TransformCase {
  const char* why;
  TTrigFamily family;
  std::size_t n, M;
  double L;
};

using testing_support::PrintTo;

Extended Omega(TTrigFamily family, std::size_t k, Extended L) {
  const bool half = family == TTrigFamily::SineHalf || family == TTrigFamily::CosineHalf;
  return half ? (2 * static_cast<Extended>(k) + 1) * kPi / (2 * L) : k * kPi / L;
}

class ClosedTrigSumsTest : public testing::TestWithParam<TransformCase> {};

// Against Σ c_k·e_k(x_j) summed in extended precision at the grid's doubles, within
// 1e-16·Σ|c_k|: the slope term must carry each point's rounding, which alone moves the sum by up
// to Σ|c_k|·ω_k·|x_j − jL/M| (about 1e-13·Σ|c_k| at k = 1000).
TEST_P(ClosedTrigSumsTest, AgreeWithTheDirectSum) {
  const TransformCase& c = GetParam();
  const Extended L = c.L;
  std::vector<Extended> coefficients(c.n), omega(c.n), t(c.M + 1);
  std::vector<double> x(c.M + 1), sums(c.M + 1);
  Extended total = 0;
  for (std::size_t k = 0; k < c.n; ++k) {
    // Slowly decaying, of both signs, so that the high frequencies count.
    coefficients[k] = (k % 3 == 1 ? -1 : 1) / (1 + 0.01L * k);
    omega[k] = Omega(c.family, k, L);
    total += std::fabs(coefficients[k]);
  }
  for (std::size_t j = 0; j <= c.M; ++j) {
    t[j] = static_cast<Extended>(j) * L / c.M;
    x[j] = static_cast<double>(t[j]);
  }
  ClosedTrigSums(c.family, coefficients.data(), omega.data(), c.n, c.M, x.data(), t.data(),
                 sums.data());
  const bool sine = c.family == TTrigFamily::SineInteger || c.family == TTrigFamily::SineHalf;
  Extended worst = 0;
  for (std::size_t j = 0; j <= c.M; ++j) {
    Extended direct = 0;
    for (std::size_t k = 0; k < c.n; ++k) {
      const Extended angle = omega[k] * x[j];
      direct += coefficients[k] * (sine ? std::sin(angle) : std::cos(angle));
    }
    worst = std::max(worst, std::fabs(sums[j] - direct));
  }
  std::printf("[ measured ] %s: worst %.3Lg of sum |c_k| %.4Lg\n", c.why, worst, total);
  EXPECT_LE(worst, 1e-16L * total);
}

INSTANTIATE_TEST_SUITE_P(
    Families, ClosedTrigSumsTest,
    testing::Values(
        TransformCase{"Dirichlet sines", TTrigFamily::SineInteger, 200, 1000, 1},
        TransformCase{"Neumann cosines", TTrigFamily::CosineInteger, 200, 1000, 1},
        TransformCase{"quarter-wave sines", TTrigFamily::SineHalf, 200, 1000, 1},
        TransformCase{"quarter-wave cosines", TTrigFamily::CosineHalf, 200, 1000, 1},
        TransformCase{"more terms than intervals: folded", TTrigFamily::SineInteger, 150, 40, 2.5},
        TransformCase{"folded cosines", TTrigFamily::CosineInteger, 150, 40, 2.5},
        TransformCase{"folded quarter-wave sines", TTrigFamily::SineHalf, 150, 37, 0.3},
        TransformCase{"folded quarter-wave cosines", TTrigFamily::CosineHalf, 150, 37, 0.3},
        TransformCase{"two intervals", TTrigFamily::SineInteger, 9, 2, 1},
        TransformCase{"a prime grid and a long interval", TTrigFamily::CosineHalf, 300, 997, 1e3}));

}  // namespace
}  // namespace orvelta
