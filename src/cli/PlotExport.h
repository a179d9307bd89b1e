#pragma once
// Renders the result chart of a run into an SVG or PNG file without a display.
#include <string>

#include "experiment/Experiment.h"

namespace orvelta::cli {

// Returns an empty text on success, otherwise the reason the file was not written.
std::string WritePlot(const std::string& path, const TRunResults& results, int width, int height);

}  // namespace orvelta::cli
