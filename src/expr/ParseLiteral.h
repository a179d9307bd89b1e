#pragma once
// Numeric literals of the formula language.
#include <optional>
#include <string_view>

namespace orvelta {

// A decimal digit. Not std::isdigit: a formula may hold bytes of non-ASCII text, which are
// negative chars, and std::isdigit is undefined for those. A literal is what begins with one.
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads text as a whole literal: digits, optionally "." and further digits (none needed),
// optionally "e" or "E" and at least one digit; no sign anywhere. Returns nullopt when text is
// not such a literal. The value is the nearest single-precision number, widened to double
// (0.1 gives 0.100000001490116119384765625). A literal that rounds beyond the single-precision
// range throws MathError(Overflow); one that rounds to zero gives 0 silently.
std::optional<double> ReadSingleLiteral(std::string_view text);

}  // namespace orvelta
