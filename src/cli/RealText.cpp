#include "cli/RealText.h"

#include <charconv>

namespace orvelta::cli {

std::string FormatReal(double value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  return std::string(buffer, result.ptr);
}

}  // namespace orvelta::cli
