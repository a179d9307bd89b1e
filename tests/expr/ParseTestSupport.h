#pragma once
// Helpers shared by the compiler's tests: a compact rendering of a compiled tree and a check of
// the record's invariants.
#include <charconv>
#include <string>
#include <vector>

#include "expr/MathParser.h"
#include "expr/ParseListing.h"

namespace orvelta::testing {

inline std::string LeafText(const TMathFunction& f, std::uint32_t slot) {
  if (slot < kFirstLiteralSlot) return std::string(kFixedSlotNames[slot]);
  if (slot > f.SlotCount || slot >= f.Slots.size()) return "slot?";
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, f.Slots[slot]).ptr);
}

// The tree below node as a prefix text: "Sin(Mul(pi,x))", literals by their stored value.
// Recursive, so meant for the small trees of the case tables.
inline std::string TreeText(const TMathFunction& f, std::uint32_t node = 1) {
  const std::uint8_t op = f.Ops[node];
  if (op == opLoad) return LeafText(f, f.Args[node][1]);
  std::string text = OpCodeName(op) + 2;  // without the "op" prefix
  for (int word = 1; word <= OperandCount(op); ++word) {
    text += word == 1 ? '(' : ',';
    text += TreeText(f, f.Args[node][word]);
  }
  return text + ')';
}

// Empty when the compiled record is well formed, else what is wrong: the tables hold every node
// and slot, leaves read slots in use, and the nodes are numbered in preorder (a node, then its
// first operand's whole subtree, then the next operand's), which also means that every node
// but the root is the operand of exactly one node with a lower index.
inline std::string TreeFault(const TMathFunction& f) {
  const std::uint32_t n = f.NodeCount;
  if (n < 1 || f.SlotCount < 5) return "counts below their start values";
  if (f.Values.size() <= n || f.Args.size() <= n || f.Ops.size() <= n ||
      f.Slots.size() <= f.SlotCount) {
    return "tables smaller than the counts";
  }
  std::vector<std::uint32_t> subtreeEnd(n + 1, 0);
  for (std::uint32_t i = n; i >= 1; --i) {
    const std::uint8_t op = f.Ops[i];
    if (op == opLoad) {
      if (f.Args[i][1] > f.SlotCount) return "leaf " + std::to_string(i) + " reads a free slot";
      subtreeEnd[i] = i;
      continue;
    }
    const int operands = OperandCount(op);
    if (operands < 0) return "node " + std::to_string(i) + " has no opcode";
    std::uint32_t next = i + 1;
    for (int word = 1; word <= operands; ++word) {
      const std::uint32_t operand = f.Args[i][word];
      if (operand != next || operand > n) {
        return "operand " + std::to_string(word) + " of node " + std::to_string(i) +
               " out of preorder";
      }
      next = subtreeEnd[operand] + 1;
    }
    subtreeEnd[i] = next - 1;
  }
  if (subtreeEnd[1] != n) return "nodes outside the root's tree";
  return {};
}

}  // namespace orvelta::testing
