// AddLegendreColumnSums against Σ w·P_i(x) by LegendreP node by node. The run hands it node
// counts that are even (nodes come 16, 32 or 64 to a panel), so a last odd node is met only
// here: odd ranges, ranges that start at an odd node, and N = 1 and 2, where the recurrence
// does not start.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/LegendreMX.h"
#include "numeric/PolynomialSeries.h"
#include "special/OrthplMX.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

struct MomentCase {
  std::size_t begin, end;
  int N;
};

class LegendreMomentsTest : public ::testing::TestWithParam<MomentCase> {};

TEST_P(LegendreMomentsTest, AddsEveryNodeOfTheRange) {
  const MomentCase& c = GetParam();
  TLegendreNodes nodes;
  for (int j = 0; j < 9; ++j) {
    nodes.x.push_back(std::cos(0.37L * j + 0.1L));
    nodes.w.push_back(0.5L + 0.125L * j);
  }
  std::vector<Extended> sums(static_cast<std::size_t>(c.N), 1.0L);  // added to, not replaced
  AddLegendreColumnSums(nodes.x.data() + c.begin, nodes.w.data() + c.begin, c.end - c.begin, c.N,
                        sums.data());
  for (int i = 0; i < c.N; ++i) {
    Extended want = 1;
    for (std::size_t j = c.begin; j < c.end; ++j) want += nodes.w[j] * LegendreP(i, nodes.x[j]);
    EXPECT_TRUE(testing_support::Close(sums[i], want, 1e-17L)) << "i = " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, LegendreMomentsTest,
                         ::testing::Values(MomentCase{0, 9, 12}, MomentCase{0, 1, 12},
                                           MomentCase{3, 8, 12}, MomentCase{1, 4, 5},
                                           MomentCase{0, 9, 1}, MomentCase{2, 7, 2},
                                           MomentCase{4, 4, 6}));

}  // namespace
}  // namespace orvelta
