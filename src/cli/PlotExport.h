#pragma once
// Renders the result chart of a run into an SVG or PNG file without a display.
#include <string>

#include "experiment/Experiment.h"

namespace orvelta::cli {

// view is "series", "spectrum" or "error"; formula names f in the legend. Returns an empty text
// on success, otherwise the reason the file was not written.
std::string WritePlot(const std::string& path, const std::string& view, const std::string& formula,
                      const TRunResults& results, int width, int height);

}  // namespace orvelta::cli
