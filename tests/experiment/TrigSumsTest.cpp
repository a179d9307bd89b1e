// The rotated partial sums of the closed-form trigonometric cases against direct summation,
// one library sine or cosine per term. Unit coefficients are the worst case for the drift of
// the rotation (every term counts fully), so the bound relative to Σ|c_k| holds for any
// coefficients.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "experiment/basis/Pipelines.h"
#include "support/CaseNames.h"

namespace orvelta {
namespace {

// ProgressionSums is called directly on a hand-built TRunResults, without a page or a computed
// expansion. The test supplies the coefficients and frequencies, the call fills Grid and Sums, and
// each sum is then recomputed term by term at the same x, keeping the worst relative difference.
struct SumsCase {
  const char* why;
  bool sine;
  int odd;  // ω_k = (2k + odd)·π/(2L)
  Extended length;
  int n, m;
  bool randomSigns;
};

using testing_support::PrintTo;

class TrigSums : public ::testing::TestWithParam<SumsCase> {};

TEST_P(TrigSums, MatchDirectSummationWithin1e15OfTheCoefficientSum) {
  const SumsCase& c = GetParam();
  const auto n = static_cast<std::size_t>(c.n);
  TRunResults r;
  r.Coefficients.assign(n, 1.0L);
  if (c.randomSigns) {
    // The fixed seed gives the same signs on every run, so a failure can be repeated.
    std::mt19937 random(3);
    for (Extended& ck : r.Coefficients) ck = (random() & 1) ? 1.0L : -0.75L;
  }
  r.Grid.assign(static_cast<std::size_t>(c.m) + 1, 0.0);
  r.Sums.assign(r.Grid.size(), 0.0);
  std::vector<Extended> omega(n);
  // Neighbouring frequencies differ by π/L, the step passed to ProgressionSums. With odd = 1 and L
  // = 2.5 they are π/5, 3π/5 and so on, 2π/5 apart.
  for (std::size_t k = 0; k < n; ++k) omega[k] = (2 * k + c.odd) * kPi / (2 * c.length);

  auto f = [](double) -> Extended { return 0; };
  const detail::TRunContext context(std::vector<TRealFunction>(4, TRealFunction(f)), nullptr);
  detail::ProgressionSums(context, c.sine, omega.data(), kPi / c.length, c.length, r);

  Extended total = 0;
  for (const Extended ck : r.Coefficients) total += std::fabs(ck);
  Extended worst = 0;
  for (std::size_t j = 0; j < r.Grid.size(); ++j) {
    const double x = static_cast<double>(static_cast<Extended>(j) * c.length / c.m);
    // Equality must be exact: at L = 1 the last frequency is about 9422, so an x off by 1e-16
    // moves the argument by about 1e-12, far above the tolerance.
    ASSERT_EQ(r.Grid[j], x) << "j = " << j;
    double direct = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
      const Extended arg = omega[k] * x;
      // The running sum is rounded to double after each term, so its own rounding counts against
      // the bound too.
      direct = static_cast<double>(direct +
                                   r.Coefficients[k] * (c.sine ? std::sin(arg) : std::cos(arg)));
    }
    worst = std::max(worst, std::fabs(static_cast<Extended>(r.Sums[j]) - direct) / total);
  }
  // For 3000 unit coefficients this allows an absolute error of 3e-12.
  EXPECT_LE(worst, 1e-15L) << c.why;
}

// The last row derives n from kAnchorSpacing, so it stays one term past an anchor if that constant
// changes.
INSTANTIATE_TEST_SUITE_P(
    ClosedFormCases, TrigSums,
    ::testing::Values(SumsCase{"sin(k pi x/L), L = 1", true, 0, 1.0L, 3000, 257, false},
                      SumsCase{"sin((2k+1) pi x/(2L)), L = 2.5", true, 1, 2.5L, 3000, 256, true},
                      SumsCase{"cos(k pi x/L), tiny L", false, 0, 1e-3L, 3000, 255, false},
                      SumsCase{"cos((2k+1) pi x/(2L)), long interval", false, 1, 1e3L, 3000, 254,
                               true},
                      SumsCase{"fewer terms than one anchor spacing", true, 0, 1.0L, 5, 10, true},
                      SumsCase{"one term past an anchor", false, 0, 1.0L,
                               static_cast<int>(detail::kAnchorSpacing) + 1, 16, false}));

}  // namespace
}  // namespace orvelta
