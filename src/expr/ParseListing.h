#pragma once
// A readable listing of a compiled formula: how the compiler laid the text out as nodes.
#include <cstdint>
#include <string>

#include "expr/MathParser.h"
#include "expr/OpCodes.h"

namespace orvelta {

// "prOk" for prOk, and so on.
const char* ParseResultName(ParseResult code) noexcept;

// The node table of a record that compiled (prOk), one node a line: index, opcode name, the
// operand nodes the opcode reads (OpCodes.h) or, for a leaf, its slot and what the slot holds; then
// the literal slots with their values.
std::string ParseListing(const TMathFunction& f);

}  // namespace orvelta
