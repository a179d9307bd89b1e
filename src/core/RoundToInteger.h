#pragma once
// The nearest integer to an extended value without the x87 conversion, which switches the
// control word twice and costs more than a short polynomial.
#include <cstdint>

#include "core/Extended.h"

namespace orvelta {

// The nearest integer to v, |v| < 2^52, in two forms. Adding 1.5·2^63 rounds (from 2^63 on the
// last place is worth 1); the whole value then passes through a double, exactly, to the SSE
// conversion. Reading the bits of an extended value back from memory would stall instead.
struct TRounded {
  Extended value;
  std::int64_t integer;
};

inline TRounded RoundToInteger(Extended v) {
  constexpr Extended kShift = 0x1.8p63L;
  const Extended whole = (v + kShift) - kShift;
  return {whole, static_cast<std::int64_t>(static_cast<double>(whole))};
}

}  // namespace orvelta
