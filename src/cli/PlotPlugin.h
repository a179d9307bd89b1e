#pragma once
// The one entry point of the chart plugin (plot/), which holds everything of Qt that the
// command line uses: the runs themselves never load it. Both sides are built from this tree
// together, so the request may carry the core's own types.
#include <string>
#include <string_view>

#include "core/Language.h"
#include "experiment/Experiment.h"

namespace orvelta::cli {

struct TPlotRequest {
  std::string path;     // the chart file, ending in .svg or .png
  std::string format;   // "svg" or "png"
  std::string view;     // "series", "spectrum", "error" or "convergence"
  std::string formula;  // names f in the legend
  const TRunResults* results = nullptr;
  int width = 0, height = 0;
  // The program's own writer of whole files: its temporary file is then one the program's
  // signal handlers know to remove (the plugin's copy of the core has registers of its own).
  std::string (*writeFile)(const std::string& path, std::string_view bytes) = nullptr;
  // The command's message language, which the chart's texts follow (the plugin's copy of the
  // core keeps a language of its own).
  TLanguage language = TLanguage::Russian;
};

// Writes the chart whole or not at all; returns an empty text or the reason it was not written.
using TWritePlot = std::string (*)(const TPlotRequest& request);

// The exported symbol, with C linkage so that its name is this text.
inline constexpr const char* kWritePlotSymbol = "OrveltaWritePlot";

}  // namespace orvelta::cli
