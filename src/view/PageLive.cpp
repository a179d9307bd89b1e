// Live parameters: with "Пересчитывать сразу" on, an edit after which the entries check starts
// a run at once when it is forecast to take under kLiveRunSeconds; otherwise the results stay
// marked stale until F9, as without the box. The check and the forecast are silent: no message
// box interrupts the typing.
#include <QCheckBox>
#include <QFormLayout>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <exception>

#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "experiment/RunEstimate.h"
#include "view/Main.h"
#include "view/NumberText.h"

namespace orvelta {

QCheckBox* TPageFrame::BuildLiveBox(QWidget* parent) {
  FLiveBox = new QCheckBox(tr("Пересчитывать сразу"), parent);
  FLiveBox->setObjectName(QStringLiteral("LiveBox"));
  FLiveBox->setToolTip(
      tr("Пересчитывать после каждой правки, если расчёт займёт меньше %1 с; иначе — по F9")
          .arg(ShownNumber(kLiveRunSeconds)));
  LiveForecast = [](const TExperiment& page) { return EstimateRunSeconds(page); };
  // The edits of one action (a pasted text, a restored file) arrive together: one run for all.
  FLiveTimer = new QTimer(this);
  FLiveTimer->setSingleShot(true);
  FLiveTimer->setInterval(0);
  connect(FLiveTimer, &QTimer::timeout, this, &TPageFrame::LiveEdit);
  connect(FLiveBox, &QCheckBox::toggled, this, [this](bool on) {
    if (on && FEditedSinceRun) FLiveTimer->start();
  });
  // An edit during a run waits for its end, then runs the entries as they stand.
  connect(this, &TPageFrame::RunStateChanged, this, [this] {
    if (!Running() && FLivePending) {
      FLivePending = false;
      FLiveTimer->start();
    }
  });
  return FLiveBox;
}

void TPageFrame::ScheduleLiveRun() {
  if (FLiveBox && FLiveBox->isChecked()) FLiveTimer->start();
}

void TPageFrame::LiveEdit() {
  if (!FLiveBox->isChecked()) return;
  if (Running()) {
    FLivePending = true;
    StopRun();
    return;
  }
  TExperiment probe;
  double forecast = 0;
  try {
    if (!probe.CheckParams(GatherTexts()).Ok) return;
    forecast = LiveForecast(probe);
  } catch (const std::exception&) {
    // A literal beyond range or a fault while f is sampled: F9 reports it.
    ClearFaultFlags();
    return;
  }
  if (!(forecast < kLiveRunSeconds)) {
    if (auto* main = qobject_cast<QMainWindow*>(window()))
      main->statusBar()->showMessage(
          tr("Расчёт займёт около %1 с — дольше %2 с, поэтому он не запущен сразу: нажмите F9")
              .arg(ShownNumber(forecast), ShownNumber(kLiveRunSeconds)));
    return;
  }
  StartCalculate();
}

}  // namespace orvelta
