// The extrapolation of a sampling cut short: from the rounds of a real sampling, cut after a
// few of them, the forecast must come near what the whole sampling made, and must never take a
// sampling that ends for one that passes the budget (or the reverse).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "numeric/SampledFunction.h"
#include "numeric/SamplingForecast.h"

namespace orvelta {
namespace {

struct ForecastCase {
  const char* why;
  Extended (*f)(double);
  std::size_t roundsSeen;
  double atLeast, atMost;  // forecast evaluations over those the sampling made
  bool overBudget;
};

class SamplingForecastTest : public ::testing::TestWithParam<ForecastCase> {};

TEST_P(SamplingForecastTest, ComesNearTheWholeSampling) {
  const ForecastCase& c = GetParam();
  std::vector<TSamplingRound> rounds;
  const TSamplingRounds record = [&rounds](std::size_t panels, std::int64_t before) {
    rounds.push_back(TSamplingRound{panels, before});
  };
  const TBatchSampler sampler = [&c](const double* x, Extended* fx, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) fx[i] = c.f(x[i]);
  };
  double made = static_cast<double>(kSampleBudget);
  bool passed = false;
  try {
    made = static_cast<double>(SampleAdaptively(0, 1, sampler, 1e-14, 1, record).evaluations);
  } catch (const QuadratureBudgetError&) {
    passed = true;
    made = static_cast<double>(rounds.back().evaluationsBefore);
  }
  ASSERT_EQ(passed, c.overBudget);
  ASSERT_GT(rounds.size(), c.roundsSeen);
  rounds.resize(c.roundsSeen);
  const TSamplingForecast forecast = ExtrapolateSampling(rounds);
  EXPECT_EQ(forecast.overBudget, c.overBudget);
  EXPECT_GE(forecast.evaluations, c.atLeast * made);
  EXPECT_LE(forecast.evaluations, c.atMost * made);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SamplingForecastTest,
    ::testing::Values(
        // A kink refines two panels a round: the count stays, and the forecast follows it down
        // to the smallest width, while the test weighted by the panel's share stops a kink at
        // about half that depth. At most twice the truth, far from the budget.
        ForecastCase{"KinkRefinedRoundByRound",
                     [](double x) -> Extended { return std::fabs(x - 0.3); }, 12, 1.0, 2.5, false},
        // Oscillation that passes the budget: every round doubles until the budget error.
        ForecastCase{"OscillationBeyondTheBudget",
                     [](double x) -> Extended { return std::sin(1e7 * x); }, 6, 1.0, 1.0, true},
        // Two kinks resolved at different depths: the count falls from four to two; a growth
        // held at 1 overestimates as for one kink, never up to the budget.
        ForecastCase{
            "CountThatFalls",
            [](double x) -> Extended { return std::fabs(x - 0.3) + 1e-9 * std::fabs(x - 0.7); }, 20,
            1.0, 2.5, false}),
    [](const auto& info) { return std::string(info.param.why); });

TEST(SamplingForecast, NothingSeenIsTheBudget) {
  const TSamplingForecast forecast = ExtrapolateSampling({});
  EXPECT_TRUE(forecast.overBudget);
  EXPECT_EQ(forecast.evaluations, static_cast<double>(kSampleBudget));
}

}  // namespace
}  // namespace orvelta
