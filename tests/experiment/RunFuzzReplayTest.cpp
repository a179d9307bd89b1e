// Replays the run fuzz target's seeds with the target's own check: a run that passes the
// validation returns results of the promised sizes, every value finite, or throws a run error.
#include <gtest/gtest.h>

#include "RunFuzzCheck.h"
#include "support/FuzzSeeds.h"

namespace orvelta {
namespace {

// One test over the folder as it is when the test runs, so a seed added since the build is
// replayed too.
TEST(RunFuzzReplay, EverySeedBehaves) {
  const auto seeds = testing_support::FuzzSeeds(ORVELTA_RUN_FUZZ_SEEDS);
  EXPECT_FALSE(seeds.empty()) << "no seeds in " << ORVELTA_RUN_FUZZ_SEEDS;
  for (const testing_support::FuzzSeed& seed : seeds) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(seed.Bytes.data());
    EXPECT_EQ(fuzzing::RunFuzzFault(data, seed.Bytes.size()), "") << seed.Name;
  }
}

}  // namespace
}  // namespace orvelta
