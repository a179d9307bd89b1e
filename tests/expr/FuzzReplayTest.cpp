// Replays the fuzzer's seed corpus: every seed compiles into a well-formed tree, returns a
// code, or overflows on a literal, and compiling it again into the same record agrees.
#include <gtest/gtest.h>

#include <string>

#include "ParseTestSupport.h"
#include "core/MathError.h"
#include "expr/MathParser.h"
#include "support/FuzzSeeds.h"

namespace orvelta {
namespace {

TEST(FuzzReplay, EverySeedCompilesOrReturnsACode) {
  testing_support::ReplayFuzzSeeds(ORVELTA_FUZZ_SEEDS, [](const testing_support::FuzzSeed& seed) {
    const std::string& text = seed.Bytes;
    TMathFunction f;
    ParseResult code;
    try {
      code = f.Parse(text);
    } catch (const MathError& e) {
      EXPECT_EQ(e.Kind(), MathFault::Overflow);
      return;
    }
    EXPECT_LE(code, prBadNumber);
    if (code != prOk) return;
    EXPECT_EQ(testing::TreeFault(f), "");
    const std::string tree = testing::TreeText(f);
    ASSERT_EQ(f.Parse(text), prOk);
    EXPECT_EQ(testing::TreeText(f), tree);
  });
}

}  // namespace
}  // namespace orvelta
