#pragma once
// A readable listing of a compiled formula: how the compiler laid the text out as nodes.
#include <cstdint>
#include <string>

#include "expr/MathParser.h"

namespace orvelta {

// "opSin" for opSin; "op?" for a code that is no opcode.
const char* OpCodeName(std::uint8_t op) noexcept;
// Operand words an opcode uses: 1 for opLoad (its slot) and the one-argument functions, 2 for
// the binary operators and the two-argument functions, 3 for opIf; 0 for a code that is none.
int OperandCount(std::uint8_t op) noexcept;
// "prOk" for prOk, and so on.
const char* ParseResultName(ParseResult code) noexcept;

// The node table of a record that compiled (prOk), one node a line: index, opcode name, the
// operand words the opcode uses and, for a leaf, its slot and what the slot holds; then the
// literal slots with their values.
std::string ParseListing(const TMathFunction& f);

}  // namespace orvelta
