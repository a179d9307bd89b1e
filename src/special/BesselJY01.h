#pragma once
// J and Y of the orders 0 and 1 at x > 0 from fitted polynomials, and of the integer orders up
// to 50 through them. Callers handle x ≤ 0 and the order's sign; these take x > 0 only.
#include "core/Extended.h"

namespace orvelta {

struct TBesselJY01 {
  Extended j0, j1, y0, y1;
};

Extended BesselJ0(Extended x);
Extended BesselJ1(Extended x);
Extended BesselY0(Extended x);
Extended BesselY1(Extended x);
// All four at one x, sharing the piece, the logarithm or the phase.
TBesselJY01 BesselJY01(Extended x);

// The largest order the integer-order routines serve.
inline constexpr int kBesselIntegerLargestOrder = 50;

// nu as an int when it is a whole number in 0 … 50, else −1. Through double, whose truncating
// conversion needs no change of the x87 control word.
inline int BesselIntegerOrder(Extended nu) {
  if (!(nu >= 0 && nu <= kBesselIntegerLargestOrder)) return -1;
  const int n = static_cast<int>(static_cast<double>(nu));
  return n == nu ? n : -1;
}

struct TBesselIntegerJY {
  Extended j = 0, j1 = 0, y = 0;  // J_n, J_(n+1), Y_n
};

// J_n, J_(n+1) (when wantNext) and Y_n (when wantY) for 0 ≤ n ≤ 50 at x > 0. Y_n beyond the
// extended range throws MathError(Overflow); J_n below it underflows to zero.
TBesselIntegerJY BesselJYInteger(int n, Extended x, bool wantY, bool wantNext);
Extended BesselJInteger(int n, Extended x);
Extended BesselYInteger(int n, Extended x);

}  // namespace orvelta
