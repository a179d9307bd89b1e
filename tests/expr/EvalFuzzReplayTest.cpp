// Replays the evaluator fuzz target's seeds with the target's own check: no non-finite value
// reported as a value, and the same x gives the same bits whatever came before.
#include <gtest/gtest.h>

#include "EvalFuzzCheck.h"
#include "support/FuzzSeeds.h"

namespace orvelta {
namespace {

TEST(EvalFuzzReplay, EverySeedBehaves) {
  testing_support::ExpectFuzzSeedsBehave(ORVELTA_EVAL_FUZZ_SEEDS, fuzzing::EvalFuzzFault);
}

}  // namespace
}  // namespace orvelta
