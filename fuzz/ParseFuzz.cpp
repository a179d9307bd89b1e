// Fuzz target for the formula compiler: any text either compiles into a well-formed tree or
// returns a code (or the overflow of a literal beyond the single-precision range), and never
// crashes, hangs or overruns the tables. A second compile into the same record must agree.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/MathError.h"
#include "expr/MathParser.h"
#include "expr/ParseListing.h"

namespace {

using orvelta::TMathFunction;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Node 1 is the root, every other node is the operand of exactly one node with a lower index,
// and every leaf reads a slot that the record holds.
void CheckTree(const TMathFunction& f) {
  Require(f.NodeCount >= 1 && f.SlotCount >= 5);
  Require(f.Values.size() > f.NodeCount && f.Args.size() > f.NodeCount &&
          f.Ops.size() > f.NodeCount && f.Slots.size() > f.SlotCount);
  std::vector<int> uses(f.NodeCount + 1, 0);
  for (std::uint32_t i = 1; i <= f.NodeCount; ++i) {
    const std::uint8_t op = f.Ops[i];
    if (op == orvelta::opLoad) {
      const std::uint32_t slot = f.Args[i][1];
      Require(slot <= f.SlotCount);
      continue;
    }
    for (int word = 1; word <= orvelta::OperandCount(op); ++word) {
      const std::uint32_t operand = f.Args[i][word];
      Require(operand > i && operand <= f.NodeCount);
      ++uses[operand];
    }
  }
  for (std::uint32_t i = 2; i <= f.NodeCount; ++i) Require(uses[i] == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TMathFunction f;
  orvelta::ParseResult first;
  try {
    first = f.Parse(text);
  } catch (const orvelta::MathError& e) {
    Require(e.Kind() == orvelta::MathFault::Overflow);
    return 0;
  }
  Require(first <= orvelta::prBadNumber);
  if (first != orvelta::prOk) return 0;
  CheckTree(f);

  const std::vector<std::uint8_t> ops(f.Ops.begin(), f.Ops.begin() + f.NodeCount + 1);
  const std::uint32_t nodes = f.NodeCount;
  Require(f.Parse(text) == first && f.NodeCount == nodes);
  Require(std::equal(ops.begin(), ops.end(), f.Ops.begin()));
  return 0;
}
