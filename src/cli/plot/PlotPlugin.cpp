// The chart plugin of orvelta-cli: Qt's offscreen platform draws the result chart into an
// image, so a machine without a display renders it too.
#include "cli/PlotPlugin.h"

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <QtGlobal>
#include <iostream>
#include <string_view>

#include "core/AtomicFile.h"
#include "core/Language.h"
#include "view/EnglishTexts.h"
#include "view/ResultChart.h"

namespace {

// Qt's warnings about the desktop session (such as an unset XDG_RUNTIME_DIR) mean nothing to a
// headless run and would mix into the command's own messages, so they are dropped; an error
// that stops the chart still reaches stderr.
void ChartMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "chart: " << message.toStdString() << '\n';
}

void StartQt() {
  if (QApplication::instance()) return;
  qInstallMessageHandler(ChartMessages);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "orvelta-cli";
  static char* argv[] = {name, nullptr};
  // Lives until the process ends: the plugin is never unloaded.
  new QApplication(argc, argv);
}

// The chart's texts in the command's language: the core's messages (the basis in the legend)
// through this copy of the core, the window's texts through the program's English catalogue.
void SpeakLanguage(orvelta::TLanguage language) {
  orvelta::SetMessageLanguage(language);
  static QTranslator* english = nullptr;
  if (language == orvelta::TLanguage::Russian) {
    if (english) QCoreApplication::removeTranslator(english);
    return;
  }
  if (!english) {
    // Kept until the process ends, as the application is.
    auto* loaded = new QTranslator;
    if (!loaded->load(orvelta::EnglishTextsFile())) {
      delete loaded;
      return;  // the texts stay in the program's own Russian
    }
    english = loaded;
  }
  QCoreApplication::installTranslator(english);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::string OrveltaWritePlot(
    const orvelta::cli::TPlotRequest& request) {
  using namespace orvelta;
  StartQt();
  SpeakLanguage(request.language);
  TChartKind kind = TChartKind::Series;
  if (!ChartKindFromName(QString::fromStdString(request.view), kind))
    return "unknown chart view " + request.view;
  const TRunResults& results = *request.results;
  const int terms = static_cast<int>(results.Coefficients.size());
  const TChartCaption caption{QString::fromStdString(request.formula), BasisName(results.Basis),
                              terms, terms};
  const QByteArray image = RenderResultChart(QString::fromStdString(request.format), results, kind,
                                             caption, request.width, request.height);
  if (image.isEmpty()) return "the chart could not be drawn";
  const std::string_view bytes(image.constData(), static_cast<std::size_t>(image.size()));
  return request.writeFile ? request.writeFile(request.path, bytes)
                           : WriteFileWhole(request.path, bytes);
}

// The loader takes the entry by this type; a change of either side fails to compile here.
[[maybe_unused]] static constexpr orvelta::cli::TWritePlot kEntryHasItsType = &OrveltaWritePlot;
