#pragma once
// Sine and cosine in extended precision with a cheap argument reduction. The library's sinl and
// cosl reduce every argument above π/4 by the Payne–Hanek method, which costs about three times
// the polynomial itself; for moderate arguments the Cody–Waite reduction (Cody & Waite 1980,
// ch. 8) with π/2 in three parts is as accurate and far cheaper. Arguments beyond its bound,
// infinities and NaNs go to the library, so the faults (invalid operation for ±∞) are the same.
#include <cmath>

#include "core/Extended.h"

namespace orvelta {

struct TSinCos {
  Extended sin, cos;
};

namespace sincos_detail {

// π/2 = P1 + P2 + P3 + O(2^-134). P1 and P2 carry 32 significant bits each, so n·P1 and n·P2
// are exact for |n| < 2^32, and x − n·P1 is exact by Sterbenz's lemma; P3 carries the next 64.
inline constexpr Extended kP1 = 0xc90fdaa2p-31L;
inline constexpr Extended kP2 = 0x85a308d3p-65L;
inline constexpr Extended kP3 = 0x98cc51701b839a25p-132L;
// Up to here |n| < 2^31 and the reduced argument is good to about one unit in its last place;
// beyond, the library's reduction takes over.
inline constexpr Extended kReductionLimit = 0x1p30L;
// From the parts themselves, so the header stands alone (it is included beside headers that
// still hold constants of their own): 2/π to the last bit, π/4 within a unit of rounding.
inline constexpr Extended kTwoOverPi = 1 / (kP1 + (kP2 + kP3));
inline constexpr Extended kQuarterPi = (kP1 + kP2) / 2;

// r = x − n·π/2 with n the nearest integer to x·2/π; |r| ≤ π/4 up to rounding.
inline Extended Reduce(Extended x, long long& quadrant) noexcept {
  const Extended n = std::rint(x * kTwoOverPi);
  quadrant = static_cast<long long>(n);
  return ((x - n * kP1) - n * kP2) - n * kP3;
}

inline bool Moderate(Extended x) noexcept {
  const Extended a = std::fabs(x);
  return a > kQuarterPi && a <= kReductionLimit;
}

}  // namespace sincos_detail

inline TSinCos SinCos(Extended x) noexcept {
  if (!sincos_detail::Moderate(x)) return {std::sin(x), std::cos(x)};
  long long n = 0;
  const Extended r = sincos_detail::Reduce(x, n);
  const Extended s = std::sin(r), c = std::cos(r);
  switch (n & 3) {  // two's complement: also the quadrant of a negative n
    case 0:
      return {s, c};
    case 1:
      return {c, -s};
    case 2:
      return {-s, -c};
    default:
      return {-c, s};
  }
}

inline Extended Sin(Extended x) noexcept {
  if (!sincos_detail::Moderate(x)) return std::sin(x);
  long long n = 0;
  const Extended r = sincos_detail::Reduce(x, n);
  switch (n & 3) {
    case 0:
      return std::sin(r);
    case 1:
      return std::cos(r);
    case 2:
      return -std::sin(r);
    default:
      return -std::cos(r);
  }
}

inline Extended Cos(Extended x) noexcept {
  if (!sincos_detail::Moderate(x)) return std::cos(x);
  long long n = 0;
  const Extended r = sincos_detail::Reduce(x, n);
  switch (n & 3) {
    case 0:
      return std::cos(r);
    case 1:
      return -std::sin(r);
    case 2:
      return -std::cos(r);
    default:
      return std::sin(r);
  }
}

}  // namespace orvelta
