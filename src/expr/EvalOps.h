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

#include "core/Extended.h"
#include "expr/DegreeError.h"
#include "expr/MathParser.h"
#include "special/BesselMX.h"
#include "special/OrthplMX.h"

namespace orvelta {

inline constexpr Extended kPiExtended = 3.141592653589793238462643383279502884L;
inline const double kPiDouble = std::bit_cast<double>(std::uint64_t{0x400921FB54442D18});

// Below this magnitude the hyperbolic functions and ArcCot take their limit values.
inline constexpr Extended kTinyArgument = 1e-16L;
inline constexpr Extended kInteger64Limit = 0x1p63L;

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

// a^b: 1 for b = 0; 0 for a = 0 < b; square-and-multiply for whole |b| ≤ 2^31 − 1 (any sign of
// a); otherwise exp(b·ln a), which needs a > 0.
inline Extended PowerRule(double a, double b) {
  if (b == 0) return 1;
  if (a == 0 && b > 0) return 0;
  if (b == std::trunc(b) && std::fabs(b) <= 2147483647.0) {
    const auto n = static_cast<std::int64_t>(b);
    std::uint32_t m = static_cast<std::uint32_t>(n < 0 ? -n : n);
    Extended result = 1;
    Extended power = a;
    if (n > 0) {
      // Scan the bits from the lowest. The running power is not squared after the top bit:
      // that square cannot overflow unless the result itself leaves the double range.
      for (;;) {
        if (m & 1) result *= power;
        m >>= 1;
        if (m == 0) break;
        power *= power;
      }
      return result;
    }
    for (; m != 0; m >>= 1) {
      if (m & 1) result *= power;
      power *= power;
    }
    // An overflowed product would give a silent 0 below; it is an overflow.
    if (!std::isfinite(result) || !std::isfinite(power)) return Infinity();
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

// SmoothStep(s) = (s − sin s + 2π′) / 2π′ with 2π′ = 6.283185308: rises from near 0 at
// s = −2π′ to 1 at s = 0; the numerator is rounded to double before the division.
inline Extended SmoothStep(Extended s) {
  const double rounded = static_cast<double>(s);
  const double numerator =
      static_cast<double>(rounded - std::sin(static_cast<Extended>(rounded)) + 6.283185308L);
  return numerator / 6.283185308L;
}

// Plateau 1 on [−0.9, 0.9], smooth ramps down to about 0 at ±1, 0 outside.
inline Extended HatPulse(double a) {
  if (a < -1) return 0;
  if (a < -0.9L) return SmoothStep(6.283185308L * a / 0.1L + 56.548667772L);
  if (a < 0.9L) return 1;
  if (a < 1) return SmoothStep(-6.283185308L * a / 0.1L + 56.548667772L);
  return 0;
}

// The degree operand of a polynomial: a fractional part ends the evaluation; a whole value
// outside the 32-bit range cannot be a degree and is an invalid operation.
inline bool PolynomialDegree(double a, int& n) {
  if (a != std::trunc(a)) throw DegreeError();
  if (std::fabs(a) > 2147483647.0) return false;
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

// x is the variable x (slot 1), which "if" compares whatever its operands are.
inline Extended NodeValue(std::uint8_t op, double a, double b, double c, double x) {
  const Extended ea = a;
  switch (op) {
    case opAdd:
      return ea + b;
    case opSub:
      return ea - b;
    case opMul:
      return ea * b;
    case opDiv:
      return ea / b;
    case opNeg:
      return -ea;
    case opSqr:
      return ea * a;
    case opSqrt:
      return std::sqrt(ea);
    case opPower:
      return PowerRule(a, b);
    case opSin:
      return std::fabs(ea) >= kInteger64Limit ? 0 : std::sin(ea);
    case opCos:
      return std::fabs(ea) >= kInteger64Limit ? 0 : std::cos(ea);
    case opTan:
      return std::fabs(ea) >= kInteger64Limit ? QuietNaN() : std::tan(ea);
    case opCot:
      return std::fabs(ea) >= kInteger64Limit ? QuietNaN() : 1 / std::tan(ea);
    case opExp:
      return std::exp(ea);
    case opLn:
      return std::log(ea);
    case opTrunc:
      if (std::fabs(ea) >= kInteger64Limit) return QuietNaN();
      return static_cast<Extended>(static_cast<std::int64_t>(a));
    case opRound:
      if (std::fabs(ea) >= kInteger64Limit) return QuietNaN();
      // Through the integer, so that −0.4 gives +0 as an integer would.
      return static_cast<Extended>(static_cast<std::int64_t>(RoundHalfEven(a)));
    case opArcSin:
      return std::atan2(ea, std::sqrt(1 - ea * a));
    case opArcCos:
      return std::atan2(std::sqrt(1 - ea * a), ea);
    case opArcTan:
      return std::atan(ea);
    case opArcCot:
      // 1/a keeps the sign: ArcCot(−1) is −π/4.
      return std::fabs(ea) <= kTinyArgument ? kPiExtended / 2 : std::atan(1 / ea);
    case opSinh:
      return HypSine(a);
    case opCosh:
      return HypCosine(a);
    case opTanh:
      return HypTangent(a);
    case opCoth: {
      const Extended tanh = HypTangent(a);
      return std::isfinite(tanh) ? 1 / tanh : tanh;
    }
    case opSgn:
      return ea == 0 ? 0 : std::fabs(ea) / ea;
    case opAbs:
      return std::fabs(ea);
    case opHev:
      return ea >= 0 ? 1 : 0;
    case opSat:
      return ea >= 0 ? ea : 0;
    case opImp:
      return std::fabs(ea) > 1 ? 0 : 1 - std::fabs(ea);
    case opRct:
      return std::fabs(ea) > 1 ? 0 : 1;
    case opHat:
      return HatPulse(a);
    case opLam:
      return LamValue(a);
    case opLegendreP:
      return PolynomialNode<LegendreP>(a, b);
    case opChebyshevT:
      return PolynomialNode<ChebyshevT>(a, b);
    case opChebyshevU:
      return PolynomialNode<ChebyshevU>(a, b);
    case opLaguerreL:
      return PolynomialNode<LaguerreL>(a, b);
    case opHermiteH:
      return PolynomialNode<HermiteH>(a, b);
    case opBesselJ:
      return BesselJ(a, b);
    case opBesselY:
      return BesselY(a, b);
    case opBesselI:
      return BesselI(a, b);
    case opBesselK:
      return BesselK(a, b);
    case opIf:
      return x < a ? b : c;
    default:
      return QuietNaN();  // not reached: the plan admits known opcodes only
  }
}

// Operands each opcode reads (0 for opLoad, whose word 1 is a slot); 0xFF for an unknown code.
inline int OperandCount(std::uint8_t op) {
  switch (op) {
    case opLoad:
      return 0;
    case opAdd:
    case opSub:
    case opMul:
    case opDiv:
    case opPower:
    case opLegendreP:
    case opChebyshevT:
    case opChebyshevU:
    case opLaguerreL:
    case opHermiteH:
    case opBesselJ:
    case opBesselY:
    case opBesselI:
    case opBesselK:
      return 2;
    case opIf:
      return 3;
    case opSqr:
    case opSqrt:
    case opSin:
    case opCos:
    case opTan:
    case opCot:
    case opExp:
    case opLn:
    case opNeg:
    case opTrunc:
    case opRound:
    case opArcSin:
    case opArcCos:
    case opArcTan:
    case opArcCot:
    case opSinh:
    case opCosh:
    case opTanh:
    case opCoth:
    case opSgn:
    case opAbs:
    case opHev:
    case opSat:
    case opImp:
    case opRct:
    case opHat:
    case opLam:
      return 1;
    default:
      return 0xFF;
  }
}

}  // namespace orvelta
