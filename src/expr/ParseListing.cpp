#include "expr/ParseListing.h"

#include <charconv>
#include <cstdio>

namespace orvelta {

namespace {

// Shortest text that reads back as the same double.
std::string Shortest(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// What a slot holds. The named constants' slots are written by the evaluator, so the listing
// shows the constants themselves rather than whatever the record holds before an evaluation.
std::string SlotMeaning(const TMathFunction& f, std::uint32_t slot) {
  if (IsVariableSlot(slot)) return std::string(kFixedSlotNames[slot]);
  if (slot < kFirstLiteralSlot) {
    return std::string(kFixedSlotNames[slot]) + " = " + Shortest(NamedConstantValue(slot));
  }
  return slot < f.Slots.size() ? "= " + Shortest(f.Slots[slot]) : "?";
}

}  // namespace

const char* ParseResultName(ParseResult code) noexcept {
  switch (code) {
    case prOk:
      return "prOk";
    case prUnknownName:
      return "prUnknownName";
    case prBrackets:
      return "prBrackets";
    case prBadChar:
      return "prBadChar";
    case prBadNumber:
      return "prBadNumber";
  }
  return "pr?";
}

std::string ParseListing(const TMathFunction& f) {
  std::string out = "node  opcode        operands\n";
  char line[64];
  for (std::uint32_t i = 1; i <= f.NodeCount; ++i) {
    const std::uint8_t op = f.Ops[i];
    std::snprintf(line, sizeof line, "%4u  %-12s ", i, OpCodeName(op));
    out += line;
    if (op == opLoad) {
      const std::uint32_t slot = f.Args[i][1];
      out += " slot " + std::to_string(slot) + ' ' + SlotMeaning(f, slot);
    } else {
      for (int word = 1; word <= OperandCount(op); ++word) {
        out += ' ' + std::to_string(f.Args[i][word]);
      }
    }
    out += '\n';
  }
  if (f.SlotCount < kFirstLiteralSlot) return out + "literal slots: none\n";
  out += "literal slots:\n";
  for (std::uint32_t slot = kFirstLiteralSlot; slot <= f.SlotCount; ++slot) {
    out += "  slot " + std::to_string(slot) + " = " + Shortest(f.Slots[slot]) + '\n';
  }
  return out;
}

}  // namespace orvelta
