// J_0, J_1, Y_0, Y_1 by polynomials fitted at high precision (tables/generate.py; each below
// 1e-20 absolute), on three kinds of piece:
// - 0 < x < 2: J_0 = A(x²), J_1 = x·B(x²), and Y by the entire parts of A&S 9.1.13 and 9.1.11,
//   Y_0 = (2/π)·ln(x/2)·J_0 + C(x²), Y_1 = (2/π)·(ln(x/2)·J_1 − 1/x) + x·D(x²);
// - 2 ≤ x < 8: each function on intervals of width 1/2, in t = x − c about the centre c;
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
// Multiplications and additions only, but for one division per call and, below x = 2, one
// logarithm for Y.
#include "special/BesselJY01.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "core/Constants.h"
#include "core/MathError.h"
#include "core/SinCos.h"
#include "special/BesselSupport.h"

namespace orvelta {

namespace {

#include "special/tables/BesselJY01.inc"
#include "special/tables/BesselMillerStart.inc"

constexpr Extended kSmallEnd = 2;
constexpr Extended kMidEnd = 8;
constexpr Extended kMidFirstCentre = 2.25L;
constexpr Extended kMidWidth = 0.5L;
constexpr int kMidIntervals = 12;
constexpr Extended kLargeBreak1 = 16;
constexpr Extended kLargeBreak2 = 32;
constexpr Extended kInversePi = kTwoOverPi / 2;
// Below this J_n(x)·n!/(x/2)^n − 1 ≈ −x²/(4(n+1)) is under 2^−66.
constexpr Extended kTinyArgument = 0x1p-32L;
constexpr Extended kLargest = std::numeric_limits<Extended>::max();

enum Want : unsigned { kJ0 = 1, kJ1 = 2, kY0 = 4, kY1 = 8, kJ01 = kJ0 | kJ1, kAll = 15 };

// Coefficient k of a row held as an extended head and a double tail.
template <std::size_t K, std::size_t H, std::size_t T>
[[gnu::always_inline]] inline Extended Coefficient(const Extended (&head)[H],
                                                   const double (&tail)[T]) {
  if constexpr (K < H) {
    return head[K];
  } else {
    return tail[K - H];
  }
}

// Σ_j c_(K+2j)·z^j by Horner's rule.
template <std::size_t K, std::size_t H, std::size_t T>
[[gnu::always_inline]] inline Extended Chain(const Extended (&head)[H], const double (&tail)[T],
                                             Extended z) {
  if constexpr (K + 2 >= H + T) {
    return Coefficient<K>(head, tail);
  } else {
    return Chain<K + 2>(head, tail, z) * z + Coefficient<K>(head, tail);
  }
}

// Σ c_k·t^k as two Horner chains in t², even and odd terms, which the processor overlaps.
template <std::size_t H, std::size_t T>
[[gnu::always_inline]] inline Extended Poly(const Extended (&head)[H], const double (&tail)[T],
                                            Extended t) {
  const Extended t2 = t * t;
  return Chain<0>(head, tail, t2) + t * Chain<1>(head, tail, t2);
}

// Hankel's form at x ≥ 8 from one row set of fitted P_0, x·Q_0, P_1, x·Q_1. With
// a = √(1/(πx)), cos(x − π/4) = (cos x + sin x)/√2 and cos(x − 3π/4) = (sin x − cos x)/√2:
// J_0 = a·(P_0·(c + s) − Q_0·(s − c)), Y_0 = a·(P_0·(s − c) + Q_0·(c + s)),
// J_1 = a·(P_1·(s − c) + Q_1·(c + s)), Y_1 = a·(Q_1·(s − c) − P_1·(c + s)).
template <unsigned W, std::size_t H, std::size_t T>
[[gnu::always_inline]] inline void Hankel01(const Extended (&pq)[4][H], const double (&tail)[4][T],
                                            Extended u, Extended r, Extended x, TBesselJY01& v) {
  const TSinCos sc = SinCos(x);
  const Extended sum = sc.cos + sc.sin, diff = sc.sin - sc.cos;
  const Extended a = std::sqrt(kInversePi * r);
  if constexpr ((W & (kJ0 | kY0)) != 0) {
    const Extended p = Poly(pq[0], tail[0], u), q = r * Poly(pq[1], tail[1], u);
    if constexpr ((W & kJ0) != 0) v.j0 = a * (p * sum - q * diff);
    if constexpr ((W & kY0) != 0) v.y0 = a * (p * diff + q * sum);
  }
  if constexpr ((W & (kJ1 | kY1)) != 0) {
    const Extended p = Poly(pq[2], tail[2], u), q = r * Poly(pq[3], tail[3], u);
    if constexpr ((W & kJ1) != 0) v.j1 = a * (p * diff + q * sum);
    if constexpr ((W & kY1) != 0) v.y1 = a * (q * diff - p * sum);
  }
}

// The functions named by W at x > 0; the others are left at zero. Inlined into each entry, so
// that no extended value makes a round trip through memory on the way out.
template <unsigned W>
[[gnu::always_inline]] inline TBesselJY01 Kernel(Extended x) {
  TBesselJY01 v{};
  if (x < kSmallEnd) {
    const Extended s = x * x;
    if constexpr ((W & (kJ0 | kY0)) != 0) v.j0 = Poly(kJY01Small[0], kJY01SmallTail[0], s);
    if constexpr ((W & (kJ1 | kY1)) != 0) v.j1 = x * Poly(kJY01Small[1], kJY01SmallTail[1], s);
    if constexpr ((W & (kY0 | kY1)) != 0) {
      const Extended lg = kTwoOverPi * std::log(x / 2);
      if constexpr ((W & kY0) != 0) v.y0 = lg * v.j0 + Poly(kJY01Small[2], kJY01SmallTail[2], s);
      if constexpr ((W & kY1) != 0)
        v.y1 = (lg * v.j1 - kTwoOverPi / x) + x * Poly(kJY01Small[3], kJY01SmallTail[3], s);
    }
    return v;
  }
  if (x < kMidEnd) {
    // The index goes through double, whose truncation needs no change of the x87 control word;
    // where that rounds up to the next interval, t lies outside it by under 2^−60, harmlessly,
    // but below 8 it must not run past the last one.
    const int i =
        std::min(static_cast<int>(static_cast<double>((x - kSmallEnd) * 2)), kMidIntervals - 1);
    const Extended t = x - (kMidFirstCentre + i * kMidWidth);
    if constexpr ((W & kJ0) != 0) v.j0 = Poly(kJ0Mid[i], kJ0MidTail[i], t);
    if constexpr ((W & kJ1) != 0) v.j1 = Poly(kJ1Mid[i], kJ1MidTail[i], t);
    if constexpr ((W & kY0) != 0) v.y0 = Poly(kY0Mid[i], kY0MidTail[i], t);
    if constexpr ((W & kY1) != 0) v.y1 = Poly(kY1Mid[i], kY1MidTail[i], t);
    return v;
  }
  const Extended r = 1 / x, u = r * r;
  if (x < kLargeBreak1) {
    Hankel01<W>(kPQ01Large0, kPQ01Large0Tail, u - kPQ01LargeCentre[0], r, x, v);
  } else if (x < kLargeBreak2) {
    Hankel01<W>(kPQ01Large1, kPQ01Large1Tail, u - kPQ01LargeCentre[1], r, x, v);
  } else {
    Hankel01<W>(kPQ01Large2, kPQ01Large2Tail, u, r, x, v);
  }
  return v;
}

[[noreturn]] void Overflow() {
  throw MathError(MathFault::Overflow);
}

// 1/n! for n ≤ 50; the products carry at most 49 roundings, below 2^−58 relative.
inline constexpr auto kInverseFactorial = [] {
  struct {
    Extended value[kBesselIntegerLargestOrder + 1];
  } table{};
  Extended f = 1;
  for (int n = 0; n <= kBesselIntegerLargestOrder; ++n) {
    if (n > 1) f *= n;
    table.value[n] = 1 / f;
  }
  return table;
}();

// Y_n from Y_0 and Y_1, n ≥ 1; Y only grows with the order, so a value beyond the range means
// Y_n itself is.
Extended ForwardY(int n, Extended x, Extended y0, Extended y1) {
  if (!(std::fabs(y1) <= kLargest)) Overflow();
  const Extended twoOverX = 2 / x;
  for (int k = 1; k < n; ++k) {
    const Extended next = (k * twoOverX) * y1 - y0;
    y0 = y1;
    y1 = next;
    if (!(std::fabs(y1) <= kLargest)) Overflow();
  }
  return y1;
}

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
  if (!(std::fabs(y) <= kLargest)) Overflow();
  return y;
}

}  // namespace

