#include "cli/PlotExport.h"

#ifdef ORVELTA_HAVE_PLOT
#include <QApplication>

#include "experiment/view/ResultChart.h"
#endif

namespace orvelta::cli {

std::string WritePlot(const std::string& path, const std::string& view, const std::string& formula,
                      const TRunResults& results, int width, int height) {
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
  return ExportResultChart(QString::fromStdString(path), results, kind, caption, width, height)
      .toStdString();
#else
  (void)path, (void)view, (void)formula, (void)results, (void)width, (void)height;
  return "this build of orvelta-cli has no chart export (it was built without Qt)";
#endif
}

}  // namespace orvelta::cli
