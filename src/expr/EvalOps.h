#pragma once
// The value of one node of a compiled formula, by its opcode. Operands arrive as the doubles
// stored for the operand nodes; the value is computed in extended precision and the caller
// rounds it to double. A fault shows as a non-finite value (NaN for an invalid operation,
// ±inf for a division by zero or an overflow, told apart by the status flags); faults that
// the extended arithmetic would otherwise absorb (1/inf, arctan(inf)) are returned as inf.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/Constants.h"
#include "core/Extended.h"
#include "core/SinCos.h"
#include "expr/DegreeError.h"
#include "expr/MathParser.h"
#include "expr/OpCodes.h"
#include "special/BesselMX.h"
#include "special/OrthplMX.h"

namespace orvelta {

// Below this magnitude the hyperbolic functions and ArcCot take their limit values.
inline constexpr Extended kTinyArgument = 1e-16L;

inline Extended QuietNaN() {
  return std::numeric_limits<Extended>::quiet_NaN();
}
inline Extended Infinity() {
  return std::numeric_limits<Extended>::infinity();
}

// Nearest integer, ties to the even neighbour, for |a| < 2^63. a + 0.5 is exact in extended
// precision for every double in that range, so the floor sees the true sum.
inline Extended RoundHalfEven(double a) {
  const Extended up = std::floor(static_cast<Extended>(a) + 0.5L);
  if (up - a == 0.5L && std::fmod(up, 2.0L) != 0) return up - 1;
  return up;
}

// a^m for a whole m ≥ 1. Square-and-multiply gains a rounding error per squaring, about m units
// in all, which stays far below a double's rounding only for small m; larger exponents go to
// powl, which is accurate to an extended unit at any m (x^1073741824 was off by 1.5e-11).
inline constexpr std::uint32_t kLargestSquaredPower = 64;

inline Extended WholePower(Extended a, std::uint32_t m) {
  if (m > kLargestSquaredPower) return std::pow(a, static_cast<Extended>(m));
  Extended result = 1;
  Extended power = a;
  // Scan the bits from the lowest. The running power is not squared after the top bit: that
  // square cannot overflow unless the result itself leaves the range.
  for (;;) {
    if (m & 1) result *= power;
    m >>= 1;
    if (m == 0) return result;
    power *= power;
  }
}

// a^b: 1 for b = 0; 0 for a = 0 < b; WholePower for whole |b| ≤ 2^31 − 1 (any sign of a);
// otherwise exp(b·ln a), which needs a > 0.
inline Extended PowerRule(double a, double b) {
  if (b == 0) return 1;
  if (a == 0 && b > 0) return 0;
  if (b == std::trunc(b) && std::fabs(b) <= kInt32Max) {
    const auto n = static_cast<std::int64_t>(b);
    const std::uint32_t m = static_cast<std::uint32_t>(n < 0 ? -n : n);
    const Extended result = WholePower(a, m);
    if (n > 0) return result;
    // An overflowed product would give a silent 0 below; it is an overflow.
    if (!std::isfinite(result)) return Infinity();
    return 1 / result;
  }
  return std::exp(b * std::log(static_cast<Extended>(a)));
}

// e^a and e^−a, and their difference. Below |a| = 1 the difference is formed from expm1,
// since the plain one loses up to 40 of the 64 bits to cancellation near 0.
struct ExpPair {
  Extended Up, Down, Difference;
};

inline ExpPair ExpPairOf(double a) {
  const Extended up = std::exp(static_cast<Extended>(a));
  const Extended down = std::exp(-static_cast<Extended>(a));
  if (std::fabs(a) < 1) {
    const Extended em1 = std::expm1(static_cast<Extended>(a));
    return {up, down, em1 * (em1 + 2) / (em1 + 1)};
  }
  return {up, down, up - down};
}

inline Extended HypSine(double a) {
  if (std::fabs(a) <= kTinyArgument) return 0;
  return ExpPairOf(a).Difference / 2;
}

inline Extended HypCosine(double a) {
  if (std::fabs(a) <= kTinyArgument) return 1;
  const ExpPair e = ExpPairOf(a);
  return (e.Up + e.Down) / 2;
}

// sinh/cosh, each formed as above; e^|a| beyond the extended range is an overflow (inf/inf
// would otherwise read as an invalid operation).
inline Extended HypTangent(double a) {
  if (std::fabs(a) <= kTinyArgument) return 0;
  const ExpPair e = ExpPairOf(a);
  if (!std::isfinite(e.Up) || !std::isfinite(e.Down)) return Infinity();
  return (e.Difference / 2) / ((e.Up + e.Down) / 2);
}

// The pulse is defined with 2π written to ten digits, 2π′ = 6.283185308, not with kTwoPi: its
// values (Hat(−1) ≈ 1.3e-10 rather than nearly 0) are part of the formula language, so the
// short constant stays. The ramp's shift is 9·2π′, which puts s = 0 at |a| = 0.9; 9·2π′ rounds
// to the same extended value as the decimal 56.548667772 the pulse is defined with.
inline constexpr Extended kHatTwoPi = 6.283185308L;
inline constexpr Extended kHatRampShift = 9 * kHatTwoPi;
static_assert(kHatRampShift == 56.548667772L);

// SmoothStep(s) = (s − sin s + 2π′) / 2π′: rises from near 0 at s = −2π′ to 1 at s = 0; the
// numerator is rounded to double before the division.
inline Extended SmoothStep(Extended s) {
  const double rounded = static_cast<double>(s);
  const double numerator =
      static_cast<double>(rounded - Sin(static_cast<Extended>(rounded)) + kHatTwoPi);
  return numerator / kHatTwoPi;
}

// Plateau 1 on [−0.9, 0.9], smooth ramps down to about 0 at ±1, 0 outside.
inline Extended HatPulse(double a) {
  if (a < -1) return 0;
  if (a < -0.9L) return SmoothStep(kHatTwoPi * a / 0.1L + kHatRampShift);
  if (a < 0.9L) return 1;
  if (a < 1) return SmoothStep(-kHatTwoPi * a / 0.1L + kHatRampShift);
  return 0;
}

// The degree operand of a polynomial: a fractional part ends the evaluation; a whole value
// outside the 32-bit range cannot be a degree and is an invalid operation; one beyond the
// degree limit is refused with its own message.
inline bool PolynomialDegree(double a, int& n) {
  if (a != std::trunc(a)) throw DegreeError();
  if (std::fabs(a) > kInt32Max) return false;
  if (std::fabs(a) > kMaxPolynomialDegree) throw DegreeError(kDegreeTooLargeMessage);
  n = static_cast<int>(a);
  return true;
}

template <Extended (*Polynomial)(int, Extended)>
inline Extended PolynomialNode(double a, double b) {
  int n = 0;
  if (!PolynomialDegree(a, n)) return QuietNaN();
  return Polynomial(n, b);
}

Extended LamValue(double a);

// Plan-only step code: a power whose exponent is a whole constant n with 0 < n ≤ kInt32Max,
// held in word C; the same WholePower as the power rule without its tests.
inline constexpr std::uint8_t kStepPowerWhole = 100;
static_assert(FindOpCode(kStepPowerWhole) == nullptr, "a step code must be no opcode");

inline Extended PowerWhole(double a, std::uint32_t m) {
  if (a == 0) return 0;  // the rule's 0^b = 0 (also for a base of −0)
  return WholePower(a, m);
}

// The least magnitude that rounds to an infinite double, nearest-even: halfway between DBL_MAX
// and 2^1024, where the tie goes up because DBL_MAX's last mantissa bit is 1.
inline constexpr Extended kRoundsToDoubleInfinity = 0x1p1024L - 0x1p970L;
static_assert(static_cast<double>(kRoundsToDoubleInfinity - 0x1p969L) ==
              std::numeric_limits<double>::max());

// r rounded to double (the control word's round-to-nearest) and stored by the x87 itself: GCC
// would store it to the stack and copy it through an SSE register.
inline void StoreRounded(double& out, Extended r) {
  asm("fstpl %0" : "=m"(out) : "t"(r) : "st");
}

// Stores a result that is exactly an operand's double or a small whole number, so finite and
// unchanged by rounding: it needs neither the x87 nor the test.
inline bool Exact(double& out, Extended& value, double result) {
  out = result;
  value = result;
  return true;
}

inline Extended Ext(double value) {
  return value;
}

// Computes node step.Node from the stored operand values v and stores it, rounded to double,
// into out; x is the variable x, which "if" compares whatever its operands are. Operands are
// read only by the opcodes that use them. Returns false, leaving out alone, when the value is
// not finite as a double; value then holds it in extended precision.
inline bool ComputeStep(const EvalStep& step, const double* v, double x, double& out,
                        Extended& value) {
  const double& a = v[step.A];
  const double& b = v[step.B];
  const double& c = v[step.C];
  Extended r;
  switch (step.Op) {
    case opAdd:
      r = Ext(a) + b;
      break;
    case opSub:
      r = Ext(a) - b;
      break;
    case opMul:
      r = Ext(a) * b;
      break;
    case opDiv:
      r = Ext(a) / b;
      break;
    case opNeg:
      return Exact(out, value, -a);
    case opSqr:
      r = Ext(a) * a;
      break;
    case opSqrt:
      r = std::sqrt(Ext(a));
      break;
    case opPower:
      r = PowerRule(a, b);
      break;
    case kStepPowerWhole:
      r = PowerWhole(a, step.C);
      break;
    // The true values at every finite a: beyond 2^63, where the x87 instructions give up, the
    // library reduces the argument exactly (Payne–Hanek); ±∞ is an invalid operation.
    case opSin:
      r = Sin(Ext(a));
      break;
    case opCos:
      r = Cos(Ext(a));
      break;
    case opTan:
      r = std::tan(Ext(a));
      break;
    case opCot:
      r = 1 / std::tan(Ext(a));
      break;
    case opExp:
      r = std::exp(Ext(a));
      break;
    case opLn:
      r = std::log(Ext(a));
      break;
    case opTrunc:
      // Through the integer, so that −0.5 gives +0 as an integer would.
      r = std::fabs(a) >= kInteger64Limit ? QuietNaN()
                                          : static_cast<Extended>(static_cast<std::int64_t>(a));
      break;
    case opRound:
      r = std::fabs(a) >= kInteger64Limit
              ? QuietNaN()
              : static_cast<Extended>(static_cast<std::int64_t>(RoundHalfEven(a)));
      break;
    case opArcSin:
      r = std::atan2(Ext(a), std::sqrt((1 - Ext(a)) * (1 + Ext(a))));  // exact 1 − a near 1
      break;
    case opArcCos:
      r = std::atan2(std::sqrt((1 - Ext(a)) * (1 + Ext(a))), Ext(a));
      break;
    case opArcTan:
      r = std::atan(Ext(a));
      break;
    case opArcCot:
      // 1/a keeps the sign: ArcCot(−1) is −π/4.
      r = std::fabs(a) <= kTinyArgument ? kPi / 2 : std::atan(1 / Ext(a));
      break;
    case opSinh:
      r = HypSine(a);
      break;
    case opCosh:
      r = HypCosine(a);
      break;
    case opTanh:
      r = HypTangent(a);
      break;
    case opCoth: {
      const Extended tanh = HypTangent(a);
      r = std::isfinite(tanh) ? 1 / tanh : tanh;
      break;
    }
    case opSgn:
      return Exact(out, value, a == 0 ? 0 : (a > 0 ? 1 : -1));  // |a|/a
    case opAbs:
      return Exact(out, value, std::fabs(a));
    case opHev:
      return Exact(out, value, a >= 0 ? 1 : 0);
    case opSat:
      return Exact(out, value, a >= 0 ? a : 0);
    case opImp:
      r = std::fabs(a) > 1 ? 0 : 1 - std::fabs(Ext(a));
      break;
    case opRct:
      return Exact(out, value, std::fabs(a) > 1 ? 0 : 1);
    case opHat:
      r = HatPulse(a);
      break;
    case opLam:
      r = LamValue(a);
      break;
    case opLegendreP:
      r = PolynomialNode<LegendreP>(a, b);
      break;
    case opChebyshevT:
      r = PolynomialNode<ChebyshevT>(a, b);
      break;
    case opChebyshevU:
      r = PolynomialNode<ChebyshevU>(a, b);
      break;
    case opLaguerreL:
      r = PolynomialNode<LaguerreL>(a, b);
      break;
    case opHermiteH:
      r = PolynomialNode<HermiteH>(a, b);
      break;
    case opBesselJ:
      r = BesselJ(a, b);
      break;
    case opBesselY:
      r = BesselY(a, b);
      break;
    case opBesselI:
      r = BesselI(a, b);
      break;
    case opBesselK:
      r = BesselK(a, b);
      break;
    case opIf:
      return Exact(out, value, x < a ? b : c);
    default:
      r = QuietNaN();
      break;  // not reached: the plan admits known opcodes only
  }
  value = r;
  // Tested in extended precision, so the rounded value goes straight to its node instead of
  // through a stack slot and an SSE register (two store-forwarding waits a step).
  if (std::fabs(r) <= std::numeric_limits<double>::max()) [[likely]] {
    StoreRounded(out, r);
    return true;
  }
  if (!(std::fabs(r) < kRoundsToDoubleInfinity)) return false;
  StoreRounded(out, r);  // just above DBL_MAX: rounds down to it
  return true;
}

}  // namespace orvelta