Extended BesselJ0(Extended x) {
  return Kernel<kJ0>(x).j0;
}

Extended BesselJ1(Extended x) {
  return Kernel<kJ1>(x).j1;
}

Extended BesselY0(Extended x) {
  return Kernel<kY0>(x).y0;
}

Extended BesselY1(Extended x) {
  return Kernel<kY1>(x).y1;
}

TBesselJY01 BesselJY01(Extended x) {
  return Kernel<kAll>(x);
}

Extended BesselJInteger(int n, Extended x) {
  if (n == 0) return Kernel<kJ0>(x).j0;
  if (n == 1) return Kernel<kJ1>(x).j1;
  return JOrders(n, x, Kernel<kJ01>(x)).top;
}

Extended BesselYInteger(int n, Extended x) {
  if (n == 0) return Finite(Kernel<kY0>(x).y0);
  const TBesselJY01 k = Kernel<kY0 | kY1>(x);
  return ForwardY(n, x, k.y0, k.y1);
}

TBesselIntegerJY BesselJYInteger(int n, Extended x, bool wantY, bool wantNext) {
  TBesselIntegerJY v;
  if (n <= 1 && !wantNext) {
    if (wantY) {
      const TBesselJY01 k = n == 0 ? Kernel<kJ0 | kY0>(x) : Kernel<kJ1 | kY1>(x);
      v.j = n == 0 ? k.j0 : k.j1;
      v.y = n == 0 ? k.y0 : k.y1;
      if (!(std::fabs(v.y) <= kLargest)) Overflow();
    } else {
      v.j = n == 0 ? Kernel<kJ0>(x).j0 : Kernel<kJ1>(x).j1;
    }
    return v;
  }
  const TBesselJY01 k = wantY ? Kernel<kAll>(x) : Kernel<kJ01>(x);
  if (wantY) {
    if (n == 0) {
      v.y = k.y0;
      if (!(std::fabs(v.y) <= kLargest)) Overflow();
    } else {
      v.y = ForwardY(n, x, k.y0, k.y1);
    }
  }
  const int top = wantNext ? n + 1 : n;
  if (top == 1) {
    v.j = k.j0;
    v.j1 = k.j1;
    return v;
  }
  const JPair p = top <= x            ? ForwardJ(top, x, k.j0, k.j1)
                  : x < kTinyArgument ? TinyJ(top, x)
                                      : MillerJ(top, x, k.j0, k.j1);
  if (wantNext) {
    v.j = p.below;
    v.j1 = p.top;
  } else {
    v.j = p.top;
  }
  return v;
}

}  // namespace orvelta
