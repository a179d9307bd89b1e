#pragma once
// Data the evaluator derives from a compiled node table once per compilation.
namespace orvelta {

struct EvalPlan {};

}  // namespace orvelta
