#pragma once
// The command line's text of a double: 17 significant digits, enough to read back the same value.
#include <string>

namespace orvelta::cli {

std::string FormatReal(double value);

}  // namespace orvelta::cli
