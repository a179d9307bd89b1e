// Placeholder until the evaluator lands.
#include <stdexcept>

#include "expr/MathParser.h"

namespace orvelta {

void TMathFunction::PrepareEvaluation() {}

double TMathFunction::Evaluate(double, double, double) {
  throw std::logic_error("Evaluate is not built yet");
}

}  // namespace orvelta
