/*
 * Checks the exact text that FormatResult gives for a double and a decimal separator. Each row of
 * the table at the end becomes one run of the single test body, which compares the whole string,
 * so a stray zero, sign or separator fails. Together the rows fix six significant digits,
 * positional notation from 0.0001 up to 999999, and an exponent form outside that range.
 */
#include <gtest/gtest.h>

#include <string>

#include "experiment/ResultFormat.h"

namespace orvelta {
namespace {

// The value is passed as a double, so a row tests the nearest binary number to its literal, not
// the decimal itself.
struct FormatCase {
  double value;
  char separator;
  std::string text;
  const char* why;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << '"' << c.text << "\": " << c.why;
}

class ResultFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ResultFormatTest, WritesTheGeneralFormat) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatResult(c.value, c.separator), c.text) << c.why;
}

// The notation is chosen after rounding to six digits, which the rows at both borders check.
// 999999.5 rounds to 1000000, whose exponent 6 is too large for positional form, giving 1E06,
// while 999999.4 stays 999999. At the lower border 0.000099999951 rounds up to 0.0001, but
// 0.00009999994 keeps its six nines and becomes 9.99999E-05. The exponent has at least two digits
// and shows a sign only when negative.
INSTANTIATE_TEST_SUITE_P(
    Values, ResultFormatTest,
    ::testing::Values(FormatCase{0.5, '.', "0.5", "one half"},
                      FormatCase{1.5e-4, '.', "0.00015", "smallest positional exponent"},
                      FormatCase{1.5e-5, '.', "1.5E-05", "below 1e-4: exponent form"},
                      FormatCase{2.5e7, '.', "2.5E07", "positive exponent has no sign"},
                      FormatCase{42.0, '.', "42", "integer without separator"},
                      FormatCase{0.0, '.', "0", "zero"},
                      FormatCase{-0.0, '.', "0", "negative zero is zero"},
                      FormatCase{0.5, ',', "0,5", "the caller's separator"},
                      FormatCase{1.5e-5, ',', "1,5E-05", "separator in the exponent form"},
                      FormatCase{1.0, '.', "1", "one"},
                      FormatCase{100000.0, '.', "100000", "trailing zeros of the whole part stay"},
                      FormatCase{123456.0, '.', "123456", "six digits positional"},
                      FormatCase{999999.0, '.', "999999", "largest positional value"},
                      FormatCase{999999.5, '.', "1E06", "rounds up into the exponent form"},
                      FormatCase{999999.4, '.', "999999", "rounds down and stays positional"},
                      FormatCase{1e6, '.', "1E06", "a million"},
                      FormatCase{1234567.0, '.', "1.23457E06", "rounded to six digits"},
                      FormatCase{3.14159265, '.', "3.14159", "six significant digits"},
                      FormatCase{0.1, '.', "0.1", "binary 0.1 rounds to 0.1"},
                      FormatCase{1e-4, '.', "0.0001", "1e-4 is positional"},
                      FormatCase{0.000099999951, '.', "0.0001", "becomes 0.0001 after rounding"},
                      FormatCase{0.00009999994, '.', "9.99999E-05", "stays below 0.0001"},
                      FormatCase{1.23456789e-12, '.', "1.23457E-12", "negative two-digit exponent"},
                      FormatCase{1e-100, '.', "1E-100", "three exponent digits"},
                      FormatCase{1.7976931348623157e308, '.', "1.79769E308", "largest double"},
                      FormatCase{4.9406564584124654e-324, '.', "4.94066E-324", "smallest denormal"},
                      FormatCase{-2.5, '.', "-2.5", "negative positional"},
                      FormatCase{-1.5e-5, '.', "-1.5E-05", "negative exponent form"}));

}  // namespace
}  // namespace orvelta
