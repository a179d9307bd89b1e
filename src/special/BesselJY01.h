#pragma once
// J and Y of the orders 0 and 1 at x > 0 from fitted polynomials, and of the integer orders up
// to 50 through them (the methods: BesselJY01.cpp). Callers handle x ≤ 0 and the order's sign;
// these take x > 0 only.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "core/Constants.h"
#include "core/Extended.h"
#include "core/SinCos.h"

namespace orvelta {

struct TBesselJY01 {
  Extended j0, j1, y0, y1;
};

namespace jy01_detail {

#include "special/tables/BesselJY01.inc"

constexpr Extended kSmallEnd = 1;
constexpr Extended kMidEnd = 8;
constexpr int kMidFirstIndex = 8;  // the interval of x = 1, in eighths
constexpr int kMidIntervals = 56;
// Centres 1 + (2k + 1)/16 of the intervals of width 1/8.
inline constexpr auto kMidCentre = [] {
  struct {
    double value[kMidIntervals];
    constexpr double operator[](int k) const { return value[k]; }
  } table{};
  for (int k = 0; k < kMidIntervals; ++k) table.value[k] = 1 + (2 * k + 1) / 16.0;
  return table;
}();
constexpr Extended kLargeBreak1 = 16;
constexpr Extended kLargeBreak2 = 32;
constexpr Extended kInversePi = kTwoOverPi / 2;

enum Want : unsigned { kJ0 = 1, kJ1 = 2, kY0 = 4, kY1 = 8, kJ01 = kJ0 | kJ1, kAll = 15 };

// Σ_j c_(K+3j)·z^j by Horner's rule.
template <std::size_t K, std::size_t N>
[[gnu::always_inline]] inline Extended Chain(const double (&c)[N], Extended z) {
  if constexpr (K + 3 >= N) {
    return c[K];
  } else {
    return Chain<K + 3>(c, z) * z + c[K];
  }
}

// Σ (hi_k + lo_k)·t^k, lo_k = 0 from k = L on: the double parts as three Horner chains in t³,
// which the processor overlaps (a third of the latency of one chain, with registers to spare on
// the x87 stack), and the short sum of the remainders beside them. Double constants load at a
// fraction of the cost of 80-bit ones.
template <std::size_t N, std::size_t L>
[[gnu::always_inline]] inline Extended Poly(const double (&hi)[N], const double (&lo)[L],
                                            Extended t) {
  static_assert(N >= 3 && L <= N);
  const Extended t2 = t * t, t3 = t2 * t;
  Extended low = lo[L - 1];
  for (int k = static_cast<int>(L) - 2; k >= 0; --k) low = low * t + lo[k];
  return (Chain<0>(hi, t3) + t * Chain<1>(hi, t3) + t2 * Chain<2>(hi, t3)) + low;
}

// Hankel's form at x ≥ 8 from one row set of fitted P_0, x·Q_0, P_1, x·Q_1. With
// a = √(1/(πx)), cos(x − π/4) = (cos x + sin x)/√2 and cos(x − 3π/4) = (sin x − cos x)/√2:
// J_0 = a·(P_0·(c + s) − Q_0·(s − c)), Y_0 = a·(P_0·(s − c) + Q_0·(c + s)),
// J_1 = a·(P_1·(s − c) + Q_1·(c + s)), Y_1 = a·(Q_1·(s − c) − P_1·(c + s)).
template <unsigned W, std::size_t N, std::size_t L>
[[gnu::always_inline]] inline void Hankel01(const double (&pq)[4][N], const double (&low)[4][L],
                                            Extended u, Extended r, Extended x, TBesselJY01& v) {
  const TSinCos sc = SinCos(x);
  const Extended sum = sc.cos + sc.sin, diff = sc.sin - sc.cos;
  const Extended a = std::sqrt(kInversePi * r);
  if constexpr ((W & (kJ0 | kY0)) != 0) {
    const Extended p = Poly(pq[0], low[0], u), q = r * Poly(pq[1], low[1], u);
    if constexpr ((W & kJ0) != 0) v.j0 = a * (p * sum - q * diff);
    if constexpr ((W & kY0) != 0) v.y0 = a * (p * diff + q * sum);
  }
  if constexpr ((W & (kJ1 | kY1)) != 0) {
    const Extended p = Poly(pq[2], low[2], u), q = r * Poly(pq[3], low[3], u);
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
    if constexpr ((W & (kJ0 | kY0)) != 0) v.j0 = Poly(kJY01Small[0], kJY01SmallLow[0], s);
    if constexpr ((W & (kJ1 | kY1)) != 0) v.j1 = x * Poly(kJY01Small[1], kJY01SmallLow[1], s);
    if constexpr ((W & (kY0 | kY1)) != 0) {
      const Extended lg = kTwoOverPi * std::log(x / 2);
      if constexpr ((W & kY0) != 0) v.y0 = lg * v.j0 + Poly(kJY01Small[2], kJY01SmallLow[2], s);
      if constexpr ((W & kY1) != 0)
        v.y1 = (lg * v.j1 - kTwoOverPi / x) + x * Poly(kJY01Small[3], kJY01SmallLow[3], s);
    }
    return v;
  }
  if (x < kMidEnd) {
    // The interval from x as a double, by the truncating conversion of the vector unit (the x87
    // one would switch its control word twice), and t from the tabled centre of that interval,
    // so that the two agree even where the double rounds across a boundary; t then lies outside
    // by under 2^−50, where the fit still holds.
    const int i =
        std::min(static_cast<int>(static_cast<double>(x) * 8) - kMidFirstIndex, kMidIntervals - 1);
    const Extended t = x - kMidCentre[i];
    if constexpr ((W & kJ0) != 0) v.j0 = Poly(kJ0Mid[i], kJ0MidLow[i], t);
    if constexpr ((W & kJ1) != 0) v.j1 = Poly(kJ1Mid[i], kJ1MidLow[i], t);
    if constexpr ((W & kY0) != 0) v.y0 = Poly(kY0Mid[i], kY0MidLow[i], t);
    if constexpr ((W & kY1) != 0) v.y1 = Poly(kY1Mid[i], kY1MidLow[i], t);
    return v;
  }
  const Extended r = 1 / x, u = r * r;
  if (x < kLargeBreak1) {
    Hankel01<W>(kPQ01Large0, kPQ01Large0Low, u - kPQ01LargeCentre[0], r, x, v);
  } else if (x < kLargeBreak2) {
    Hankel01<W>(kPQ01Large1, kPQ01Large1Low, u - kPQ01LargeCentre[1], r, x, v);
  } else {
    Hankel01<W>(kPQ01Large2, kPQ01Large2Low, u, r, x, v);
  }
  return v;
}

[[noreturn, gnu::cold]] void ThrowOverflow();

inline constexpr Extended kLargest = std::numeric_limits<Extended>::max();

}  // namespace jy01_detail

// The kernels are inline so that the entries BesselJ and BesselY reach them without a second
// call: an extended argument travels through memory at every call. Below x ≈ 5e−4933, where
// 2/(πx) leaves the extended range, Y_1 throws MathError(Overflow).
[[gnu::always_inline]] inline Extended BesselJ0(Extended x) {
  return jy01_detail::Kernel<jy01_detail::kJ0>(x).j0;
}
[[gnu::always_inline]] inline Extended BesselJ1(Extended x) {
  return jy01_detail::Kernel<jy01_detail::kJ1>(x).j1;
}
[[gnu::always_inline]] inline Extended BesselY0(Extended x) {
  return jy01_detail::Kernel<jy01_detail::kY0>(x).y0;
}
[[gnu::always_inline]] inline Extended BesselY1(Extended x) {
  const Extended y = jy01_detail::Kernel<jy01_detail::kY1>(x).y1;
  if (!(std::fabs(y) <= jy01_detail::kLargest)) jy01_detail::ThrowOverflow();
  return y;
}
// All four at one x, sharing the piece, the logarithm or the phase.
inline TBesselJY01 BesselJY01(Extended x) {
  const TBesselJY01 v = jy01_detail::Kernel<jy01_detail::kAll>(x);
  if (!(std::fabs(v.y1) <= jy01_detail::kLargest)) jy01_detail::ThrowOverflow();
  return v;
}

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
