/*
 * Lets to_chars do the rounding, then lays the digits out itself. NaN, infinities and zero return
 * early. For the rest, the significant digits and the exponent are taken from the scientific text,
 * and that exponent alone picks positional or E notation.
 */
#include "experiment/ResultFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvelta {

namespace {
constexpr int kSignificantDigits = 6;
}

std::string FormatResult(double value, char separator) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  // Negative zero compares equal too, so it reads "0" without a sign.
  if (value == 0.0) return "0";

  // to_chars rounds to nearest (ties to even on the exact binary value) and ignores the locale.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value),
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer, result.ptr - buffer);  // d.ddddde±XX
  const std::size_t ePos = text.find('e');
  std::string digits;
  for (char c : text.substr(0, ePos))
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // The value is 0.d1d2... x 10^e with e one above the scientific exponent.
  const std::string_view exponentText = text.substr(ePos + 1);  // "+XX" or "-XX"
  int scientificExponent = 0;
  // from_chars accepts no leading plus, so the sign is skipped here and applied afterwards.
  std::from_chars(exponentText.data() + 1, exponentText.data() + exponentText.size(),
                  scientificExponent);
  if (exponentText[0] == '-') scientificExponent = -scientificExponent;
  const int e = scientificExponent + 1;

  std::string out = value < 0 ? "-" : "";
  // e already reflects rounding: 999999.7 becomes 1.00000e+06, so e = 7 and it reads 1E06, while
  // 0.0001 has e = -3 and stays positional.
  if (e >= -3 && e <= 6) {
    if (e <= 0) {
      out += '0';
      out += separator;
      out.append(static_cast<std::size_t>(-e), '0');
      out += digits;
    } else {
      const auto whole = static_cast<std::size_t>(e);
      // Puts back trimmed zeros of the integer part: 1200 has digits "12" and e = 4, so two zeros
      // follow.
      if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
      } else {
        out += digits.substr(0, whole);
        out += separator;
        out += digits.substr(whole);
      }
    }
    return out;
  }

  out += digits[0];
  if (digits.size() > 1) {
    out += separator;
    out += digits.substr(1);
  }
  out += 'E';
  const int exponent = e - 1;
  if (exponent < 0) out += '-';
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

}  // namespace orvelta
