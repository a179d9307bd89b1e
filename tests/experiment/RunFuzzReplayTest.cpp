// Replays the run fuzz target's seeds with the target's own check: a run that passes the
// validation returns results of the promised sizes, every value finite, or throws a run error.
#include <gtest/gtest.h>

#include "RunFuzzCheck.h"
#include "support/FuzzSeeds.h"

namespace orvelta {
namespace {

TEST(RunFuzzReplay, EverySeedBehaves) {
  testing_support::ExpectFuzzSeedsBehave(ORVELTA_RUN_FUZZ_SEEDS, fuzzing::RunFuzzFault);
}

}  // namespace
}  // namespace orvelta
