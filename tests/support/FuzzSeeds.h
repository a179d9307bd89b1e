#pragma once
// The seed corpus of a fuzz target, for the tests that replay it in the normal run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orvelta::testing_support {

struct FuzzSeed {
  std::string Name;   // the file name
  std::string Bytes;  // the whole file
};

inline std::vector<FuzzSeed> FuzzSeeds(const char* folder) {
  std::vector<FuzzSeed> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    FuzzSeed seed{entry.path().filename().string(),
                  {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
    std::replace_if(
        seed.Name.begin(), seed.Name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    seeds.push_back(std::move(seed));
  }
  std::sort(seeds.begin(), seeds.end(),
            [](const FuzzSeed& a, const FuzzSeed& b) { return a.Name < b.Name; });
  return seeds;
}

// Replays every seed of the folder as it is when the test runs, so that a seed added since the
// build is replayed too; replay(seed) runs under the seed's name as a trace. An empty folder
// fails: it would pass every target unseen.
template <class Replay>
void ReplayFuzzSeeds(const char* folder, Replay replay) {
  const std::vector<FuzzSeed> seeds = FuzzSeeds(folder);
  EXPECT_FALSE(seeds.empty()) << "no seeds in " << folder;
  for (const FuzzSeed& seed : seeds) {
    SCOPED_TRACE(seed.Name);
    replay(seed);
  }
}

// The same for a target whose check returns what a seed did wrong, or "" when it behaved.
template <class Check>
void ExpectFuzzSeedsBehave(const char* folder, Check check) {
  ReplayFuzzSeeds(folder, [&check](const FuzzSeed& seed) {
    EXPECT_EQ(check(reinterpret_cast<const std::uint8_t*>(seed.Bytes.data()), seed.Bytes.size()),
              "");
  });
}

}  // namespace orvelta::testing_support
