// Replays the evaluator fuzz target's seeds with the target's own check: no non-finite value
// reported as a value, and the same x gives the same bits whatever came before.
#include <gtest/gtest.h>

#include "EvalFuzzCheck.h"
#include "support/FuzzSeeds.h"

namespace orvelta {
namespace {

// One test over the folder as it is when the test runs, so a seed added since the build is
// replayed too.
TEST(EvalFuzzReplay, EverySeedBehaves) {
  const auto seeds = testing_support::FuzzSeeds(ORVELTA_EVAL_FUZZ_SEEDS);
  EXPECT_FALSE(seeds.empty()) << "no seeds in " << ORVELTA_EVAL_FUZZ_SEEDS;
  for (const testing_support::FuzzSeed& seed : seeds) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(seed.Bytes.data());
    EXPECT_EQ(fuzzing::EvalFuzzFault(data, seed.Bytes.size()), "") << seed.Name;
  }
}

}  // namespace
}  // namespace orvelta
