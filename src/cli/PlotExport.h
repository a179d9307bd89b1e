#pragma once
// Renders the result chart of a run into an SVG or PNG file without a display.
#include <string>

#include "experiment/Experiment.h"

namespace orvelta::cli {

// Why path cannot name a chart file (neither .svg nor .png, or a build without the chart
// export), or an empty text: checked before the run, as a usage error.
std::string PlotUsageError(const std::string& path);

// Writes the chart as the file at path, whole or not at all. view is "series", "spectrum",
// "error" or "convergence"; formula names f in the legend. Returns an empty text on success, otherwise the
// reason the file was not written.
std::string WritePlot(const std::string& path, const std::string& view, const std::string& formula,
                      const TRunResults& results, int width, int height);

}  // namespace orvelta::cli
