#include "cli/PlotExport.h"

#include <algorithm>
#include <cctype>

#include "core/AtomicFile.h"

#ifdef ORVELTA_HAVE_PLOT
#include <QApplication>

#include "view/ResultChart.h"
#endif

namespace orvelta::cli {

#ifdef ORVELTA_HAVE_PLOT
namespace {

// The image format named by the file's extension, in lower case ("" without one).
std::string Extension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return {};
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace
#endif

std::string PlotUsageError(const std::string& path) {
#ifdef ORVELTA_HAVE_PLOT
  const std::string extension = Extension(path);
  if (extension != "svg" && extension != "png") return "the chart file must end in .svg or .png";
  return {};
#else
  (void)path;
  return "this build of orvelta-cli has no chart export (it was built without Qt)";
#endif
}

std::string WritePlot(const std::string& path, const std::string& view, const std::string& formula,
                      const TRunResults& results, int width, int height) {
  if (std::string usage = PlotUsageError(path); !usage.empty()) return usage;
#ifdef ORVELTA_HAVE_PLOT
  // The chart is drawn offscreen, so a machine without a display renders it too.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "orvelta-cli";
  static char* argv[] = {name, nullptr};
  static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
  (void)app;
  TChartKind kind = TChartKind::Series;
  if (!ChartKindFromName(QString::fromStdString(view), kind)) return "unknown chart view " + view;
  const int terms = static_cast<int>(results.Coefficients.size());
  const TChartCaption caption{QString::fromStdString(formula), BasisName(results.Basis), terms,
                              terms};
  const QByteArray image = RenderResultChart(QString::fromStdString(Extension(path)), results, kind,
                                             caption, width, height);
  if (image.isEmpty()) return "the chart could not be drawn";
  return WriteFileWhole(path, std::string_view(image.constData(), image.size()));
#else
  (void)view, (void)formula, (void)results, (void)width, (void)height;
  return {};
#endif
}

}  // namespace orvelta::cli
