#pragma once
// The text of a result figure: general format with 6 significant digits, positional for
// 1e-4 <= |value| < 1e6 after rounding, otherwise d.dddddE±XX with at least two exponent digits.
#include <string>

namespace orvelta {

// separator is the decimal separator to write (the window passes its locale's, the command
// line "."). Non-finite values, which no run produces, read "NaN", "INF" or "-INF".
std::string FormatResult(double value, char separator);

}  // namespace orvelta
