#include "expr/ParseLiteral.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <system_error>

#include "core/MathError.h"

namespace orvelta {

namespace {

// Decimal exponent of the leading nonzero digit of a well-formed literal (saturating), used
// only to tell an overflow from an underflow once the conversion reported a range error.
std::int64_t LeadingExponent(std::string_view text) {
  std::size_t i = 0;
  std::int64_t integerDigits = 0;
  std::int64_t leadingFractionZeros = 0;
  bool nonzeroSeen = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (text[i] != '0') nonzeroSeen = true;
    if (nonzeroSeen) ++integerDigits;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      if (nonzeroSeen) continue;
      if (text[i] != '0') {
        nonzeroSeen = true;
      } else {
        ++leadingFractionZeros;
      }
    }
  }
  constexpr std::int64_t kCap = 1'000'000'000;
  std::int64_t exponent = 0;
  if (i < text.size()) {
    for (++i; i < text.size(); ++i) {
      exponent = exponent * 10 + (text[i] - '0');
      if (exponent > kCap) exponent = kCap;
    }
  }
  return (integerDigits > 0 ? integerDigits - 1 : -1 - leadingFractionZeros) + exponent;
}

}  // namespace

std::optional<double> ReadSingleLiteral(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == 0) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    const std::size_t exponentStart = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == exponentStart) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  // from_chars rounds correctly to the nearest float, so there is no double rounding through a
  // wider type; it reports a range error both when the result overflows and when it is zero.
  float value = 0.0f;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (LeadingExponent(text) >= 0) throw MathError(MathFault::Overflow);
    return 0.0;
  }
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<double>(value);
}

}  // namespace orvelta
