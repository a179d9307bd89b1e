#pragma once
// TMathFunction: a formula compiled into a flat node table. Node i refers to its operands by
// node index; every operand has a higher index than its user, so evaluation runs from the last
// node down to node 1, whose value is the formula's value. Leaves read numeric slots.
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Constants.h"
#include "expr/EvalPlan.h"

namespace orvelta {

enum TOpCode : std::uint8_t {
  opLoad = 0,
  opAdd = 1,
  opSub = 2,
  opMul = 3,
  opDiv = 4,
  opSqr = 5,
  opSqrt = 6,
  opPower = 7,
  opSin = 8,
  opCos = 9,
  opTan = 10,
  opCot = 11,
  opExp = 12,
  opLn = 13,
  opNeg = 14,
  opTrunc = 16,
  opRound = 17,
  opArcSin = 18,
  opArcCos = 19,
  opArcTan = 20,
  opArcCot = 21,
  opSinh = 22,
  opCosh = 23,
  opTanh = 24,
  opCoth = 25,
  opSgn = 27,
  opAbs = 28,
  opHev = 29,
  opSat = 30,
  opImp = 31,
  opRct = 32,
  opHat = 33,
  opLam = 34,
  opLegendreP = 35,
  opChebyshevT = 36,
  opChebyshevU = 37,
  opLaguerreL = 38,
  opHermiteH = 39,
  opBesselJ = 43,
  opBesselY = 44,
  opBesselI = 45,
  opBesselK = 46,
  opIf = 60,
};

enum ParseResult : std::uint8_t {
  prOk = 0,
  prUnknownName = 1,
  prBrackets = 2,
  prBadChar = 3,
  prBadNumber = 4,
};

// Fixed slots. Slot 0 holds the Euler–Mascheroni constant read by "el"; it is shared by no
// literal, so literals keep slots 6, 7, ... in the order they stand in the text.
inline constexpr std::uint32_t kSlotEulerGamma = 0;
inline constexpr std::uint32_t kSlotX = 1;
inline constexpr std::uint32_t kSlotT = 2;
inline constexpr std::uint32_t kSlotZ = 3;
inline constexpr std::uint32_t kSlotPi = 4;
inline constexpr std::uint32_t kSlotE = 5;
inline constexpr std::uint32_t kFirstLiteralSlot = 6;
// The name a formula reads each fixed slot by; the variables x, t and z also in upper case.
inline constexpr std::string_view kFixedSlotNames[kFirstLiteralSlot] = {
    "el", "x", "t", "z", "pi", "ee",
};
constexpr bool IsVariableSlot(std::uint32_t slot) {
  return slot >= kSlotX && slot <= kSlotZ;
}
// What the evaluator writes into slots 0, 4 and 5: the doubles nearest γ, π and e. The bit
// patterns pin them, since every compiled formula's results depend on them.
inline constexpr double kSlotEulerGammaValue = kEulerGammaDouble;
inline constexpr double kSlotPiValue = kPiDouble;
inline constexpr double kSlotEValue = kEDouble;
static_assert(std::bit_cast<std::uint64_t>(kSlotEulerGammaValue) == 0x3FE2788CFC6FB619);
static_assert(std::bit_cast<std::uint64_t>(kSlotPiValue) == 0x400921FB54442D18);
static_assert(std::bit_cast<std::uint64_t>(kSlotEValue) == 0x4005BF0A8B145769);
// The value of a named constant's slot (0, 4 or 5).
constexpr double NamedConstantValue(std::uint32_t slot) {
  return slot == kSlotPi ? kSlotPiValue : slot == kSlotE ? kSlotEValue : kSlotEulerGammaValue;
}

// Every name a formula may use: the function keywords, then the variables and the constants.
std::vector<std::string_view> FormulaNames();

class TMathFunction {
 public:
  // The tables are indexed from 1 as the node and slot numbers are; entry 0 of Values, Args and
  // Ops is unused. They grow as a formula needs, so no formula overruns them.
  std::vector<double> Values;                      // value of node i from the last evaluation
  std::vector<std::array<std::uint32_t, 4>> Args;  // operand words 1..3 of node i
  std::vector<std::uint8_t> Ops;                   // opcode of node i
  std::vector<double> Slots;                       // values the leaves read
  std::uint32_t NodeCount = 0;                     // nodes in use are 1..NodeCount
  std::uint32_t SlotCount = 0;                     // highest slot in use: 5 + literal count

  // Compiles text into the record. Throws MathError(Overflow) for a literal beyond the
  // single-precision range.
  ParseResult Parse(std::string_view text);

  // Value of the compiled formula for the given variables. Throws MathError for an arithmetic
  // fault at the failing node, DegreeError for a polynomial degree with a fractional part.
  double Evaluate(double x, double t, double z);
  // Evaluate, returning the formula's last operation before its rounding to double, so a value
  // beyond the double range (J_1000(1) ≈ 2.3e-2869) keeps its digits. Inner nodes are doubles.
  long double EvaluateExtended(double x, double t, double z);

 private:
  // The splitter itself (ParseRange, FindTopLevel, SwapAddSub, SwapMulDiv) lives with its
  // working state, the normalised text and the result code, in MathParser.cpp: that state exists
  // only during one Parse.

  // Called by Parse after a successful compilation: builds the evaluator's plan.
  void PrepareEvaluation();
  // The evaluation itself; with KeepRoot it also writes node 1's unrounded value to *root.
  template <bool KeepRoot>
  double Replay(double x, double t, double z, long double* root);

  EvalPlan Plan;
};

}  // namespace orvelta
