/*
 * Two tables of entry texts go through the integer and the real reader, and each row says whether
 * its text must read and as what value. Both tables share one generic case type and one checker,
 * so a row holds nothing but its text, verdict, value and reason. Negative zero has a test of its
 * own for reals, because the equality that the checker uses cannot see the sign of a zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/Constants.h"
#include "experiment/EntryConversion.h"

namespace orvelta {
namespace {

// Expected of two rows: the decimal -2147483648 and the bit pattern $80000000.
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// An entry text, whether it reads, and the value it reads as.
template <class T>
struct EntryCase {
  std::string text;
  bool ok;
  // Compared only when ok is true; the 0 in the refused rows is a filler.
  T value;
  const char* why;
};
using IntegerCase = EntryCase<std::int32_t>;
using RealCase = EntryCase<double>;

// GoogleTest finds this by argument-dependent lookup. The quotes make leading and trailing blanks
// visible in the name of a failing row.
template <class T>
void PrintTo(const EntryCase<T>& c, std::ostream* os) {
  *os << '"' << c.text << "\": " << c.why;
}

// Whether the text reads and, when it does, the value it yields.
template <class T>
void ExpectReads(bool (*read)(std::string_view, T&), const EntryCase<T>& c) {
  // No row expects 12345, so a reader that returns true without storing a value fails the
  // comparison below.
  T value = 12345;
  EXPECT_EQ(read(c.text, value), c.ok) << c.why;
  if (c.ok) {
    // Equality is exact for doubles too: the text must give the same double as the literal in the
    // row.
    EXPECT_EQ(value, c.value) << c.why;
  }
}

class IntegerEntryTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerEntryTest, ReadsAsTheEntryDefines) {
  // T is deduced from the reader and from the case, so the two must agree on the value type.
  ExpectReads(ReadIntegerEntry, GetParam());
}

// Decimal digits are checked against the signed range, hexadecimal ones only against 32 bits:
// 2147483648 is refused, while $80000000 is the same bit pattern and reads as the smallest value.
// Blanks are accepted in front but not behind, unlike in the real entries.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerEntryTest,
    ::testing::Values(IntegerCase{"10", true, 10, "plain decimal"},
                      IntegerCase{"   7", true, 7, "leading blanks are skipped"},
                      IntegerCase{"7 ", false, 0, "nothing may follow, not even a blank"},
                      IntegerCase{"+5", true, 5, "explicit plus"},
                      IntegerCase{"-0", true, 0, "negative zero is zero"},
                      IntegerCase{"-12", true, -12, "negative decimal"},
                      IntegerCase{"", false, 0, "empty text"},
                      IntegerCase{"  ", false, 0, "blanks only"},
                      IntegerCase{"-", false, 0, "sign without digits"},
                      IntegerCase{"1.0", false, 0, "no fraction in an integer"},
                      IntegerCase{"1e3", false, 0, "no exponent in an integer"},
                      IntegerCase{"2147483647", true, kInt32Max, "largest 32-bit value"},
                      IntegerCase{"-2147483648", true, kInt32Min, "smallest 32-bit value"},
                      IntegerCase{"2147483648", false, 0, "decimal beyond the 32-bit range"},
                      IntegerCase{"99999999999999999999", false, 0, "far beyond the range"},
                      IntegerCase{"$FF", true, 255, "hexadecimal with $"},
                      IntegerCase{"x1f", true, 31, "hexadecimal with x, lower-case digits"},
                      IntegerCase{"X1F", true, 31, "prefix letter in upper case"},
                      IntegerCase{"0x10", true, 16, "hexadecimal with 0x"},
                      IntegerCase{"0X10", true, 16, "0X in upper case"},
                      IntegerCase{"$FFFFFFFF", true, -1, "eight hex digits are a 32-bit pattern"},
                      IntegerCase{"$80000000", true, kInt32Min, "sign bit of the pattern"},
                      IntegerCase{"$100000000", false, 0, "more than 32 bits"},
                      IntegerCase{"$", false, 0, "prefix without digits"},
                      IntegerCase{"0x", false, 0, "0x without digits"},
                      IntegerCase{"$1G", false, 0, "not a hex digit"},
                      IntegerCase{"-$10", true, -16, "a sign before a hexadecimal number"},
                      IntegerCase{"1,5", false, 0, "comma"}));

class RealEntryTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealEntryTest, ReadsAsTheEntryDefines) {
  ExpectReads(ReadRealEntry, GetParam());
}

// Overflow is refused but underflow is not: 1e400 fails, 1e-400 reads as 0. The row 0.000001e-399
// stands for 1e-405, where the zeros before the first significant digit must not mislead the range
// decision. 1e-320 is below the smallest normal double, about 2.2e-308, yet still representable,
// so it must not be flushed to zero.
INSTANTIATE_TEST_SUITE_P(
    Texts, RealEntryTest,
    ::testing::Values(RealCase{"1.5", true, 1.5, "decimal point"},
                      RealCase{"+1.5", true, 1.5, "explicit plus"},
                      RealCase{"15e-1", true, 1.5, "exponent with sign"},
                      RealCase{"1.5E+1", true, 15.0, "upper-case exponent with plus"},
                      RealCase{"  -2.25  ", true, -2.25, "blanks on both sides"},
                      RealCase{"1.", true, 1.0, "point without fraction digits"},
                      RealCase{".5", true, 0.5, "fraction without whole digits"},
                      RealCase{"1.0", true, 1.0, "initial text of the coefficient entries"},
                      RealCase{"0.0", true, 0.0, "initial text of the derivative entries"},
                      RealCase{"1,5", false, 0, "a comma is never a separator"},
                      RealCase{"1 000", false, 0, "no thousands separator"},
                      RealCase{"", false, 0, "empty text"}, RealCase{".", false, 0, "point alone"},
                      RealCase{"1e", false, 0, "exponent without digits"},
                      RealCase{"e5", false, 0, "exponent without mantissa"},
                      RealCase{"inf", false, 0, "no special values"},
                      RealCase{"nan", false, 0, "no special values"},
                      RealCase{"0x1p3", false, 0, "no hexadecimal reals"},
                      RealCase{"1e400", false, 0, "beyond the double range"},
                      RealCase{"-1e400", false, 0, "beyond the double range, negative"},
                      RealCase{"1e-400", true, 0.0, "below the range reads as zero"},
                      RealCase{"0.000001e-399", true, 0.0, "below the range, leading zeros"},
                      RealCase{"1e-320", true, 1e-320, "denormals are kept"},
                      RealCase{"1.5x", false, 0, "trailing garbage"}));

// -0.0 == 0.0 holds, so only signbit tells them apart. The start value 1.0 shows that the reader
// did store something.
TEST(RealEntryTest, NegativeZeroKeepsItsSign) {
  double value = 1.0;
  ASSERT_TRUE(ReadRealEntry("-0.0", value));
  EXPECT_EQ(value, 0.0);
  EXPECT_TRUE(std::signbit(value));
}

}  // namespace
}  // namespace orvelta
