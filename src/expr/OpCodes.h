#pragma once
// Every opcode of the compiled record in one row: the keyword that calls it in a formula, its
// name in listings and the operand nodes it reads. The compiler's keyword lookup, the listing
// and the evaluation plan all read these rows; the evaluator's switch is checked against them
// by a test.
//
// Operand count rule: the number of operand *nodes* an opcode reads from words 1..3. A leaf
// (opLoad) reads none: its word 1 names a slot, not a node, so it counts 0.
#include <array>
#include <cstdint>
#include <string_view>

#include "expr/MathParser.h"

namespace orvelta {

struct OpCodeRow {
  TOpCode op;
  std::string_view keyword;  // how a formula calls it; empty for leaves and operators
  const char* name;          // listing name, the enumerator's own spelling
  int operands;              // operand nodes read, 0 to 3
};

inline constexpr OpCodeRow kOpCodeRows[] = {
    {opLoad, "", "opLoad", 0},
    {opAdd, "", "opAdd", 2},
    {opSub, "", "opSub", 2},
    {opMul, "", "opMul", 2},
    {opDiv, "", "opDiv", 2},
    {opNeg, "", "opNeg", 1},
    {opPower, "", "opPower", 2},
    {opSqr, "Sqr", "opSqr", 1},
    {opSqrt, "Sqrt", "opSqrt", 1},
    {opSin, "Sin", "opSin", 1},
    {opCos, "Cos", "opCos", 1},
    {opTan, "Tan", "opTan", 1},
    {opCot, "Cot", "opCot", 1},
    {opExp, "Exp", "opExp", 1},
    {opLn, "Ln", "opLn", 1},
    {opTrunc, "Trunc", "opTrunc", 1},
    {opRound, "Rounf", "opRound", 1},  // the keyword is spelt so in the formula language
    {opArcSin, "ArcSin", "opArcSin", 1},
    {opArcCos, "ArcCos", "opArcCos", 1},
    {opArcTan, "ArcTan", "opArcTan", 1},
    {opArcCot, "ArcCot", "opArcCot", 1},
    {opSinh, "Sinh", "opSinh", 1},
    {opCosh, "Cosh", "opCosh", 1},
    {opTanh, "Tanh", "opTanh", 1},
    {opCoth, "Coth", "opCoth", 1},
    {opSgn, "Sgn", "opSgn", 1},
    {opAbs, "Abs", "opAbs", 1},
    {opHev, "Hev", "opHev", 1},
    {opSat, "Sat", "opSat", 1},
    {opImp, "Imp", "opImp", 1},
    {opRct, "Rct", "opRct", 1},
    {opHat, "Hat", "opHat", 1},
    {opLam, "Lam", "opLam", 1},
    {opLegendreP, "LegendreP", "opLegendreP", 2},
    {opChebyshevT, "ChebyshevT", "opChebyshevT", 2},
    {opChebyshevU, "ChebyshevU", "opChebyshevU", 2},
    {opLaguerreL, "LaguerreL", "opLaguerreL", 2},
    {opHermiteH, "HermiteH", "opHermiteH", 2},
    {opBesselJ, "BesselJ", "opBesselJ", 2},
    {opBesselY, "BesselY", "opBesselY", 2},
    {opBesselI, "BesselI", "opBesselI", 2},
    {opBesselK, "BesselK", "opBesselK", 2},
    {opIf, "if", "opIf", 3},
};

// No opcode and no keyword stands in two rows.
static_assert([] {
  for (std::size_t i = 0; i < std::size(kOpCodeRows); ++i) {
    for (std::size_t j = i + 1; j < std::size(kOpCodeRows); ++j) {
      if (kOpCodeRows[i].op == kOpCodeRows[j].op) return false;
      if (!kOpCodeRows[i].keyword.empty() && kOpCodeRows[i].keyword == kOpCodeRows[j].keyword)
        return false;
    }
  }
  return true;
}());

namespace detail {
// Row index + 1 for each byte value, 0 for a byte that is no opcode: a lookup without a search,
// since the plan builder asks once per node.
inline constexpr std::array<std::uint8_t, 256> kOpCodeIndex = [] {
  std::array<std::uint8_t, 256> index{};
  for (std::size_t row = 0; row < std::size(kOpCodeRows); ++row) {
    index[kOpCodeRows[row].op] = static_cast<std::uint8_t>(row + 1);
  }
  return index;
}();
}  // namespace detail

// The row of an opcode, or nullptr for a byte that is none.
constexpr const OpCodeRow* FindOpCode(std::uint8_t op) noexcept {
  const std::uint8_t index = detail::kOpCodeIndex[op];
  return index == 0 ? nullptr : &kOpCodeRows[index - 1];
}

// The row a formula keyword calls, or nullptr.
constexpr const OpCodeRow* FindKeyword(std::string_view keyword) noexcept {
  if (keyword.empty()) return nullptr;
  for (const OpCodeRow& row : kOpCodeRows) {
    if (row.keyword == keyword) return &row;
  }
  return nullptr;
}

// "opSin" for opSin; "op?" for a byte that is no opcode.
constexpr const char* OpCodeName(std::uint8_t op) noexcept {
  const OpCodeRow* row = FindOpCode(op);
  return row ? row->name : "op?";
}

// Operand nodes an opcode reads (see the rule above); −1 for a byte that is no opcode.
constexpr int OperandCount(std::uint8_t op) noexcept {
  const OpCodeRow* row = FindOpCode(op);
  return row ? row->operands : -1;
}

}  // namespace orvelta
