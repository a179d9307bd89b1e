#include "cli/PlotExport.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>

#include "cli/PlotPlugin.h"
#include "core/AtomicFile.h"
#include "core/Language.h"

namespace orvelta::cli {

namespace {

#ifdef ORVELTA_PLOT_PLUGIN
// The image format named by the file's extension, in lower case ("" without one).
std::string Extension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  // A slash after the last dot means the dot belongs to a folder: "out.d/chart" has no extension,
  // while "out.d/chart.PNG" gives "png".
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return {};
  std::string extension = path.substr(dot + 1);
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// The plugin lies at a fixed place relative to this program (the build tree and the install
// keep the same layout), so neither the environment nor the working folder can choose what is
// loaded: the path is absolute and dlopen searches nothing.
std::string PluginPath(std::string& failure) {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) {
    failure = "the program's own folder is unknown";
    return {};
  }
  const std::string program(self, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/') + 1) + ORVELTA_PLOT_PLUGIN;
}

// The plugin's entry, loaded once; null with the reason in failure when it cannot be.
TWritePlot LoadPlugin(std::string& failure) {
  static std::string reason;
  static const TWritePlot entry = []() -> TWritePlot {
    const std::string path = PluginPath(reason);
    if (path.empty()) return nullptr;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* error = dlerror();
      reason = error ? error : path;
      return nullptr;
    }
    void* symbol = dlsym(library, kWritePlotSymbol);
    if (!symbol) reason = path + " has no " + kWritePlotSymbol;
    return reinterpret_cast<TWritePlot>(symbol);
  }();
  failure = reason;
  return entry;
}
#endif

}  // namespace

std::string PlotUsageError(const std::string& path) {
#ifdef ORVELTA_PLOT_PLUGIN
  const std::string extension = Extension(path);
  if (extension != "svg" && extension != "png") return "the chart file must end in .svg or .png";
  std::string failure;
  if (!LoadPlugin(failure)) return "the chart export could not be loaded: " + failure;
  return {};
#else
  (void)path;
  return "this build of orvelta-cli has no chart export (it was built without Qt)";
#endif
}

std::string WritePlot(const std::string& path, const std::string& view, const std::string& formula,
                      const TRunResults& results, int width, int height) {
  if (std::string usage = PlotUsageError(path); !usage.empty()) return usage;
#ifdef ORVELTA_PLOT_PLUGIN
  std::string failure;
  const TWritePlot write = LoadPlugin(failure);
  return write(TPlotRequest{path, Extension(path), view, formula, &results, width, height,
                            WriteFileWhole, MessageLanguage()});
#else
  (void)view, (void)formula, (void)results, (void)width, (void)height;
  return {};
#endif
}

}  // namespace orvelta::cli
