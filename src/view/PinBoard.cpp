/*
 * Keeps a list of pinned runs and shows it twice, as dashed curves on an attached chart and as
 * table rows with the current run last. A change to the list rebuilds both views from it and then
 * signals the change, while a new current run only switches the curves' visibility and refills the
 * table. The position in the list ties everything together: pin i has series i, table row i and
 * colour i. Pins may be set before a chart is attached; they are drawn once it is.
 */
#include "view/PinBoard.h"

#include <QChart>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "experiment/ExperimentFile.h"
#include "view/MessageSink.h"
#include "view/NumberText.h"

namespace orvelta {

namespace {

// Colours that stand apart from f (red) and S (green) and from each other.
constexpr QRgb kPinColours[] = {0x1f77b4, 0xff7f0e, 0x9467bd, 0x8c564b,
                                0x17becf, 0xe377c2, 0x7f7f7f, 0xbcbd22};

// The order here is also the order of the header labels and of the cells in RefreshTable, so the
// three must change together. Columns, being last, is the column count, and everything from Terms
// on is a number and is aligned right.
enum Column { Swatch, Basis, Conditions, Terms, Deviation, L2, CoefficientSum, Columns };

// With the minus sign of the basis captions, [−1, 1], not a hyphen.
QString Interval(const TPinnedRun& run) {
  // The grid must not be empty, as its first and last points are the ends. The replacement runs
  // after both numbers are in, so it reaches a minus in either of them.
  return QStringLiteral("[%1, %2]")
      .arg(ShownNumber(run.Grid.front()), ShownNumber(run.Grid.back()))
      .replace(QLatin1Char('-'), QChar(0x2212));
}

}  // namespace

// The index must not be negative. There are eight colours, so they repeat after the eighth pin:
// index 8 gives 8 % 8 = 0, the first colour again.
QColor TPinBoard::PinColour(int index) {
  constexpr int count = sizeof kPinColours / sizeof kPinColours[0];
  return QColor(kPinColours[index % count]);
}

TPinBoard::TPinBoard(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PinBoard"));
  FPinButton = new QPushButton(tr("Закрепить"), this);
  FPinButton->setObjectName(QStringLiteral("PinButton"));
  FPinButton->setToolTip(
      tr("Оставить текущую сумму S на графике для сравнения с другими расчётами"));
  FPinButton->setEnabled(false);
  FFromTab = new QToolButton(this);
  FFromTab->setObjectName(QStringLiteral("PinFromTabButton"));
  FFromTab->setToolTip(tr("Закрепить на этом графике результат расчёта с другой вкладки"));
  FFromTab->setText(tr("Закрепить с вкладки"));
  FFromTab->setPopupMode(QToolButton::InstantPopup);
  auto* fromTabMenu = new QMenu(FFromTab);
  FFromTab->setMenu(fromTabMenu);
  // Filled each time it opens, so the menu offers the runs that exist at that moment.
  connect(fromTabMenu, &QMenu::aboutToShow, this,
          [this, fromTabMenu] { FillOtherRunsMenu(fromTabMenu); });
  FRemove = new QPushButton(tr("Убрать"), this);
  FRemove->setObjectName(QStringLiteral("UnpinButton"));
  FRemove->setToolTip(tr("Убрать с графика закреплённый расчёт, выбранный в таблице"));
  FRemoveAll = new QPushButton(tr("Убрать все"), this);
  FRemoveAll->setObjectName(QStringLiteral("UnpinAllButton"));
  FRemoveAll->setToolTip(tr("Убрать с графика все закреплённые расчёты"));

  FTable = new QTableWidget(0, Columns, this);
  FTable->setObjectName(QStringLiteral("PinTable"));
  FTable->setHorizontalHeaderLabels({QString(), tr("Базис"), tr("Условия"), QStringLiteral("N"),
                                     QStringLiteral("max |S − f|"), tr("L²-погрешность"),
                                     QStringLiteral("Σ c²")});
  FTable->verticalHeader()->hide();
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTable->setSelectionMode(QAbstractItemView::SingleSelection);
  FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  FTable->horizontalHeader()->setSectionResizeMode(Conditions, QHeaderView::Stretch);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(6, 0, 6, 0);
  buttons->addWidget(FPinButton);
  buttons->addWidget(FFromTab);
  buttons->addStretch();
  buttons->addWidget(FRemove);
  buttons->addWidget(FRemoveAll);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addLayout(buttons);
  layout->addWidget(FTable, 1);

  // The board does not pin by itself here: the click is passed on, and whoever handles the signal
  // calls AddPin with the run.
  connect(FPinButton, &QPushButton::clicked, this, &TPinBoard::PinRequested);
  connect(FRemove, &QPushButton::clicked, this, [this] {
    const int row = FTable->currentRow();
    // The row after the last pin belongs to the current run, and -1 means no row: neither can be
    // removed.
    if (row >= 0 && row < static_cast<int>(FPins.size())) RemovePin(row);
  });
  connect(FRemoveAll, &QPushButton::clicked, this, [this] { SetPins({}); });
  connect(FTable, &QTableWidget::itemSelectionChanged, this, [this] {
    const int row = FTable->currentRow();
    FRemove->setEnabled(row >= 0 && row < static_cast<int>(FPins.size()));
  });
  Refresh();
}

// The curves attach to the axes the chart has at this moment, so the axes should exist before the
// call; axes added later are picked up only at the next rebuild.
void TPinBoard::AttachChart(QChart* chart) {
  FChart = chart;
  Refresh();
}

QString TPinBoard::AddPin(const TPinnedRun& pin) {
  // A curve needs at least two points and one sum for each of them. Every refusal returns before
  // the list is touched, so nothing is redrawn or signalled.
  if (pin.Grid.size() < 2 || pin.Sums.size() != pin.Grid.size())
    return tr("Нет результатов: сначала выполните расчёт");
  if (FPins.size() >= kMaxPinCount)
    return tr("Закреплено уже %1 расчётов: уберите один, чтобы закрепить новый").arg(kMaxPinCount);
  // Curves on different intervals share no axis: the comparison would mislead. The pins fix
  // the interval once there are some; before, the run shown does.
  const TPinnedRun* here = !FPins.empty() ? &FPins.front() : FCurrent ? &*FCurrent : nullptr;
  // With pins on [0, 1] and a current run on [−1, 1], another run on [0, 1] is still accepted,
  // because the first pin decides and not the current run.
  if (here && !SameInterval(*here, pin))
    return tr("Расчёт на отрезке %1 нельзя закрепить на графике отрезка %2: сравнивать можно "
              "только расчёты на одном отрезке")
        .arg(Interval(pin), Interval(*here));
  FPins.push_back(pin);
  Refresh();
  emit PinsChanged();
  // An empty string means the pin was accepted.
  return {};
}

void TPinBoard::RemovePin(int index) {
  if (index < 0 || index >= static_cast<int>(FPins.size())) return;
  // Later pins move down one place and take the number and colour of their new position: with the
  // first of three removed, the former second becomes pin 1 in the first colour. The curves are
  // therefore rebuilt, not just one taken away.
  FPins.erase(FPins.begin() + index);
  Refresh();
  emit PinsChanged();
}

void TPinBoard::SetPins(std::vector<TPinnedRun> pins) {
  if (pins.size() > kMaxPinCount) pins.resize(kMaxPinCount);
  // Compared after the cut to the limit and before the move, which leaves pins without a definite
  // value. Setting an equal list redraws but sends no signal.
  const bool changed = pins != FPins;
  FPins = std::move(pins);
  Refresh();
  if (changed) emit PinsChanged();
}

void TPinBoard::SetCurrent(std::optional<TPinnedRun> current) {
  FCurrent = std::move(current);
  // The new run may lie on another interval than the pins, or return to theirs, so their
  // visibility is decided anew.
  ShowPinsOnTheChart();
  RefreshTable();  // the slider moves often; the pins' curves stay
}

// True as well when there are no pins or no current run, since nothing can then conflict. The
// first pin stands for the rest, because AddPin admits only runs on its interval.
bool TPinBoard::PinsOnTheRunsInterval() const {
  return FPins.empty() || !FCurrent || SameInterval(FPins.front(), *FCurrent);
}

void TPinBoard::ShowPinsOnTheChart() {
  const bool shown = PinsOnTheRunsInterval();
  for (QLineSeries* series : FSeries) {
    series->setVisible(shown);
    if (FChart)
      for (QLegendMarker* marker : FChart->legend()->markers(series)) marker->setVisible(shown);
  }
}

void TPinBoard::AddPinShowingRefusal(const TPinnedRun& pin) {
  const QString refusal = AddPin(pin);
  if (!refusal.isEmpty()) Messages().ShowMessage(this, refusal);
}

void TPinBoard::FillOtherRunsMenu(QMenu* menu) {
  menu->clear();
  // An unset function would throw when called, so it counts as no runs.
  const auto runs = OtherRuns ? OtherRuns() : std::vector<std::pair<QString, TPinnedRun>>{};
  for (const auto& [caption, run] : runs) {
    QAction* action = menu->addAction(caption);
    // The run is captured by copy: the list it comes from is gone by the time an entry is chosen.
    connect(action, &QAction::triggered, this, [this, run] { AddPinShowingRefusal(run); });
  }
  if (runs.empty()) menu->addAction(tr("На других вкладках нет результатов"))->setEnabled(false);
}

void TPinBoard::Refresh() {
  RefreshCurves();
  RefreshTable();
}

void TPinBoard::RefreshCurves() {
  // One series per pin, rebuilt whole when the pins change (there are at most sixteen).
  if (FChart) {
    for (QLineSeries* series : FSeries) {
      // removeSeries hands ownership back to the caller, so the series has to be deleted here.
      FChart->removeSeries(series);
      delete series;
    }
    FSeries.clear();
    const auto horizontal = FChart->axes(Qt::Horizontal), vertical = FChart->axes(Qt::Vertical);
    for (std::size_t i = 0; i < FPins.size(); ++i) {
      const TPinnedRun& pin = FPins[i];
      auto* series = new QLineSeries(FChart);
      series->setObjectName(QStringLiteral("PinSeries%1").arg(i + 1));
      series->setName(QString::fromStdString(PinCaption(pin)));
      QPen pen(PinColour(static_cast<int>(i)));
      pen.setWidthF(1.6);
      pen.setStyle(Qt::DashLine);
      series->setPen(pen);
      QList<QPointF> points;
      points.reserve(static_cast<qsizetype>(pin.Grid.size()));
      for (std::size_t j = 0; j < pin.Grid.size(); ++j) points.append({pin.Grid[j], pin.Sums[j]});
      // The points go in as one replacement before the series joins the chart, which spares it an
      // update for each point.
      series->replace(points);
      FChart->addSeries(series);
      // attachAxis works only for a series already on the chart, so it has to follow addSeries.
      if (!horizontal.isEmpty()) series->attachAxis(horizontal.first());
      if (!vertical.isEmpty()) series->attachAxis(vertical.first());
      FSeries.push_back(series);
    }
  }
  // New series start out visible, so the interval rule has to be applied again after a rebuild.
  ShowPinsOnTheChart();
}

void TPinBoard::RefreshTable() {
  // The pins in order, then the run shown now.
  const int pins = static_cast<int>(FPins.size());
  FTable->setRowCount(pins + (FCurrent ? 1 : 0));
  const auto fill = [this](int row, const TPinnedRun& run, const QColor& colour, bool current) {
    const QString cells[Columns] = {current ? tr("сейчас") : QString::number(row + 1),
                                    QString::fromStdString(run.Basis),
                                    QString::fromStdString(run.Conditions),
                                    QString::number(run.Terms),
                                    ShownNumber(run.Deviation),
                                    ShownNumber(run.L2Error),
                                    ShownNumber(run.CoefficientSum)};
    for (int column = 0; column < Columns; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column == Swatch) {
        item->setForeground(colour);
        item->setData(Qt::DecorationRole, colour);
      }
      if (column >= Terms) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one it replaces, so grey text and
      // tooltips from an earlier refresh vanish with it.
      FTable->setItem(row, column, item);
    }
  };
  for (int i = 0; i < pins; ++i) fill(i, FPins[static_cast<std::size_t>(i)], PinColour(i), false);
  if (FCurrent) fill(pins, *FCurrent, QColor(0x2c, 0xa0, 0x2c), true);
  // False only when there are both a pin and a current run, so front() and *FCurrent below exist.
  // The cells must be filled first, since their items are restyled here; the current run's row
  // keeps its look.
  if (!PinsOnTheRunsInterval()) {
    const QString why = tr("Закреплённые расчёты на отрезке %1 не показаны на графике: текущий "
                           "расчёт — на отрезке %2")
                            .arg(Interval(FPins.front()), Interval(*FCurrent));
    for (int row = 0; row < pins; ++row)
      for (int column = 0; column < Columns; ++column) {
        FTable->item(row, column)->setForeground(QColor(Qt::gray));
        FTable->item(row, column)->setToolTip(why);
      }
  }
  // With no pins there is nothing to compare, so the table hides even if a run is shown.
  FTable->setVisible(pins > 0);
  // Room for the header and up to four rows, so the current run's row is in view.
  const int rows = std::min(FTable->rowCount(), 4);
  // Two pins and a current run reserve three rows; ten pins still reserve four, and the rest
  // scroll.
  FTable->setMinimumHeight(FTable->horizontalHeader()->sizeHint().height() +
                           rows * FTable->verticalHeader()->defaultSectionSize() + 4);
  FPinButton->setEnabled(FCurrent.has_value());
  // Repeated here because the number of pins can change without a selection signal: a row that
  // held a pin may now hold the current run.
  FRemove->setEnabled(FTable->currentRow() >= 0 && FTable->currentRow() < pins);
  FRemoveAll->setEnabled(pins > 0);
}

}  // namespace orvelta
