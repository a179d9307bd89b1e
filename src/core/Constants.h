#pragma once
// Mathematical constants of the whole program, each written once at full extended precision.
// Code that needs one of them includes this header instead of spelling the digits again.
#include <cstdint>
#include <limits>
#include <numbers>

#include "core/Extended.h"

namespace orvelta {

inline constexpr Extended kPi = std::numbers::pi_v<Extended>;
inline constexpr Extended kHalfPi = kPi / 2;
inline constexpr Extended kTwoPi = 2 * kPi;
inline constexpr Extended kTwoOverPi = 2 / kPi;
inline constexpr Extended kSqrtPi = 1.772453850905516027298167483341145182798L;
inline constexpr Extended kEulerGamma = std::numbers::egamma_v<Extended>;
inline constexpr Extended kE = std::numbers::e_v<Extended>;

// The formula language's named constants "pi", "ee" and "el" are doubles: a formula sees
// exactly the double nearest to each value, as the literal table of the compiled record holds.
inline constexpr double kPiDouble = std::numbers::pi;
inline constexpr double kEDouble = std::numbers::e;
inline constexpr double kEulerGammaDouble = std::numbers::egamma;

// The largest whole number an entry, a polynomial degree or an integer power accepts.
inline constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
// 2^63: from here on every extended value is an even integer and no longer fits a 64-bit int.
inline constexpr Extended kInteger64Limit = 0x1p63L;

}  // namespace orvelta
