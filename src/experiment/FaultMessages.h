#pragma once
// The user's messages for the faults the numerical layers raise by kind only.
#include <string>

#include "numeric/SampledFunction.h"

namespace orvelta {

// The message of a budget the run's coefficient stage would pass.
std::string BudgetMessage(QuadratureBudgetError::Kind kind);

}  // namespace orvelta
