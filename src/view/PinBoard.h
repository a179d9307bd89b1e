#pragma once
// TPinBoard: the pinned runs of a page. Each pin is drawn on the series chart as a curve of its
// own colour with a legend entry naming basis, conditions and N, and listed in a table under the
// chart together with the run shown now, so that the figures can be compared row by row. Pins
// are copies: later runs, the slider and other tabs never change them.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "experiment/PinnedRun.h"

QT_BEGIN_NAMESPACE
class QChart;
class QLineSeries;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;
QT_END_NAMESPACE

namespace orvelta {

class TPinBoard : public QWidget {
  Q_OBJECT
 public:
  explicit TPinBoard(QWidget* parent = nullptr);

  // The chart the pins are drawn on (not owned); its first axes carry them.
  void AttachChart(QChart* chart);

  const std::vector<TPinnedRun>& Pins() const { return FPins; }
  // Adds a pin; returns "" or, when it is refused (another interval, too many pins), the reason.
  QString AddPin(const TPinnedRun& pin);
  void RemovePin(int index);
  // Replaces every pin, as opening a file does; nothing is checked beyond the count.
  void SetPins(std::vector<TPinnedRun> pins);
  // The row of the run shown now; none before the first run.
  void SetCurrent(std::optional<TPinnedRun> current);

  QTableWidget* Table() const { return FTable; }
  // The pin's colour on the chart and in the table.
  static QColor PinColour(int index);

  // Runs that other tabs show, offered by "Закрепить с вкладки" (caption, run); set by the window.
  std::function<std::vector<std::pair<QString, TPinnedRun>>()> OtherRuns;
  // Fills menu with the runs of other tabs; choosing one pins it (a refusal is shown).
  void FillOtherRunsMenu(QMenu* menu);

 signals:
  // The Закрепить button: the page pins the run it shows.
  void PinRequested();
  void PinsChanged();

 private:
  void Refresh();
  void RefreshCurves();
  void RefreshTable();
  // Pins on another interval than the run shown stay pinned but leave the chart: one chart of
  // two intervals would mislead.
  bool PinsOnTheRunsInterval() const;
  void ShowPinsOnTheChart();
  void AddPinShowingRefusal(const TPinnedRun& pin);

  std::vector<TPinnedRun> FPins;
  std::optional<TPinnedRun> FCurrent;
  QChart* FChart = nullptr;
  std::vector<QLineSeries*> FSeries;
  QPushButton* FPinButton = nullptr;
  QToolButton* FFromTab = nullptr;
  QPushButton* FRemove = nullptr;
  QPushButton* FRemoveAll = nullptr;
  QTableWidget* FTable = nullptr;
};

}  // namespace orvelta
