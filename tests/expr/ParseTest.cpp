/*
 * Compiles formula texts with TMathFunction::Parse and pins down the returned code, the shape of
 * the tree, the numbering of nodes and slots, and the value of each literal. Three tables of cases
 * feed one test body, which checks the record with TreeFault and then compares its TreeText, first
 * for a fresh record and then for one that already held a larger formula. Separate tests read Ops,
 * Args and Slots directly, because the rendered text hides the indices. A last table covers
 * literals, where an overflow arrives as a thrown MathError and not as a code. Trees are read only
 * after Parse has returned prOk.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ParseTestSupport.h"
#include "core/MathError.h"
#include "expr/MathParser.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

using testing::TreeFault;
using testing::TreeText;

// One row of the tables below. Rows that expect a failure leave tree empty, and why goes into the
// printed name of the case through PrintTo.
struct ParseCase {
  const char* text;
  ParseResult code;
  const char* tree;  // prefix rendering of the compiled tree; unused unless code is prOk
  const char* why;
};

// Texts of hundreds of characters show their start and their length, so a name stays one short
// line.
void PrintText(std::string_view text, std::ostream* os) {
  // The margin of 8 keeps a text whole when cutting would save little: 40 bytes are still printed
  // in full, while 41 bytes show the first 32 and the length.
  constexpr std::size_t kShown = 32;
  if (text.size() <= kShown + 8) {
    *os << "«" << text << "»";
  } else {
    *os << "«" << text.substr(0, kShown) << "…» of " << text.size() << " characters";
  }
}

void PrintTo(const ParseCase& c, std::ostream* os) {
  PrintText(c.text, os);
  *os << " (" << c.why << ")";
}

// A record that has held a larger formula: entries above the new counts keep old values.
TMathFunction UsedRecord() {
  TMathFunction f;
  // This formula has 31 nodes and ten literals, so it leaves entries well beyond what a short
  // formula fills. EXPECT is used because ASSERT returns without a value and does not compile in a
  // function that returns a record.
  EXPECT_EQ(f.Parse("Sin(pi*x)+Cos(z)*9+8+7+6+5+4-LegendreP(3,x)*2.5-7/t^0.25"), prOk);
  return f;
}

class ParseCases : public ::testing::TestWithParam<ParseCase> {};

// Rows with an error code end after the code check, since a failed compilation leaves no complete
// tree to compare. The other rows go through both records.
TEST_P(ParseCases, CodeAndTree) {
  const ParseCase& c = GetParam();
  TMathFunction fresh;
  ASSERT_EQ(fresh.Parse(c.text), c.code);
  if (c.code != prOk) return;
  // TreeFault comes first because TreeText follows operand indices without checking them; a fault
  // reported here explains a strange text below.
  EXPECT_EQ(TreeFault(fresh), "");
  EXPECT_EQ(TreeText(fresh), c.tree);

  // Recompiling into a used record gives the same tree as into a fresh one.
  TMathFunction used = UsedRecord();
  ASSERT_EQ(used.Parse(c.text), prOk);
  EXPECT_EQ(TreeFault(used), "");
  EXPECT_EQ(TreeText(used), c.tree);
  // The counts need their own check. TreeFault accepts a SlotCount that is too high, and TreeText
  // prints slot values but not slot numbers, so literals appended after the old ones would pass
  // both.
  EXPECT_EQ(used.NodeCount, fresh.NodeCount);
  EXPECT_EQ(used.SlotCount, fresh.SlotCount);
}

// Splitting at the leftmost operator alone would turn 10-4-3 into 10-(4-3) = 9. Exchanging + and -
// in the right operand gives 10-(4+3) = 3, the usual result. Division works the same way: 8/4/2
// becomes 8/(4*2) = 1, not 8/(4/2) = 4. For x-t+z no exchange is needed, because the split at +
// leaves x-t whole on the left. A change to the search order or to the exchange must keep these
// rows together.
const ParseCase kShapes[] = {
    {"x", prOk, "x", "a variable is a single leaf"},
    {"Sin(pi*x)", prOk, "Sin(Mul(pi,x))", "the default formula"},
    {" Sin ( pi * x ) ", prOk, "Sin(Mul(pi,x))", "spaces are removed first"},
    {"S in(pi*x)", prOk, "Sin(Mul(pi,x))", "even inside names"},
    {"2*x+0.1", prOk, "Add(Mul(2,x),0.10000000149011612)", "literals are single precision"},
    {"X*T*Z", prOk, "Mul(x,Mul(t,z))", "variables in upper case"},
    {"ee+el+pi", prOk, "Add(ee,Add(el,pi))", "named constants"},
    // The associativity table: the leftmost operator at top level splits, + - * / ^ in turn.
    {"x+t+z", prOk, "Add(x,Add(t,z))", "sums nest to the right"},
    {"x-t-z", prOk, "Sub(x,Add(t,z))", "the right operand of - has its signs exchanged"},
    {"x-t+z", prOk, "Add(Sub(x,t),z)", "+ is found before -"},
    {"x*t/z", prOk, "Mul(x,Div(t,z))", "products nest to the right"},
    {"x/t/z", prOk, "Div(x,Mul(t,z))", "the right operand of / has * and / exchanged"},
    {"x/t*z", prOk, "Mul(Div(x,t),z)", "* is found before /"},
    {"x^t^z", prOk, "Power(x,Power(t,z))", "powers nest to the right"},
    {"-x-t", prOk, "Neg(Add(x,t))", "a leading minus negates the whole range"},
    {"-x^2", prOk, "Neg(Power(x,2))", "negation binds looser than the power"},
    {"x*(-t-z)", prOk, "Mul(x,Neg(Add(t,z)))", "a minus opening a group negates"},
    {"-x+t", prOk, "Add(Neg(x),t)", "a sum is split before the minus"},
    {"2^3^2", prOk, "Power(2,Power(3,2))", "2^(3^2)"},
    {"8/4/2", prOk, "Div(8,Mul(4,2))", "8/(4*2)"},
    {"10-4-3", prOk, "Sub(10,Add(4,3))", "10-(4+3)"},
    {"x-(-t-z)", prOk, "Sub(x,Neg(Add(t,z)))", "signs inside parentheses stay: x+t+z"},
    {"x-t*z-x/t", prOk, "Sub(x,Add(Mul(t,z),Div(x,t)))", "exchange only at top level"},
    {"x/(t*z)/x", prOk, "Div(x,Mul(Mul(t,z),x))", "exchange skips the group"},
    {"((x))", prOk, "x", "nested enclosing parentheses are all dropped"},
    {"(x+t)*(z-x)", prOk, "Mul(Add(x,t),Sub(z,x))", "groups joined by an operator stay"},
    {"(x)+(t)", prOk, "Add(x,t)", "parentheses opening and closing the range but not one group"},
    {"+x", prOk, "x", "a leading + is dropped"},
    {"(+x)", prOk, "x", "a + after ( is dropped"},
    {"2*(+x)", prOk, "Mul(2,x)", "also inside a product"},
    {"2*(-x)", prOk, "Mul(2,Neg(x))", "a negated factor needs parentheses"},
    {"2^(-1)", prOk, "Power(2,Neg(1))", "so does a negative exponent"},
    {"LegendreP(2,x)", prOk, "LegendreP(2,x)", "a two-argument call"},
    {"LegendreP(2,Sin(x+t))", prOk, "LegendreP(2,Sin(Add(x,t)))", "a call inside an argument"},
    {"2*BesselJ(0.5,x)+1", prOk, "Add(Mul(2,BesselJ(0.5,x)),1)", "a call as an operand"},
    {"if(0.5,1,0)", prOk, "If(0.5,1,0)", "the three arguments of if"},
    {"Sqr(x)*Sqrt(x)", prOk, "Mul(Sqr(x),Sqrt(x))", "names compare whole: Sqr is no prefix match"},
    {"Sin((x))", prOk, "Sin(x)", "the operand's own parentheses are dropped too"},
    {"2e3", prOk, "2000", "exponent without sign"},
    {"1E2", prOk, "100", "upper-case exponent"},
    {"1.", prOk, "1", "no digits needed after the point"},
    {"1.e2", prOk, "100", "nor before the exponent"},
    {"1e38", prOk, "9.999999680285692e+37", "within single precision"},
};
// Three tables instantiate the same suite, so each needs a prefix of its own to keep the test
// names distinct.
INSTANTIATE_TEST_SUITE_P(Trees, ParseCases, ::testing::ValuesIn(kShapes));

// Each row ties a keyword to its opcode and operand count, since TreeText prints the opcode's name
// and as many operands as OperandCount gives. Calls with several arguments use different
// variables, so swapped operands would change the text. Rounf and if are the rows whose keyword
// differs from the printed name.
const ParseCase kKeywords[] = {
    {"Sqr(x)", prOk, "Sqr(x)", ""},
    {"Sqrt(x)", prOk, "Sqrt(x)", ""},
    {"Sin(x)", prOk, "Sin(x)", ""},
    {"Cos(x)", prOk, "Cos(x)", ""},
    {"Tan(x)", prOk, "Tan(x)", ""},
    {"Cot(x)", prOk, "Cot(x)", ""},
    {"Exp(x)", prOk, "Exp(x)", ""},
    {"Ln(x)", prOk, "Ln(x)", ""},
    {"Trunc(x)", prOk, "Trunc(x)", ""},
    {"Rounf(x)", prOk, "Round(x)", "the keyword is spelt Rounf"},
    {"ArcSin(x)", prOk, "ArcSin(x)", ""},
    {"ArcCos(x)", prOk, "ArcCos(x)", ""},
    {"ArcTan(x)", prOk, "ArcTan(x)", ""},
    {"ArcCot(x)", prOk, "ArcCot(x)", ""},
    {"Sinh(x)", prOk, "Sinh(x)", ""},
    {"Cosh(x)", prOk, "Cosh(x)", ""},
    {"Tanh(x)", prOk, "Tanh(x)", ""},
    {"Coth(x)", prOk, "Coth(x)", ""},
    {"Sgn(x)", prOk, "Sgn(x)", ""},
    {"Abs(x)", prOk, "Abs(x)", ""},
    {"Hev(x)", prOk, "Hev(x)", ""},
    {"Sat(x)", prOk, "Sat(x)", ""},
    {"Imp(x)", prOk, "Imp(x)", ""},
    {"Rct(x)", prOk, "Rct(x)", ""},
    {"Hat(x)", prOk, "Hat(x)", ""},
    {"Lam(x)", prOk, "Lam(x)", ""},
    {"LegendreP(t,x)", prOk, "LegendreP(t,x)", ""},
    {"ChebyshevT(t,x)", prOk, "ChebyshevT(t,x)", ""},
    {"ChebyshevU(t,x)", prOk, "ChebyshevU(t,x)", ""},
    {"LaguerreL(t,x)", prOk, "LaguerreL(t,x)", ""},
    {"HermiteH(t,x)", prOk, "HermiteH(t,x)", ""},
    {"BesselJ(t,x)", prOk, "BesselJ(t,x)", ""},
    {"BesselY(t,x)", prOk, "BesselY(t,x)", ""},
    {"BesselI(t,x)", prOk, "BesselI(t,x)", ""},
    {"BesselK(t,x)", prOk, "BesselK(t,x)", ""},
    {"if(t,x,z)", prOk, "If(t,x,z)", ""},
};
INSTANTIATE_TEST_SUITE_P(EveryKeyword, ParseCases, ::testing::ValuesIn(kKeywords));

// The rows also fix which code wins. Unequal bracket counts are reported before a bad character,
// and a bad character before anything the compilation would find. Within the compilation
// prBadNumber replaces prUnknownName but not the reverse: y+2x and 2x+y both end as prBadNumber.
// In y+(2x) the group is abandoned after the error at y, so its malformed number is not reached
// and prUnknownName stays. The nested if and the long LegendreP product guard termination: a
// mistake there would show as a hang or an exhausted stack rather than as a wrong code.
const ParseCase kFailures[] = {
    {"", prUnknownName, "", "empty text"},
    {"   ", prUnknownName, "", "spaces only"},
    {"+", prUnknownName, "", "a lone + is dropped, leaving nothing"},
    {"sin(x)", prUnknownName, "", "keywords are case-sensitive"},
    {"PI", prUnknownName, "", "so are constants"},
    {"e", prUnknownName, "", "Euler's number is ee"},
    {"x2", prUnknownName, "", "a name that is no keyword"},
    {"y", prUnknownName, "", "a single letter other than x, t, z"},
    {"Foo(x)", prUnknownName, "", "a call of no keyword"},
    {"Sin()", prUnknownName, "", "an empty argument"},
    {"x+", prUnknownName, "", "an empty right operand"},
    {"/x", prUnknownName, "", "an empty left operand"},
    {"x--1", prUnknownName, "", "an operator where an operand belongs"},
    {"2*+x", prUnknownName, "", "a + is dropped only after ( or at the start"},
    {"2*-x", prUnknownName, "", "a minus after an operator is binary"},
    {"2^-1", prUnknownName, "", "also after ^"},
    {"(x)(t)", prUnknownName, "", "loses its outer parentheses, then fits no rule"},
    {")x(", prUnknownName, "", "the bracket check compares counts only"},
    {".5", prUnknownName, "", "a number begins with a digit"},
    {"LegendreP(x)", prUnknownName, "", "a two-argument keyword with no comma"},
    {"if(x)", prUnknownName, "", "if with no comma"},
    {"if(0.5,x)", prUnknownName, "", "if's second operand is empty"},
    {"Sin(x,t)", prUnknownName, "", "a comma inside a one-argument call"},
    {"Sin(x", prBrackets, "", "unequal bracket counts"},
    {"(x#", prBrackets, "", "the bracket check comes before the character check"},
    {"x#1", prBadChar, "", "a character outside the set"},
    {"x\xC2\xB2", prBadChar, "", "a superscript two"},
    {"\xD1\x85", prBadChar, "", "a Cyrillic letter that looks like x"},
    {"x\t+1", prBadChar, "", "only the space is blank"},
    {"2x#", prBadChar, "", "a bad character suppresses the compilation and so code 4"},
    {"2x", prBadNumber, "", "a missing operator"},
    {"2pi", prBadNumber, "", "a range that starts with a digit converts as a whole"},
    {"3(x+1)", prBadNumber, "", "no implicit product"},
    {"1.2.3", prBadNumber, "", "two points"},
    {"1e", prBadNumber, "", "an exponent needs a digit"},
    {"1e-5", prBadNumber, "", "signed exponents split at the minus"},
    {"LegendreP(2,x)*LegendreP(3,x)", prBadNumber, "",
     "the second call's arguments are cut at the first comma of the text"},
    {"if(0.5,1)", prBadNumber, "", "the empty second operand's position holds a digit"},
    {"y+2x", prBadNumber, "", "a later malformed number replaces code 1"},
    {"2x+y", prBadNumber, "", "code 4 is never replaced"},
    {"y+(2x)", prUnknownName, "", "after an error a parenthesised range is abandoned"},
    {"y+Sin(2x)", prUnknownName, "", "so is a call's operand, which keeps its parentheses"},
    {"if(0,if(x),2)", prUnknownName, "",
     "the inner if's middle operand is the outer's again: cut instead of recursing for ever"},
    {"LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*"
     "LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*"
     "LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*"
     "LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*"
     "LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*"
     "LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x)*LegendreP(x),y",
     prUnknownName, "",
     "each mis-cut argument re-reads the rest of the text: doubling work, bounded"},
};
INSTANTIATE_TEST_SUITE_P(Failures, ParseCases, ::testing::ValuesIn(kFailures));

TEST(ParseRecord, NodeTableOfTheDefaultFormula) {
  TMathFunction f;
  ASSERT_EQ(f.Parse("Sin(pi*x)"), prOk);
  // The root is node 1, so NodeCount is also the index of the last node. ASSERT stops here if
  // nodes are missing, before the entries up to 4 are read.
  ASSERT_EQ(f.NodeCount, 4u);
  // SlotCount is the highest slot in use, not a quantity: the fixed slots are 0 to 5, so a formula
  // without literals gives 5.
  EXPECT_EQ(f.SlotCount, 5u);
  EXPECT_EQ(f.Ops[1], opSin);
  EXPECT_EQ(f.Args[1][1], 2u);
  EXPECT_EQ(f.Ops[2], opMul);
  EXPECT_EQ(f.Args[2][1], 3u);
  EXPECT_EQ(f.Args[2][2], 4u);
  EXPECT_EQ(f.Ops[3], opLoad);
  // Word 1 of a leaf is a slot number. The 4 in Args[2][2] above means node 4, while pi is read
  // from slot 4.
  EXPECT_EQ(f.Args[3][1], kSlotPi);
  EXPECT_EQ(f.Ops[4], opLoad);
  EXPECT_EQ(f.Args[4][1], kSlotX);
}

TEST(ParseRecord, LiteralsTakeSlotsFromSixInTextOrder) {
  TMathFunction f;
  ASSERT_EQ(f.Parse("2*x+0.1"), prOk);
  EXPECT_EQ(f.NodeCount, 5u);
  EXPECT_EQ(f.SlotCount, 7u);
  // In preorder Add is node 1, Mul 2, the literal 2 is node 3, x is 4 and 0.1 is 5, so the literal
  // leaves are nodes 3 and 5.
  EXPECT_EQ(f.Args[3][1], 6u);
  EXPECT_EQ(f.Args[5][1], 7u);
  EXPECT_EQ(f.Slots[6], 2.0);
  // The expected number is the float nearest 0.1 written out exactly. Widening a float to double
  // loses nothing, so plain equality holds.
  EXPECT_EQ(f.Slots[7], 0.100000001490116119384765625);
}

// "el" has a slot of its own, so it is γ whatever literals the formula holds or an earlier
// formula left behind.
TEST(ParseRecord, EulerGammaIsNoLiteral) {
  TMathFunction f;
  // This formula puts 7 into slot 6 and 3 into slot 7, so an el that read a literal slot would
  // pick up a leftover or the new 0.25.
  ASSERT_EQ(f.Parse("7*x+3"), prOk);
  ASSERT_EQ(f.Parse("el*x+0.25"), prOk);
  EXPECT_EQ(TreeText(f), "Add(Mul(el,x),0.25)");
  EXPECT_EQ(f.Args[3][1], kSlotEulerGamma);
  EXPECT_EQ(f.Slots[kSlotEulerGamma], 0.5772156649015329);
  EXPECT_EQ(f.Args[5][1], kFirstLiteralSlot);
  EXPECT_EQ(f.Slots[kFirstLiteralSlot], 0.25);
  // One literal now, so the count has dropped from 7 back to 6.
  EXPECT_EQ(f.SlotCount, 6u);
}

// A failed compilation leaves a partial tree that is never evaluated; the next Parse starts
// afresh from the same record.
TEST(ParseRecord, RecompilesAfterAFailure) {
  TMathFunction f;
  // The failing text contains literals, so the SlotCount of 5 checked below shows that the next
  // Parse resets the count.
  ASSERT_EQ(f.Parse("LegendreP(2,x)*LegendreP(3,x)"), prBadNumber);
  ASSERT_EQ(f.Parse("x-t"), prOk);
  EXPECT_EQ(TreeText(f), "Sub(x,t)");
  EXPECT_EQ(f.NodeCount, 3u);
  EXPECT_EQ(f.SlotCount, 5u);
}

// Literal conversion: the nearest single-precision value, or an overflow beyond its range.
struct LiteralCase {
  // An owning string, because some rows build their text at run time.
  std::string text;
  std::optional<double> value;  // nullopt: Parse throws MathError(Overflow)
  const char* why;
};

void PrintTo(const LiteralCase& c, std::ostream* os) {
  PrintText(c.text, os);
  *os << " (" << c.why << ")";
}

class ParseLiterals : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(ParseLiterals, SinglePrecisionValue) {
  const LiteralCase& c = GetParam();
  TMathFunction f;
  if (!c.value) {
    EXPECT_FAULT(MathFault::Overflow, f.Parse(c.text));
    return;
  }
  ASSERT_EQ(f.Parse(c.text), prOk);
  // Exactly one literal was stored, so the slot compared next is the one under test.
  ASSERT_EQ(f.SlotCount, kFirstLiteralSlot);
  // Comparing bits is stricter than ==, which would accept -0.0 for the rows that expect 0.0.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(f.Slots[kFirstLiteralSlot]),
            std::bit_cast<std::uint64_t>(*c.value));
}

// Float limits decide these rows. 16777217 is 2^24+1, halfway between the floats 16777216 and
// 16777218, and goes to the even one. The largest float is about 3.40282347e38 and overflow starts
// half a step above it, near 3.40282357e38, so a final 5 still rounds down and a final 6 is too
// large. The smallest denormal is about 1.4e-45, so 1e-45 rounds up to it while 1e-61 becomes
// zero. Tiny values are written out in digits because a signed exponent would be split at its
// minus.
const LiteralCase kLiterals[] = {
    {"0.1", 0.100000001490116119384765625, "not the double nearest 0.1"},
    {"16777217", 16777216.0, "a tie rounds to even in single precision"},
    {"000123.500", 123.5, "leading and trailing zeros"},
    {"3.4028235e38", FLT_MAX, "the usual text of the largest float rounds to it"},
    {"0." + std::string(60, '0') + "1", 0.0, "underflow to zero is silent"},
    {"0.000000000000000000000000000000000000000000001", 0x1p-149, "a denormal float"},
    {"0e99999999999999999999", 0.0, "zero with a huge exponent"},
    {"1e39", std::nullopt, "beyond the single-precision range"},
    {"3.4028236e38", std::nullopt, "rounds past the largest float"},
    {"1e99999999999999999999", std::nullopt, "an exponent too long for any integer type"},
    {std::string(400, '9'), std::nullopt, "a long integer"},
    {"y+1e39", std::nullopt, "literals still convert after an error"},
};
INSTANTIATE_TEST_SUITE_P(Literals, ParseLiterals, ::testing::ValuesIn(kLiterals));

}  // namespace
}  // namespace orvelta
