// Evaluation of a compiled formula. PrepareEvaluation turns the node table into flat lists
// once per compilation: constant nodes with their values (written into the record there and
// then), loads of the variables, and the remaining nodes as steps in descending order.
// Evaluate then replays the loads and the steps.
//
// Faults: every stored value must be finite, so each step tests whether its value rounds to a
// finite double before storing it (a branch per step; testing the status flags once at the
// end instead would miss the NaN and infinities some functions return without raising one,
// and would need the flags cleared at every call). Only when a value is not finite is the
// step run again with cleared status flags, to name the kind by the core's rule
// (ClassifyNonFinite) from that step's flags alone.
// The flags are never cleared on the normal path: clearing them costs more than most formulas.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/MathError.h"
#include "expr/EvalOps.h"
#include "expr/MathParser.h"

namespace orvelta {

namespace {

// The value a leaf reading slot (no variable's) stands for.
double ConstantSlotValue(std::uint32_t slot, const std::vector<double>& slots) {
  return slot < kFirstLiteralSlot ? NamedConstantValue(slot) : slots[slot];
}

// Runs the failed step again with clean flags and throws the fault it raises.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowStepFault(const EvalStep& step,
                                                           const double* values, double x) {
  ClearFaultFlags();
  double stored = 0;
  Extended value = 0;
  const bool finite = ComputeStep(step, values, x, stored, value);
  FpBarrier(value);
  if (!finite) ThrowNonFinite(value);  // the core's rule, with only this step's flags raised
  // The same step on the same operands cannot succeed the second time; should it, its value
  // is no number the first run could store.
  ClearFaultFlags();
  throw MathError(MathFault::InvalidOperation);
}

// Writes the variable leaves in plan order; a non-finite variable fails at its first leaf.
void LoadVariables(const std::vector<EvalVarLoad>& loads, double* values, double x, double t,
                   double z) {
  for (const EvalVarLoad& load : loads) {
    // Taken from the arguments rather than read back from the slots just written, which
    // would make every evaluation wait on store forwarding.
    const double value = load.Slot == kSlotX ? x : (load.Slot == kSlotT ? t : z);
    // A variable is stored like any other value, so it must be finite too. It is an invalid
    // operand whatever it is, not classified as a result would be: no operation made it.
    if (!std::isfinite(value)) [[unlikely]]
      throw MathError(MathFault::InvalidOperation);
    values[load.Node] = value;
  }
}

}  // namespace

