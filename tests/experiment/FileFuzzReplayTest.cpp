// Replays the experiment file fuzzer's seeds: each is read or refused as the fuzz target
// demands (see fuzz/FileFuzzCheck.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FileFuzzCheck.h"

namespace orvelta {
namespace {

TEST(FileFuzzReplay, EverySeedIsReadOrRefusedWithItsMessage) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ORVELTA_FILE_FUZZ_SEEDS)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ++seeds;
    EXPECT_EQ(fuzzing::CheckExperimentFileInput(text), "") << entry.path().filename();
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << ORVELTA_FILE_FUZZ_SEEDS;
}

}  // namespace
}  // namespace orvelta
