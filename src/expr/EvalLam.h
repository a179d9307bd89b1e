#pragma once
// The eigenvalue parameter "Lam" of y'' + λy = 0 on [0, L] under
// α1·y(0) − β1·y'(0) = 0 and α2·y(L) + β2·y'(L) = 0, read from a state shared by all formulas.
#include <cstdint>

#include "core/Extended.h"

namespace orvelta {

// Zero at program start and written by nothing in the program, so every evaluation that
// reaches "Lam" fails with an invalid operation (its iteration starts with 0/0).
extern double LamA1, LamB1, LamA2, LamB2, LamLen;
extern std::uint8_t LamKind;

// The LamKind values whose roots have a closed form; any other value runs the general
// iteration. nπ/L are the roots of y(0) = y(L) = 0 and of y'(0) = y'(L) = 0 (where the
// first kind stands 0.5 for n = 0, not divided by L); (2n + 1)π/2L those of the two mixed
// pairs, one condition of each kind, which is why two values share the formula.
inline constexpr std::uint8_t kLamWholeHalfAtZero = 1;  // n = 0: 0.5; otherwise nπ/L
inline constexpr std::uint8_t kLamWhole = 2;            // nπ/L
inline constexpr std::uint8_t kLamOddHalf = 4;          // (2n + 1)π/2L
inline constexpr std::uint8_t kLamOddHalfMirrored = 6;  // (2n + 1)π/2L

// √λ_n for n = a rounded to the nearest integer (ties to even), taken as an unsigned 32-bit
// number. A non-finite result marks the fault (NaN: invalid operation, ±inf: see the flags).
Extended LamValue(double a);

}  // namespace orvelta
