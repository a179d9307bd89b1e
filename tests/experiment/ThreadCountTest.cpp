// The default worker count follows the cores the process may run on: under taskset -c 0-1 a
// run on fifteen workers would only take turns on two, and the forecast would divide by
// fifteen what two cores do.
#include <gtest/gtest.h>

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

#include "experiment/Experiment.h"

namespace orvelta {
namespace {

#ifdef __linux__
TEST(DefaultThreadCount, FollowsTheAffinityMask) {
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
  if (CPU_COUNT(&saved) < 2) GTEST_SKIP() << "one core: nothing to narrow";
  cpu_set_t two;
  CPU_ZERO(&two);
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
    if (CPU_ISSET(cpu, &saved)) {
      CPU_SET(cpu, &two);
      ++taken;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
  const unsigned narrowed = DefaultThreadCount();
  ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
  EXPECT_EQ(narrowed, 2u);
  EXPECT_EQ(DefaultThreadCount(),
            std::min(static_cast<unsigned>(CPU_COUNT(&saved)), kMaxThreadCount));
}
#endif

}  // namespace
}  // namespace orvelta
