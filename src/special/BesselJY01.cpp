// J_0, J_1, Y_0, Y_1 (inline in the header) by polynomials fitted at high precision
// (tables/generate.py; each below 1e-20 absolute), on three kinds of piece:
// - 0 < x < 1: J_0 = A(x²), J_1 = x·B(x²), and Y by the entire parts of A&S 9.1.13 and 9.1.11,
//   Y_0 = (2/π)·ln(x/2)·J_0 + C(x²), Y_1 = (2/π)·(ln(x/2)·J_1 − 1/x) + x·D(x²);
// - 1 ≤ x < 8: each function on intervals of width 1/8, in t = x − c about the centre c;
// - x ≥ 8: Hankel's form (A&S 9.2.5–9.2.6) with P and x·Q fitted in u = 1/x², and the phases
//   x − π/4, x − 3π/4 taken apart by the angle addition, so that sin x and cos x by the
//   Cody–Waite reduction are all the trigonometry there is.
// Integer orders 2 … 50 follow by recurrence (A&S 9.1.27):
// - Y_n forward from Y_0, Y_1: Y grows with the order, so errors stay relative;
// - J_n forward from J_0, J_1 while the order stays at or below x, where J oscillates and the
//   errors stay at the rounding of the amplitude;
// - beyond, Miller's backward recurrence from a tabled start, normalised by J_0 and J_1 in the
//   least-squares sense, which never divides by a value near a zero of either;
// - below x = 2^−32, J_n = (x/2)^n/n!, whose next term is below the rounding.
// Multiplications and additions only, but for one division per call and, below x = 1, one
// logarithm for Y; the coefficients are pairs of doubles, which load faster than 80-bit values.
#include "special/BesselJY01.h"

#include <cmath>
#include <limits>

#include "core/MathError.h"
#include "special/BesselSupport.h"

namespace orvelta {

namespace jy01_detail {

void ThrowOverflow() {
  throw MathError(MathFault::Overflow);
}

}  // namespace jy01_detail

namespace {

using namespace jy01_detail;

#include "special/tables/BesselMillerStart.inc"

// Below this J_n(x)·n!/(x/2)^n − 1 ≈ −x²/(4(n+1)) is under 2^−66.
constexpr Extended kTinyArgument = 0x1p-32L;

// J_(top−1) and J_top, 2 ≤ top ≤ 51, from J_0 and J_1.
struct JPair {
  Extended below, top;
};

JPair ForwardJ(int top, Extended x, Extended j0, Extended j1) {
  const Extended twoOverX = 2 / x;
  for (int k = 1; k < top; ++k) {
    const Extended next = (k * twoOverX) * j1 - j0;
    j0 = j1;
    j1 = next;
  }
  return JPair{j0, j1};
}

// Miller's recurrence g_(k−1) = (2k/x)·g_k − g_(k+1) from g_(m+1) = 0, g_m = 1, x ≥ 2^−32 and
// x < top; the start keeps the error of J_(top−1), J_top and of the normalisation below 2^−68.
// From there the values grow at most like m!·(2/x)^m, far inside the range.
JPair MillerJ(int top, Extended x, Extended j0, Extended j1) {
  const int cell = std::min(static_cast<int>(static_cast<double>(x)), top - 1);
  int k = kMillerStart[top - 2][cell];
  const Extended twoOverX = 2 / x;
  Extended above = 0, g = 1;
  const auto step = [&](int order) {
    const Extended next = (order * twoOverX) * g - above;
    above = g;
    g = next;
  };
  for (; k > top; --k) step(k);
  const Extended gTop = g;
  step(k--);
  const Extended gBelow = g;
  for (; k >= 1; --k) step(k);
  // g = g_0 and above = g_1 now: the least-squares factor onto (J_0, J_1).
  const Extended scale = (j0 * g + j1 * above) / (g * g + above * above);
  return JPair{gBelow * scale, gTop * scale};
}

// J_(top−1) and J_top at x < 2^−32 from the leading term of the series (A&S 9.1.10).
JPair TinyJ(int top, Extended x) {
  const Extended half = x / 2;
  const Extended below = PowerInt(half, top - 1) * kInverseFactorial.value[top - 1];
  return JPair{below, below * (half / top)};
}

// J_(top−1) and J_top, top ≥ 2, from J_0 and J_1 at the same x, on the path the file header
// names.
JPair JOrders(int top, Extended x, const TBesselJY01& k) {
  if (top <= x) return ForwardJ(top, x, k.j0, k.j1);
  if (x < kTinyArgument) return TinyJ(top, x);
  return MillerJ(top, x, k.j0, k.j1);
}

Extended Finite(Extended y) {
  if (!(std::fabs(y) <= kLargest)) ThrowOverflow();
  return y;
}

}  // namespace

Extended BesselJInteger(int n, Extended x) {
  if (n == 0) return Kernel<kJ0>(x).j0;
  if (n == 1) return Kernel<kJ1>(x).j1;
  // The same recurrence as BesselJYInteger's pair, so that both entries give the same bits.
  return JOrders(n + 1, x, Kernel<kJ01>(x)).below;
}

Extended BesselYInteger(int n, Extended x) {
  if (n == 0) return BesselY0(x);
  if (n == 1) return BesselY1(x);
  const TBesselJY01 k = Kernel<kY0 | kY1>(x);
  return ForwardY(0, n, x, k.y0, k.y1);
}

TBesselIntegerJY BesselJYInteger(int n, Extended x, bool wantY, bool wantNext) {
  TBesselIntegerJY v;
  if (!wantNext) {
    v.j = BesselJInteger(n, x);
    if (wantY) v.y = BesselYInteger(n, x);
    return v;
  }
  const TBesselJY01 k = wantY ? Kernel<kAll>(x) : Kernel<kJ01>(x);
  if (wantY) v.y = n == 0 ? Finite(k.y0) : ForwardY(0, n, x, k.y0, k.y1);
  if (n == 0) {
    v.j = k.j0;
    v.j1 = k.j1;
  } else {
    const JPair p = JOrders(n + 1, x, k);
    v.j = n == 1 ? k.j1 : p.below;
    v.j1 = p.top;
  }
  return v;
}

}  // namespace orvelta
