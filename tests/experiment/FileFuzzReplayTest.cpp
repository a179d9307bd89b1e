// Replays the experiment file fuzzer's seeds: each is read or refused as the fuzz target
// demands (see fuzz/FileFuzzCheck.h).
#include <gtest/gtest.h>

#include "fuzz/FileFuzzCheck.h"
#include "support/FuzzSeeds.h"

namespace orvelta {
namespace {

TEST(FileFuzzReplay, EverySeedIsReadOrRefusedWithItsMessage) {
  testing_support::ReplayFuzzSeeds(ORVELTA_FILE_FUZZ_SEEDS,
                                   [](const testing_support::FuzzSeed& seed) {
                                     EXPECT_EQ(fuzzing::CheckExperimentFileInput(seed.Bytes), "");
                                   });
}

}  // namespace
}  // namespace orvelta
