#pragma once
// What the evaluator derives from a compiled node table once per compilation: the table
// rearranged as flat lists, so that one evaluation is a few straight loops over small structs.
#include <cstdint>
#include <vector>

namespace orvelta {

// One computed node. Operand words an opcode does not use are 0, so every step may read all
// three (entry 0 of Values is a spare).
struct EvalStep {
  std::uint32_t Node;
  std::uint32_t A, B, C;
  std::uint8_t Op;
};

struct EvalVarLoad {
  std::uint32_t Node;
  std::uint32_t Slot;  // 1, 2 or 3
};

// A node whose value depends on no variable: a constant leaf, or a subtree of constants whose
// value was computed at compile time by the same code the evaluation runs (so bit-identical).
struct EvalConstant {
  std::uint32_t Node;
  double Value;
};

struct EvalPlan {
  bool Ready = false;            // the table was well formed when the plan was built
  bool ReadsTOrZ = false;        // some variable leaf reads t or z, not x
  std::uint32_t NodeCount = 0;   // the NodeCount the plan was built for
  const void* Source = nullptr;  // Ops.data() at build time: a copied or rebuilt table differs
  std::vector<EvalConstant> Constants;
  std::vector<EvalVarLoad> VarLoads;
  std::vector<EvalStep> Steps;  // in descending node order
  // Node 1 folded at compile time: its value before the rounding to double.
  bool RootFolded = false;
  long double RootValue = 0;
};

}  // namespace orvelta
