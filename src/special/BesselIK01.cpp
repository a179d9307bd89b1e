// The order-0 and order-1 kernels. Near 0, DLMF 10.25.2 and 10.31.2 with ln(x/2) split as
// ln x − ln 2: I_0 = P(x²), I_1 = x·P(x²), K_0 = S_0(x²) − ln x·I_0, K_1 = 1/x + ln x·I_1 +
// x·S_1(x²), with P, S entire and fitted in y = x²; at x ≤ 2 the terms cancel by at most a
// factor 30, a few units of the extended rounding. Beyond (x > 8 for I, x > 2 for K) the smooth
// e^(∓x)·√x·I and e^x·√x·K, fitted in u = 1/x on pieces of equal width, so that the piece is
// found by a few comparisons. Each fit is good to 1e-20 relative.
#include "special/BesselIK01.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "core/MathError.h"
#include "core/RoundToInteger.h"

namespace orvelta {

namespace {

#include "special/tables/BesselIK01Kernels.inc"

constexpr Extended kSmallX = 2;
constexpr Extended kSmallY = kSmallX * kSmallX;
constexpr Extended kMidX = 8;
// Width of the pieces in u = 1/x, as written by the generator.
constexpr Extended kIPiecesPerUnit = 64;
constexpr Extended kKPiecesPerUnit = 16;
constexpr int kIPieces = static_cast<int>(std::size(kI0Scaled));
constexpr int kKPieces = static_cast<int>(std::size(kK0Scaled));

// Estrin's scheme: the pairs c_(2i) + c_(2i+1)·t are independent, so the x87 pipeline overlaps
// them, and the chain is log₂N multiplications long instead of N. Unrolled at compile time, so
// that every partial sum stays on the register stack. power[k] = t^(2^k).
template <std::size_t Begin, std::size_t Count, std::size_t N>
[[gnu::always_inline]] inline Extended EstrinPart(const Extended (&c)[N], const Extended* power) {
  if constexpr (Count == 1) {
    return c[Begin];
  } else {
    constexpr std::size_t kLow = std::bit_floor(Count - 1);  // the largest power of 2 below Count
    constexpr int kLevel = std::countr_zero(kLow);
    return EstrinPart<Begin, kLow>(c, power) +
           EstrinPart<Begin + kLow, Count - kLow>(c, power) * power[kLevel];
  }
}

template <std::size_t N>
[[gnu::always_inline]] inline Extended Polynomial(const Extended (&c)[N], Extended t) {
  constexpr int kLevels = N > 1 ? std::bit_width(N - 1) : 0;
  Extended power[kLevels > 0 ? kLevels : 1] = {t};
  for (int k = 1; k < kLevels; ++k) power[k] = power[k - 1] * power[k - 1];
  return EstrinPart<0, N>(c, power);
}

// The piece [j, j + 1]/perUnit of u = 1/x holding x: its number of boundaries perUnit/k above
// x. Counted on x, the piece is known before the division 1/x is done. At a boundary either
// neighbour serves, both fit there.
template <int Count>
struct Bounds {
  Extended above[Count - 1];
};

template <int Count>
constexpr Bounds<Count> MakeBounds(Extended perUnit) {
  Bounds<Count> b{};
  for (int k = 1; k < Count; ++k) b.above[k - 1] = perUnit / k;
  return b;
}

constexpr Bounds<kIPieces> kIBounds = MakeBounds<kIPieces>(kIPiecesPerUnit);
constexpr Bounds<kKPieces> kKBounds = MakeBounds<kKPieces>(kKPiecesPerUnit);

template <int Count>
int Piece(const Bounds<Count>& bounds, Extended x) {
  int j = 0;
  for (int k = 0; k < Count - 1; ++k) j += x < bounds.above[k];
  return j;
}

// e^(∓x)·√x·F on u = 1/x, times 1/√x: the scaled kernel value.
template <std::size_t P, std::size_t N>
[[gnu::always_inline]] inline Extended ScaledKernel(const Extended (&table)[P][N],
                                                    const Bounds<static_cast<int>(P)>& bounds,
                                                    Extended x, Extended perUnit) {
  const int j = Piece(bounds, x);
  const Extended u = 1 / x;
  const Extended t = u - (j + 0.5L) * (1 / perUnit);
  return Polynomial(table[j], t) * std::sqrt(u);
}

Extended I0Series(Extended y) {
  return y <= kSmallY ? Polynomial(kI0Small[0], y) : Polynomial(kI0Mid[0], y - kSmallY);
}

// K_1 = 1/x + x·(ln x·I_1/x + S_1), x ≤ 2; +∞ where 1/x overflows.
[[gnu::always_inline]] inline Extended K1Series(Extended x, Extended lnX) {
  const Extended y = x * x;
  return 1 / x + x * (lnX * Polynomial(kI1Small[0], y) + Polynomial(kK1Small[0], y));
}

// The arguments are positive and finite, so a value that is not has left the extended range.
Extended InRange(Extended value) {
  if (!std::isfinite(value)) [[unlikely]]
    throw MathError(MathFault::Overflow);
  return value;
}

Extended I1SeriesOverX(Extended y) {
  return y <= kSmallY ? Polynomial(kI1Small[0], y) : Polynomial(kI1Mid[0], y - kSmallY);
}

// The bits of an x87 extended value.
struct TExtendedBits {
  std::uint64_t mantissa;
  std::uint16_t signExponent;
  std::uint16_t padding[3];
};
static_assert(sizeof(TExtendedBits) == sizeof(Extended));

// 2^m for the exponents of normal extended numbers, built from its bits.
Extended PowerOfTwo(int m) {
  return std::bit_cast<Extended>(
      TExtendedBits{0x8000000000000000ULL, static_cast<std::uint16_t>(m + 16383), {0, 0, 0}});
}

// 2^m for |m| ≤ 1022 as a double: its bits reach the x87 unit through one aligned 8-byte store,
// cheaper than the 10-byte one of PowerOfTwo.
double PowerOfTwoDouble(int m) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(m + 1023) << 52);
}

