#pragma once
// The `convergence` object of the run's JSON output: the error curves against n, the decay laws
// fitted to the coefficients and to both errors, and the diagnosis line, for scripted handouts.
#include <nlohmann/json.hpp>

#include "experiment/Convergence.h"

namespace orvelta::cli {

nlohmann::ordered_json ConvergenceJson(const TConvergence& convergence);

}  // namespace orvelta::cli
