#include "experiment/EntryConversion.h"

#include <charconv>

#include "expr/ParseLiteral.h"

namespace orvelta {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Hexadecimal digits up to the end of the text; the value must fit 32 bits.
bool ReadHex(std::string_view digits, std::uint32_t& pattern) {
  if (digits.empty()) return false;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int d = HexDigit(c);
    if (d < 0) return false;
    value = value * 16 + static_cast<unsigned>(d);
    if (value > 0xFFFFFFFFu) return false;
  }
  pattern = static_cast<std::uint32_t>(value);
  return true;
}

// Whether a well-formed unsigned decimal text has a magnitude below 1, judged by the position of
// its first nonzero digit and its exponent; used only to tell underflow from overflow.
bool BelowOne(std::string_view body) {
  long long order = 0;  // the value lies in [10^(order-1), 10^order)
  bool seenPoint = false, seenNonzero = false;
  std::size_t i = 0;
  for (; i < body.size() && body[i] != 'e' && body[i] != 'E'; ++i) {
    const char c = body[i];
    if (c == '.') {
      seenPoint = true;
    } else if (!seenNonzero) {
      if (c != '0') {
        seenNonzero = true;
        if (!seenPoint) ++order;
      } else if (seenPoint) {
        --order;
      }
    } else if (!seenPoint) {
      ++order;
    }
  }
  if (i < body.size()) {
    long long exponent = 0;
    bool negativeExponent = false;
    std::size_t j = i + 1;
    if (j < body.size() && (body[j] == '+' || body[j] == '-')) negativeExponent = body[j++] == '-';
    for (; j < body.size(); ++j) {
      exponent = exponent * 10 + (body[j] - '0');
      if (exponent > 1000000000LL) break;  // far beyond either end of the range
    }
    order += negativeExponent ? -exponent : exponent;
  }
  return order <= 0;
}

}  // namespace

bool ReadIntegerEntry(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::string_view rest = text.substr(i);

  std::string_view hex;
  bool isHex = true;
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    hex = rest.substr(1);
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    hex = rest.substr(2);
  } else {
    isHex = false;
  }
  if (isHex) {
    std::uint32_t pattern = 0;
    if (!ReadHex(hex, pattern)) return false;
    // The sign negates the 32-bit pattern modulo 2^32, as the bit pattern reading implies.
    if (negative) pattern = 0u - pattern;
    value = static_cast<std::int32_t>(pattern);
    return true;
  }

  if (rest.empty()) return false;
  std::int64_t magnitude = 0;
  for (char c : rest) {
    if (!IsDigit(c)) return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > 2147483648LL) return false;
  }
  if (negative) magnitude = -magnitude;
  if (magnitude > 2147483647LL) return false;
  value = static_cast<std::int32_t>(magnitude);
  return true;
}

bool ReadRealEntry(std::string_view text, double& value) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  std::string_view body = text.substr(begin, end - begin);

  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }

  // Check the grammar here: from_chars would also take "inf", "nan" and hexadecimal floats.
  std::size_t i = 0;
  std::size_t mantissaDigits = 0;
  while (i < body.size() && IsDigit(body[i])) ++i, ++mantissaDigits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && IsDigit(body[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < body.size() && IsDigit(body[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  if (i != body.size()) return false;

  // The mantissa sign was removed above (from_chars rejects a leading "+") and is applied after.
  double parsed = 0.0;
  const auto [ptr, ec] =
      std::from_chars(body.data(), body.data() + body.size(), parsed, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Out of range is an overflow (not a real) or an underflow (silently 0, as everywhere).
    if (!BelowOne(body)) return false;
    parsed = 0.0;
  } else if (ec != std::errc() || ptr != body.data() + body.size()) {
    return false;
  }
  value = negative ? -parsed : parsed;
  return true;
}

}  // namespace orvelta
