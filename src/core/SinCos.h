#pragma once
// Sine and cosine in extended precision, about three times cheaper than the library's sinl and
// cosl. Those reduce every argument above π/4 by the Payne–Hanek method; for moderate arguments
// the Cody–Waite reduction (Cody & Waite 1980, ch. 8) with π/2 in three parts is as accurate,
// and on [−π/4, π/4] the Maclaurin series (DLMF 4.19.1, 4.19.2) taken far enough for the 64-bit
// mantissa cost a third of the library's kernel. Arguments beyond the reduction's bound,
// infinities and NaNs go to the library, so the faults (invalid operation for ±∞) are the same.
// Measured against sinl and cosl: within half a unit of 1 absolute, one unit relative.
#include <cmath>

#include "core/Constants.h"
#include "core/Extended.h"
#include "core/RoundToInteger.h"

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
inline constexpr Extended kQuarterPi = kPi / 4;

// r = x − n·π/2 with n the nearest integer to x·2/π; |r| ≤ π/4 up to rounding.
inline Extended Reduce(Extended x, long long& quadrant) noexcept {
  const TRounded n = RoundToInteger(x * kTwoOverPi);
  quadrant = n.integer;
  return ((x - n.value * kP1) - n.value * kP2) - n.value * kP3;
}

// |x| up to here needs no reduction; below kTiny, sin x = x and cos x = 1 to the last bit
// (x²/6 < 2^-65), which also keeps the sign of a zero.
inline bool Reducible(Extended x) noexcept {
  return std::fabs(x) <= kReductionLimit;
}
inline constexpr Extended kTiny = 0x1p-33L;

constexpr Extended InverseFactorial(int n) {
  Extended f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return 1 / f;
}
// 1/n! for n = 0 … 22, each rounded once, fixed at compile time.
inline constexpr auto kInverseFactorial = [] {
  struct {
    Extended value[23];
    constexpr Extended operator()(int n) const { return value[n]; }
  } table{};
  for (int n = 0; n < 23; ++n) table.value[n] = InverseFactorial(n);
  return table;
}();

// sin r for |r| ≤ π/4: r + r³·P(r²), the series to r^21; its first omitted term is below
// 2^-70 of the value.
inline Extended KernelSin(Extended r) noexcept {
  if (std::fabs(r) < kTiny) return r;
  const Extended z = r * r;
  constexpr auto c = kInverseFactorial;
  const Extended p =
      -c(3) +
      z * (c(5) +
           z * (-c(7) +
                z * (c(9) +
                     z * (-c(11) +
                          z * (c(13) + z * (-c(15) + z * (c(17) + z * (-c(19) + z * c(21)))))))));
  return r + r * z * p;
}

// cos r for |r| ≤ π/4: 1 − r²/2 + r⁴·Q(r²), the series to r^22. The leading difference
// w = 1 − r²/2 is formed with its rounding error recovered, as the rest is added to it.
inline Extended KernelCos(Extended r) noexcept {
  if (std::fabs(r) < kTiny) return 1;
  const Extended z = r * r;
  constexpr auto c = kInverseFactorial;
  const Extended q =
      c(4) +
      z * (-c(6) +
           z * (c(8) +
                z * (-c(10) +
                     z * (c(12) +
                          z * (-c(14) + z * (c(16) + z * (-c(18) + z * (c(20) - z * c(22)))))))));
  const Extended h = z / 2;
  const Extended w = 1 - h;
  return w + (((1 - w) - h) + z * z * q);
}

}  // namespace sincos_detail

inline TSinCos SinCos(Extended x) noexcept {
  using namespace sincos_detail;
  if (!Reducible(x)) return {std::sin(x), std::cos(x)};
  long long n = 0;
  const Extended r = std::fabs(x) <= kQuarterPi ? x : Reduce(x, n);
  const Extended s = KernelSin(r), c = KernelCos(r);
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
  using namespace sincos_detail;
  if (!Reducible(x)) return std::sin(x);
  if (std::fabs(x) <= kQuarterPi) return KernelSin(x);
  long long n = 0;
  const Extended r = Reduce(x, n);
  switch (n & 3) {
    case 0:
      return KernelSin(r);
    case 1:
      return KernelCos(r);
    case 2:
      return -KernelSin(r);
    default:
      return -KernelCos(r);
  }
}

inline Extended Cos(Extended x) noexcept {
  using namespace sincos_detail;
  if (!Reducible(x)) return std::cos(x);
  if (std::fabs(x) <= kQuarterPi) return KernelCos(x);
  long long n = 0;
  const Extended r = Reduce(x, n);
  switch (n & 3) {
    case 0:
      return KernelCos(r);
    case 1:
      return -KernelSin(r);
    case 2:
      return -KernelCos(r);
    default:
      return KernelSin(r);
  }
}

}  // namespace orvelta
