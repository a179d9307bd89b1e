#pragma once
// The seed corpus of a fuzz target, for the tests that replay it in the normal run.
#include <algorithm>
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

}  // namespace orvelta::testing_support