// ln(1 + r)/r = Σ (−r)^k/(k + 1) to r^9: for |r| < 1/128 the rest is below 128^−10/11 < 1e-22.
constexpr Extended kLog1pOverR[] = {1,         -1.0L / 2, 1.0L / 3,  -1.0L / 4, 1.0L / 5,
                                    -1.0L / 6, 1.0L / 7,  -1.0L / 8, 1.0L / 9,  -1.0L / 10};
constexpr Extended kLn2 = std::numbers::ln2_v<Extended>;

// ln x for the kernels, about three times cheaper than the library's logl (Tang 1990,
// table-driven): x = 2^e·m, F = 1 + j/128 from the leading bits of m, and
// ln x = e·ln 2 + ln F + ln(1 + (m − F)/F). The bits are read from x rounded to a double, whose
// store the processor forwards; where that rounding carried into e or j, m falls below F by
// less than 2^−52, and m − F stays exact (Sterbenz) with |r| far inside the fit. Good to a few
// units of the rounding of max(1, |ln x|). Below the double range the library's logl.
[[gnu::always_inline]] inline Extended KernelLog(Extended x) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(static_cast<double>(x));
  const int e = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  if (e < -1022) [[unlikely]]
    return std::log(x);
  const int j = static_cast<int>((bits >> 45) & 127);
  const Extended m = x * PowerOfTwoDouble(-e);
  const Extended r = (m - (1 + j * (1.0L / 128))) * kLogTable[j][0];
  return e * kLn2 + (kLogTable[j][1] + r * Polynomial(kLog1pOverR, r));
}

// The reduction subtracts q·ln 2/32 in the table's two parts: q·kLn2Over32High is exact, and the
// 96 bits of the pair keep r to its last bit for every |q| the limit below allows.
constexpr Extended k32OverLn2 = 32 / std::numbers::ln2_v<Extended>;
// |r| ≤ ln 2/64 < 0.0109: the Taylor series of e^r to r^7 errs by below 0.0109^8/8! ≈ 5e-21,
// a twentieth of the rounding.
constexpr Extended kExpTaylor[] = {1,         1,          1.0L / 2,   1.0L / 6,
                                   1.0L / 24, 1.0L / 120, 1.0L / 720, 1.0L / 5040};
// Beyond this |y| the product is far outside the extended range for any v the callers pass
// (their v lie within 2^±8000); the halves of m below keep 2^m representable.
constexpr Extended kExpArgumentLimit = 22000;

// TimesExp, inlined into the kernels so that the exponential's reduction and polynomial run
// beside the kernel's division and polynomial instead of after them.
[[gnu::always_inline]] inline Extended InlineTimesExp(Extended v, Extended y) {
  if (std::fabs(y) > kExpArgumentLimit) y = std::copysign(kExpArgumentLimit, y);
  const TRounded q = RoundToInteger(y * k32OverLn2);
  const Extended r = (y - q.value * kLn2Over32High) - q.value * kLn2Over32Low;
  const int j = static_cast<int>(q.integer & 31);
  const int m = static_cast<int>(q.integer >> 5);
  const Extended w = v * (kExp2Fraction[j] * Polynomial(kExpTaylor, r));
  if (m >= -1022 && m <= 1022) return w * PowerOfTwoDouble(m);
  // 2^m in two factors, each a normal number even where 2^m is not.
  const int m1 = m / 2;
  return (w * PowerOfTwo(m1)) * PowerOfTwo(m - m1);
}

}  // namespace

Extended TimesExp(Extended v, Extended y) {
  return InlineTimesExp(v, y);
}

Extended BesselI0Positive(Extended x) {
  if (x <= kMidX) return I0Series(x * x);
  return InRange(InlineTimesExp(ScaledKernel(kI0Scaled, kIBounds, x, kIPiecesPerUnit), x));
}

Extended BesselI1Positive(Extended x) {
  if (x <= kMidX) return x * I1SeriesOverX(x * x);
  return InRange(InlineTimesExp(ScaledKernel(kI1Scaled, kIBounds, x, kIPiecesPerUnit), x));
}

Extended BesselK0Positive(Extended x) {
  if (x <= kSmallX) {
    const Extended y = x * x;
    return Polynomial(kK0Small[0], y) - KernelLog(x) * Polynomial(kI0Small[0], y);
  }
  return InlineTimesExp(ScaledKernel(kK0Scaled, kKBounds, x, kKPiecesPerUnit), -x);
}

Extended BesselK1Positive(Extended x) {
  if (x <= kSmallX) return InRange(K1Series(x, KernelLog(x)));
  return InlineTimesExp(ScaledKernel(kK1Scaled, kKBounds, x, kKPiecesPerUnit), -x);
}

TKernelPair KernelK01(Extended x) {
  if (x <= kSmallX) {
    const Extended y = x * x;
    const Extended lnX = KernelLog(x);
    const Extended k0 = Polynomial(kK0Small[0], y) - lnX * Polynomial(kI0Small[0], y);
    return {k0, K1Series(x, lnX), false};
  }
  const int j = Piece(kKBounds, x);
  const Extended u = 1 / x;
  const Extended t = u - (j + 0.5L) * (1 / kKPiecesPerUnit);
  const Extended root = std::sqrt(u);
  return {Polynomial(kK0Scaled[j], t) * root, Polynomial(kK1Scaled[j], t) * root, true};
}

}  // namespace orvelta
