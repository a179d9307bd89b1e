// Texts as long as the function entry allows (32 767 characters): sums and products nest to the
// right, so such a formula is as deep as it is long. Each must compile without exhausting the
// stack, also under AddressSanitizer, and come out as a well-formed tree.
#include <gtest/gtest.h>

#include <string>

#include "ParseTestSupport.h"
#include "expr/MathParser.h"

namespace orvelta {
namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// piece repeated `times` times, joined by op: «x+x+...+x».
std::string Chain(const std::string& piece, char op, int times) {
  std::string text = piece;
  for (int i = 1; i < times; ++i) (text += op) += piece;
  return text;
}

struct DeepCase {
  std::string text;
  ParseResult code;
  std::uint32_t nodes;  // expected NodeCount when the text compiles
  const char* why;
};

void PrintTo(const DeepCase& c, std::ostream* os) {
  *os << c.text.size() << " characters (" << c.why << ")";
}

class ParseDeep : public ::testing::TestWithParam<DeepCase> {};

TEST_P(ParseDeep, CompilesWithoutExhaustingTheStack) {
  const DeepCase& c = GetParam();
  ASSERT_LE(c.text.size(), 32767u);
  TMathFunction f;
  ASSERT_EQ(f.Parse(c.text), c.code);
  if (c.code != prOk) return;
  EXPECT_EQ(f.NodeCount, c.nodes);
  EXPECT_EQ(testing::TreeFault(f), "");
}

const DeepCase kDeep[] = {
    {Repeat("(", 16000) + "x" + Repeat(")", 16000), prOk, 1, "16 000 parentheses around x"},
    {Chain("x", '+', 10000), prOk, 19999, "a sum of 10 000 terms"},
    {Chain("x", '+', 16384), prOk, 32767, "the longest sum"},
    {Chain("x", '-', 16384), prOk, 32767, "the longest difference: every level exchanges signs"},
    {Chain("x", '/', 16384), prOk, 32767, "the longest quotient"},
    {Chain("x", '^', 16384), prOk, 32767, "the longest power tower"},
    {Chain("2", '*', 300), prOk, 599, "a product of 300 literals, beyond 45 literal slots"},
    {Chain("1.5", '*', 8192), prOk, 16383, "8 192 literals"},
    {Repeat("-(", 8191) + "x" + Repeat(")", 8191), prOk, 8192, "nested negations"},
    {Repeat("Sin(", 6553) + "x" + Repeat(")", 6553), prOk, 6554, "nested calls"},
    {Repeat("(x+", 8191) + "x" + Repeat(")", 8191), prOk, 16383, "sums nested to the right"},
    {Repeat("(", 8191) + "x" + Repeat("+x)", 8191), prOk, 16383, "sums nested to the left"},
    {Chain("(x-t)", '*', 5461), prOk, 5461 * 4 - 1, "groups in a long product"},
    {Repeat("(", 16000) + "y" + Repeat(")", 16000), prUnknownName, 0, "deep but unknown"},
    {Chain("x", '+', 16383) + "+", prUnknownName, 0, "deep with a missing last operand"},
    {Chain("y", '+', 16383), prUnknownName, 0, "every term an error: the whole sum is searched"},
    {Chain("y", '+', 16000) + "+2x", prBadNumber, 0, "a malformed number found at the end"},
    {Repeat("if(x)*", 5460) + "1", prUnknownName, 0, "many mis-cut if calls"},
    {"if(1," + Chain("x", '+', 2000) + ",t)*" + Repeat("if(x)*", 700) + "t", prUnknownName, 0,
     "every if re-reads the long middle operand of the first"},
};
INSTANTIATE_TEST_SUITE_P(Deep, ParseDeep, ::testing::ValuesIn(kDeep));

}  // namespace
}  // namespace orvelta
