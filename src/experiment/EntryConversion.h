#pragma once
// Conversions of the page's entry texts into numbers. They accept exactly what a user may type
// into an entry, independent of the locale: the decimal point is always ".".
#include <cstdint>
#include <string_view>

namespace orvelta {

// Leading blanks, an optional sign, then decimal digits, or a hexadecimal number introduced by
// "$", "x" or "0x" (either case); nothing may follow. Decimal values must fit a 32-bit signed
// integer; a hexadecimal value of up to 32 bits is taken as a bit pattern ("$FFFFFFFF" is -1).
bool ReadIntegerEntry(std::string_view text, std::int32_t& value);

// Leading and trailing blanks, an optional sign, digits with an optional fraction after ".",
// and an optional exponent (e or E, an optional sign, digits). A value beyond the double range
// is not a real; one below it becomes 0 or a denormal.
bool ReadRealEntry(std::string_view text, double& value);

}  // namespace orvelta
