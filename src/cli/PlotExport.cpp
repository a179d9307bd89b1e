#include "cli/PlotExport.h"

#ifdef ORVELTA_HAVE_PLOT
#include <QApplication>

#include "experiment/view/ResultChart.h"
#endif

namespace orvelta::cli {

std::string WritePlot(const std::string& path, const TRunResults& results, int width, int height) {
#ifdef ORVELTA_HAVE_PLOT
  // The chart is drawn offscreen, so a machine without a display renders it too.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "orvelta-cli";
  static char* argv[] = {name, nullptr};
  static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
  (void)app;
  return ExportResultChart(QString::fromStdString(path), results.Grid, results.FValues,
                           results.Sums, width, height)
      .toStdString();
#else
  (void)path, (void)results, (void)width, (void)height;
  return "this build of orvelta-cli has no chart export (it was built without Qt)";
#endif
}

}  // namespace orvelta::cli
