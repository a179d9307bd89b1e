// The page's results side: the note, the views (the charts, the coefficient table, the
// eigenfunctions) and the pinned runs under them; the run shown becomes a pin with the figures
// of the n on the slider.
#include <QSplitter>
#include <QVBoxLayout>
#include <cmath>

#include "experiment/Experiment.h"
#include "experiment/PinnedRun.h"
#include "view/CoefficientTable.h"
#include "view/DisplaySampler.h"
#include "view/EigenfunctionView.h"
#include "view/Main.h"
#include "view/MessageSink.h"
#include "view/NotePanel.h"
#include "view/NumberText.h"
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
  // The views of single terms: they read the results the view holds whenever the figures change
  // (a run, a file, the slider).
  FCoefficients = new TCoefficientTable(FResultView);
  FEigenfunctions = new TEigenfunctionView(FResultView);
  FResultView->AddPanel(tr("Коэффициенты"), FCoefficients);
  FResultView->AddPanel(tr("Собственные функции"), FEigenfunctions);
  connect(FResultView, &TResultView::FiguresChanged, this, [this](double, double, int n, int) {
    const auto& results = FResultView->SharedResults();
    if (results != FPanelResults) {
      FPanelResults = results;
      FCoefficients->ShowResults(results, FResultView->Display().NormSquared());
      FEigenfunctions->ShowResults(results);
    }
    FCoefficients->SetTerms(n);
  });
  connect(FPinBoard, &TPinBoard::PinRequested, this, [this] {
    const QString refusal = PinCurrent();
    if (!refusal.isEmpty()) Messages().ShowMessage(this, refusal);
  });
  connect(FPinBoard, &TPinBoard::PinsChanged, this, [this] { SetModified(true); });
  connect(FResultView, &TResultView::ParsevalChanged, this,
          [this] { FPinBoard->SetCurrent(CurrentRun()); });
  return side;
}

std::optional<TPinnedRun> TPageFrame::CurrentRun() const {
  const TRunResults* results = FResultView->Results();
  if (!results) return std::nullopt;
  TPinnedRun pin = PinOf(*results, FResultView->Sums(), FResultView->Terms(),
                         FResultView->Deviation(), FResultView->CoefficientSum(),
                         [](double v) { return ShownNumber(v).toStdString(); });
  // The L² error the page shows beside its figures (with the basis' weight), where it has one.
  if (std::isfinite(FResultView->L2Error())) pin.L2Error = FResultView->L2Error();
  return pin;
}

QString TPageFrame::PinCurrent() {
  const std::optional<TPinnedRun> current = CurrentRun();
  if (!current) return tr("Нет результатов: сначала выполните расчёт");
  return FPinBoard->AddPin(*current);
}

}  // namespace orvelta
