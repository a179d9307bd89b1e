#include "expr/EvalLam.h"

#include <cmath>
#include <limits>

#include "core/Constants.h"
#include "expr/EvalOps.h"

namespace orvelta {

double LamA1 = 0, LamB1 = 0, LamA2 = 0, LamB2 = 0, LamLen = 0;
std::uint8_t LamKind = 0;

Extended LamValue(double a) {
  if (std::fabs(a) >= kInteger64Limit) return std::numeric_limits<Extended>::quiet_NaN();
  // Round to the 64-bit integer, keep its low 32 bits, read them as unsigned.
  const auto n = static_cast<std::uint32_t>(static_cast<std::int64_t>(RoundHalfEven(a)));
  const Extended nPi = static_cast<Extended>(n) * kPi;
  const Extended L = LamLen;
  switch (LamKind) {
    case kLamWholeHalfAtZero:
      return n == 0 ? 0.5L : nPi / L;
    case kLamWhole:
      return nPi / L;
    case kLamOddHalf:
    case kLamOddHalfMirrored:
      return (2 * static_cast<Extended>(n) + 1) * kPi / (2 * L);
    default:
      break;
  }
  const double P = static_cast<double>(
      (static_cast<Extended>(LamB1) * LamA2 + static_cast<Extended>(LamA1) * LamB2) * L);
  const double Q = static_cast<double>(static_cast<Extended>(LamB2) * LamB1);
  const double R = static_cast<double>(static_cast<Extended>(LamA1) * LamA2 * (L * L));
  // Fixed-point iteration μ = arctan(μP / (μ²Q − R)) + nπ for the root of
  // tan μ = μP / (μ²Q − R) within π/2 of nπ; 101 steps as the method has always taken.
  double v = 0.5;
  for (int step = 0; step < 101; ++step) {
    const Extended ratio = v * static_cast<Extended>(P) / (static_cast<Extended>(v) * v * Q - R);
    // A zero denominator is a fault even though arctan(±inf) would be finite.
    if (!std::isfinite(ratio)) return ratio;
    v = static_cast<double>(std::atan(ratio) + nPi);
  }
  return v / L;
}

}  // namespace orvelta
