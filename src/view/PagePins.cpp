// The page's pinned runs and note: the results side is laid out here (note, views, pins), and
// the run shown becomes a pin with the figures of the n on the slider.
#include <QSplitter>
#include <QVBoxLayout>

#include "experiment/Experiment.h"
#include "experiment/PinnedRun.h"
#include "view/Main.h"
#include "view/MessageSink.h"
#include "view/NotePanel.h"
#include "view/PinBoard.h"
#include "view/ResultView.h"

namespace orvelta {

QWidget* TPageFrame::BuildResultSide(QWidget* parent) {
  auto* side = new QWidget(parent);
  side->setObjectName(QStringLiteral("ResultSide"));
  FNotePanel = new TNotePanel(side);
  auto* split = new QSplitter(Qt::Vertical, side);
  split->setObjectName(QStringLiteral("PinSplitter"));
  split->setChildrenCollapsible(false);
  FResultView = new TResultView(split);
  FPinBoard = new TPinBoard(split);
  split->addWidget(FResultView);
  split->addWidget(FPinBoard);
  split->setStretchFactor(0, 4);
  split->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(side);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(FNotePanel);
  layout->addWidget(split, 1);

  FPinBoard->AttachChart(Chart());
  connect(FPinBoard, &TPinBoard::PinRequested, this, [this] {
    const QString refusal = PinCurrent();
    if (!refusal.isEmpty()) Messages().ShowMessage(this, refusal);
  });
  connect(FPinBoard, &TPinBoard::PinsChanged, this, [this] { SetModified(true); });
  return side;
}

std::optional<TPinnedRun> TPageFrame::CurrentRun() const {
  const TRunResults* results = FResultView->Results();
  if (!results) return std::nullopt;
  return PinOf(*results, FResultView->Sums(), FResultView->Terms(), FResultView->Deviation(),
               FResultView->CoefficientSum());
}

QString TPageFrame::PinCurrent() {
  const std::optional<TPinnedRun> current = CurrentRun();
  if (!current) return tr("Нет результатов: сначала выполните расчёт");
  return FPinBoard->AddPin(*current);
}

}  // namespace orvelta
