// The listing is what `orvelta-cli parse` shows a student, so its layout is pinned here.
#include <gtest/gtest.h>

#include "expr/MathParser.h"
#include "expr/ParseListing.h"

namespace orvelta {
namespace {

// Both strings are compared in full, so column padding, line order and the final newline all
// count.
struct ListingCase {
  const char* text;
  const char* listing;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// ListingCase.
void PrintTo(const ListingCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class ParseListings : public ::testing::TestWithParam<ListingCase> {};

TEST_P(ParseListings, NodeTableAndLiteralSlots) {
  TMathFunction f;
  ASSERT_EQ(f.Parse(GetParam().text), prOk);
  EXPECT_EQ(ParseListing(f), GetParam().listing);
}

// Nodes are numbered in preorder: in the second formula 2*T takes nodes 3 to 5, so the third
// operand of opIf is node 6. Its literals take slots 6 and 7 and print as stored, in single
// precision, hence the long form of 0.1. The constants pi and el show a value beside their name,
// the variables x and t only the name.
INSTANTIATE_TEST_SUITE_P(
    Listings, ParseListings,
    ::testing::Values(ListingCase{"Sin(pi*x)",
                                  "node  opcode        operands\n"
                                  "   1  opSin         2\n"
                                  "   2  opMul         3 4\n"
                                  "   3  opLoad        slot 4 pi = 3.141592653589793\n"
                                  "   4  opLoad        slot 1 x\n"
                                  "literal slots: none\n"},
                      ListingCase{"if(el,2*T,0.1)",
                                  "node  opcode        operands\n"
                                  "   1  opIf          2 3 6\n"
                                  "   2  opLoad        slot 0 el = 0.5772156649015329\n"
                                  "   3  opMul         4 5\n"
                                  "   4  opLoad        slot 6 = 2\n"
                                  "   5  opLoad        slot 2 t\n"
                                  "   6  opLoad        slot 7 = 0.10000000149011612\n"
                                  "literal slots:\n"
                                  "  slot 6 = 2\n"
                                  "  slot 7 = 0.10000000149011612\n"}));

// The listing prints a leaf's slot instead of operands, and a byte that is no opcode as "op?".
TEST(OpCodeRows, OperandCountsAreOperandNodes) {
  EXPECT_EQ(OperandCount(opLoad), 0) << "word 1 of a leaf is a slot, not a node";
  EXPECT_EQ(OperandCount(opNeg), 1);
  EXPECT_EQ(OperandCount(opBesselK), 2);
  EXPECT_EQ(OperandCount(opIf), 3);
  // The negative count tells a byte without an opcode from a leaf, whose count is 0; TreeFault
  // relies on that sign.
  EXPECT_EQ(OperandCount(15), -1) << "a gap in the numbering";
  EXPECT_STREQ(OpCodeName(15), "op?");
  EXPECT_STREQ(OpCodeName(255), "op?");
}

}  // namespace
}  // namespace orvelta
