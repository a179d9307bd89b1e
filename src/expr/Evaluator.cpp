// Evaluation of a compiled formula. PrepareEvaluation turns the node table into flat lists
// once per compilation: constant nodes with their values, loads of the variables, and the
// remaining nodes as steps in descending order. Evaluate then replays them.
//
// Faults: every stored value must be finite, so each step tests its rounded result. Only when
// a value is not finite is the step run again with cleared status flags, to name the kind
// (NaN: invalid operation; inf: division by zero when that flag rose, overflow otherwise).
// The flags are never cleared on the normal path: clearing them costs more than most formulas.
#include <cmath>
#include <stdexcept>

#include "core/MathError.h"
#include "expr/EvalOps.h"
#include "expr/MathParser.h"

namespace orvelta {

namespace {

// exp(1) in extended precision, rounded to double; the same at every call.
const double kSlotEValue = static_cast<double>(std::exp(Extended{1}));

double ConstantSlotValue(std::uint32_t slot, const std::vector<double>& slots) {
  switch (slot) {
    case kSlotEulerGamma:
      return kEulerGamma;
    case kSlotPi:
      return kPiDouble;
    case kSlotE:
      return kSlotEValue;
    default:
      return slots[slot];
  }
}

bool IsVariableSlot(std::uint32_t slot) {
  return slot >= kSlotX && slot <= kSlotZ;
}

inline double StepValue(const EvalStep& step, const double* values, double x) {
  return static_cast<double>(NodeValue(step.Op, values[step.A], values[step.B], values[step.C], x));
}

// Runs the failed step again with clean flags and throws the fault it raises.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowStepFault(const EvalStep& step,
                                                           const double* values, double x) {
  ClearFaultFlags();
  double value = StepValue(step, values, x);
  FpBarrier(value);
  const MathFault kind =
      std::isfinite(value) ? MathFault::InvalidOperation : ClassifyNonFinite(value);
  ClearFaultFlags();
  throw MathError(kind);
}

}  // namespace

void TMathFunction::PrepareEvaluation() {
  Plan.Ready = false;
  Plan.NodeCount = NodeCount;
  Plan.Source = Ops.data();
  Plan.Constants.clear();
  Plan.VarLoads.clear();
  Plan.Steps.clear();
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
    if (count == 0xFF) return;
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
    if (allConstant) {
      // Fold only what evaluates cleanly; a faulting constant subtree stays a step and
      // faults at its node during every evaluation.
      try {
        const double value = StepValue(step, folded.data(), 0.0);
        if (std::isfinite(value)) {
          constant[i] = 1;
          folded[i] = value;
          Plan.Constants.push_back({i, value});
          continue;
        }
      } catch (const std::exception&) {
      }
    }
    Plan.Steps.push_back(step);
  }
  Plan.Ready = true;
}

double TMathFunction::Evaluate(double x, double t, double z) {
  // A table filled or resized without Parse gets its plan here.
  if (Plan.NodeCount != NodeCount || Plan.Source != Ops.data() || Values.size() <= NodeCount)
      [[unlikely]] {
    PrepareEvaluation();
  }
  if (!Plan.Ready) throw std::logic_error("the formula is not compiled");

  double* slots = Slots.data();
  slots[kSlotEulerGamma] = kEulerGamma;
  slots[kSlotX] = x;
  slots[kSlotT] = t;
  slots[kSlotZ] = z;
  slots[kSlotPi] = kPiDouble;
  slots[kSlotE] = kSlotEValue;

  double* values = Values.data();
  for (const EvalConstant& c : Plan.Constants) values[c.Node] = c.Value;
  for (const EvalVarLoad& load : Plan.VarLoads) {
    const double value = slots[load.Slot];
    // A variable is stored like any other value, so it must be finite too.
    if (!std::isfinite(value)) [[unlikely]]
      throw MathError(MathFault::InvalidOperation);
    values[load.Node] = value;
  }
  for (const EvalStep& step : Plan.Steps) {
    const double value = StepValue(step, values, x);
    if (!std::isfinite(value)) [[unlikely]]
      ThrowStepFault(step, values, x);
    values[step.Node] = value;
  }
  return values[1];
}

}  // namespace orvelta