void TMathFunction::PrepareEvaluation() {
  Plan.Ready = false;
  Plan.NodeCount = NodeCount;
  Plan.Source = Ops.data();
  Plan.Constants.clear();
  Plan.VarLoads.clear();
  Plan.Steps.clear();
  Plan.RootFolded = false;
  if (NodeCount == 0 || Ops.size() <= NodeCount || Args.size() <= NodeCount) return;
  if (Values.size() <= NodeCount) Values.resize(NodeCount + 1);
  if (Slots.size() <= kFirstLiteralSlot) Slots.resize(kFirstLiteralSlot);

  // constant[i]: node i depends on no variable and its value is known; the folded values are
  // kept aside so that the evaluation sees exactly what it would have computed.
  std::vector<char> constant(NodeCount + 1, 0);
  std::vector<double> folded(NodeCount + 1, 0.0);
  for (std::uint32_t i = NodeCount; i >= 1; --i) {
    const std::uint8_t op = Ops[i];
    const int count = OperandCount(op);
    if (count < 0) return;  // a byte that is no opcode
    if (op == opLoad) {
      const std::uint32_t slot = Args[i][1];
      if (slot >= Slots.size() || (slot > SlotCount && slot != kSlotEulerGamma)) return;
      if (IsVariableSlot(slot)) {
        Plan.VarLoads.push_back({i, slot});
      } else {
        constant[i] = 1;
        folded[i] = ConstantSlotValue(slot, Slots);
        Plan.Constants.push_back({i, folded[i]});
      }
      continue;
    }
    EvalStep step{i, 0, 0, 0, op};
    std::uint32_t* operand[3] = {&step.A, &step.B, &step.C};
    bool allConstant = op != opIf && op != opLam;  // they read x and the shared state
    for (int k = 0; k < count; ++k) {
      const std::uint32_t word = Args[i][k + 1];
      if (word <= i || word > NodeCount) return;  // operands have higher numbers
      *operand[k] = word;
      allConstant = allConstant && constant[word];
    }
    if (op == opPower && constant[step.B]) {
      // A whole positive constant exponent skips the rule's tests at every evaluation.
      const double n = folded[step.B];
      if (n > 0 && n <= kInt32Max && n == std::trunc(n)) {
        step.Op = kStepPowerWhole;
        step.C = static_cast<std::uint32_t>(n);
      }
    }
    if (allConstant) {
      // Fold only what evaluates cleanly; a faulting constant subtree stays a step and
      // faults at its node during every evaluation.
      try {
        Extended unused;
        if (ComputeStep(step, folded.data(), 0.0, folded[i], unused)) {
          if (i == 1) Plan.RootFolded = true, Plan.RootValue = unused;
          constant[i] = 1;
          Plan.Constants.push_back({i, folded[i]});
          continue;
        }
      } catch (const std::exception&) {
      }
    }
    Plan.Steps.push_back(step);
  }
  // Constant nodes and named-constant slots are written here once: no step writes them, so
  // they keep these values through every evaluation of this plan.
  for (const EvalConstant& c : Plan.Constants) Values[c.Node] = c.Value;
  Slots[kSlotEulerGamma] = kSlotEulerGammaValue;
  Slots[kSlotPi] = kSlotPiValue;
  Slots[kSlotE] = kSlotEValue;
  Plan.ReadsTOrZ = std::any_of(Plan.VarLoads.begin(), Plan.VarLoads.end(),
                               [](const EvalVarLoad& load) { return load.Slot != kSlotX; });
  Plan.Ready = true;
}

double TMathFunction::Evaluate(double x, double t, double z) {
  return Replay<false>(x, t, z, nullptr);
}

long double TMathFunction::EvaluateExtended(double x, double t, double z) {
  long double root = 0;
  Replay<true>(x, t, z, &root);
  return root;
}

template <bool KeepRoot>
double TMathFunction::Replay(double x, double t, double z, long double* root) {
  // A table filled or resized without Parse gets its plan here.
  if (Plan.NodeCount != NodeCount || Plan.Source != Ops.data() || Values.size() <= NodeCount)
      [[unlikely]] {
    PrepareEvaluation();
  }
  if (!Plan.Ready) throw std::logic_error("the formula is not compiled");

  double* slots = Slots.data();
  slots[kSlotX] = x;
  slots[kSlotT] = t;
  slots[kSlotZ] = z;

  double* values = Values.data();
  if (!Plan.ReadsTOrZ) [[likely]] {
    // The usual formula of x alone: one test serves all its leaves, and the first of them
    // would have failed before any was written.
    if (!Plan.VarLoads.empty() && !std::isfinite(x)) [[unlikely]]
      throw MathError(MathFault::InvalidOperation);
    for (const EvalVarLoad& load : Plan.VarLoads) values[load.Node] = x;
  } else {
    LoadVariables(Plan.VarLoads, values, x, t, z);
  }
  if constexpr (KeepRoot) *root = Plan.RootFolded ? Plan.RootValue : values[1];
  for (const EvalStep& step : Plan.Steps) {
    Extended value;
    if (!ComputeStep(step, values, x, values[step.Node], value)) [[unlikely]] {
      ThrowStepFault(step, values, x);
    }
    if constexpr (KeepRoot) {
      if (step.Node == 1) *root = value;
    }
  }
  return values[1];
}

}  // namespace orvelta
