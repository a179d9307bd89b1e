// Replays the fuzzer's seed corpus: every seed compiles into a well-formed tree, returns a
// code, or overflows on a literal, and compiling it again into the same record agrees.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ParseTestSupport.h"
#include "core/MathError.h"
#include "expr/MathParser.h"

namespace orvelta {
namespace {

TEST(FuzzReplay, EverySeedCompilesOrReturnsACode) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ORVELTA_FUZZ_SEEDS)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(entry.path().filename().string());
    ++seeds;
    TMathFunction f;
    ParseResult code;
    try {
      code = f.Parse(text);
    } catch (const MathError& e) {
      EXPECT_EQ(e.Kind(), MathFault::Overflow);
      continue;
    }
    EXPECT_LE(code, prBadNumber);
    if (code != prOk) continue;
    EXPECT_EQ(testing::TreeFault(f), "");
    const std::string tree = testing::TreeText(f);
    ASSERT_EQ(f.Parse(text), prOk);
    EXPECT_EQ(testing::TreeText(f), tree);
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << ORVELTA_FUZZ_SEEDS;
}

}  // namespace
}  // namespace orvelta
