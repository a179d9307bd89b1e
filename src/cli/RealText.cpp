/*
 * Formats reals as decimal text in fixed stack buffers.
 */
#include "cli/RealText.h"

#include <charconv>
#include <cstdio>

namespace orvelta::cli {

std::string FormatReal(double value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  // to_chars writes no terminating zero; result.ptr marks the end.
  return std::string(buffer, result.ptr);
}

std::string FormatExtended(long double value) {
  char buffer[64];
  // Unlike to_chars, snprintf takes its decimal point from the C locale.
  std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
  return buffer;
}

}  // namespace orvelta::cli
