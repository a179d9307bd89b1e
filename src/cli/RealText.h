#pragma once
// The command line's text of a double: 17 significant digits, enough to read back the same value.
#include <string>

namespace orvelta::cli {

std::string FormatReal(double value);
// The text of an extended value: all 21 significant digits, enough to read back the 64-bit
// mantissa, so that no value below the double range prints as 0.
std::string FormatExtended(long double value);

}  // namespace orvelta::cli
