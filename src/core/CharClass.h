#pragma once
// Character classes of the entry and formula texts. They are ASCII by definition: the
// <cctype> functions follow the C locale and take int, which a negative char would misuse.

namespace orvelta {

constexpr bool IsDigit(char c) noexcept {
  return c >= '0' && c <= '9';
}

}  // namespace orvelta
