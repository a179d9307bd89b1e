// The page's run: gather the entry texts, let the experiment validate and compute, then show the
// outcome. The previous chart and figures change only when a run has succeeded. F9 runs on a
// thread of its own: the window copies the validated experiment in and the results out, and the
// core reports through the run's TRunControl only. A run forecast above a minute is announced
// first and starts only when the user confirms it.
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QStatusBar>
#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include "experiment/Experiment.h"
#include "experiment/RunControl.h"
#include "experiment/RunEstimate.h"
#include "experiment/RunTimeLeft.h"
#include "view/CoreText.h"
#include "view/ErrorReport.h"
#include "view/Main.h"
#include "view/MessageSink.h"
#include "view/ResultView.h"

namespace orvelta {

TEntryTexts TPageFrame::GatherTexts() const {
  TEntryTexts texts;
  for (const TEntryRow& row : kEntryTable) {
    const auto* edit = findChild<QLineEdit*>(QString::fromUtf8(row.Name));
    texts.*row.Text = edit ? edit->text().toStdString() : std::string();
  }
  texts.Basis = ComboBox1->currentIndex();
  texts.FirstKind = RadioButton1->isChecked();
  return texts;
}

namespace {

using TClock = std::chrono::steady_clock;

}  // namespace

// A run in progress: its own copy of the experiment, its control, and what it yields. The
// thread writes Results or Error before it posts FinishRun to the page. The clock fields belong
// to the window's thread: they give the time left, with the pauses left out.
struct TPageFrame::TActiveRun {
  TRunControl Control;
  TExperiment Experiment;
  std::optional<TRunResults> Results;
  std::exception_ptr Error;
  double ForecastSeconds;
  TClock::time_point Started;
  TClock::duration PausedFor;
  TClock::time_point PausedSince;
  std::optional<TRunTimeLeft> TimeLeft;
  double ShownShare = 0;  // the progress bar's last reading, which never goes back
  std::jthread Thread;

  double SecondsSpent() const {
    const TClock::time_point now = Control.Paused() ? PausedSince : TClock::now();
    return std::chrono::duration<double>(now - Started - PausedFor).count();
  }
};

void TPageFrame::TActiveRunDeleter::operator()(TActiveRun* run) const {
  run->Control.RequestStop();
  if (run->Thread.joinable()) run->Thread.join();
  delete run;
}

// A rejected input counts as a failed run: what is shown no longer answers the inputs.
bool TPageFrame::Validate(const TEntryTexts& texts) {
  const TCheckOutcome check = FExperiment->CheckParams(texts);
  if (check.Ok) return true;
  MarkStale(true);
  Messages().ShowMessage(this, CoreText(check.Message), CoreText(check.Detail));
  // The focus moves only after the box is closed.
  if (check.Focus != TEntry::Unchanged) {
    if (auto* edit = findChild<QLineEdit*>(QString::fromUtf8(EntryName(check.Focus)))) {
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
    }
  }
  return false;
}

// The formula and the edit mark belong to the run from the moment its inputs are taken.
void TPageFrame::BeginRun() {
  FRunFormula = findChild<QLineEdit*>(QStringLiteral("FuncEdit"))->text();
  FEditedSinceRun = false;
}

void TPageFrame::Calculate() {
  if (Running() || !Validate(GatherTexts())) return;
  BeginRun();
  try {
    ShowResults(FExperiment->Run());
  } catch (...) {
    MarkStale(true);
    throw;
  }
}

bool TPageFrame::StartCalculate() {
  if (Running() || !Validate(GatherTexts())) return false;
  // The forecast runs here, before anything changes: a "no" must leave the page as it was. It
  // takes milliseconds for a cheap f and about a second at most for a dear one.
  double forecast = 0;
  // The forecast holds the window for up to a second: the status bar says why.
  if (auto* main = qobject_cast<QMainWindow*>(window())) {
    main->statusBar()->showMessage(tr("Оценка времени расчёта…"));
    main->statusBar()->repaint();
  }
  try {
    forecast = EstimateRunSeconds(*FExperiment);
  } catch (...) {
    // A fault while sampling f meets the run too, which reports it; the time left then comes
    // from the pace alone.
  }
  if (forecast > kRunTimeLimitSeconds &&
      !Messages().AskYesNo(this, CoreText(RunTooLongMessage(forecast)),
                           tr("Всё равно выполнить расчёт?")))
    return false;
  BeginRun();
  // The forecast already spreads the run's work over the workers it will have.
  std::unique_ptr<TActiveRun, TActiveRunDeleter> run(new TActiveRun{{},
                                                                    *FExperiment,
                                                                    std::nullopt,
                                                                    nullptr,
                                                                    forecast,
                                                                    TClock::now(),
                                                                    {},
                                                                    {},
                                                                    std::nullopt,
                                                                    0,
                                                                    {}});
  TActiveRun* const state = run.get();
  state->Thread = std::jthread([this, state] {
    try {
      state->Results = state->Experiment.Run(&state->Control);
    } catch (...) {
      state->Error = std::current_exception();
    }
    // Queued to the page: dropped with the page if it is closed meanwhile.
    QMetaObject::invokeMethod(
        this, [this] { FinishRun(); }, Qt::QueuedConnection);
  });
  FRun = std::move(run);
  emit RunStateChanged();
  return true;
}

void TPageFrame::FinishRun() {
  if (!FRun) return;
  const auto run = std::move(FRun);
  run->Thread.join();
  emit RunStateChanged();
  if (run->Results) {
    // Called from the event loop, where nothing may throw.
    GuardCommand(this, [&] { ShowResults(*run->Results); });
    return;
  }
  try {
    std::rethrow_exception(run->Error);
  } catch (const orvelta::RunStopped&) {
    // Stopped on request: the previous results stay, still valid unless an input changed
    // (which marked them already), and there is nothing to report.
  } catch (...) {
    MarkStale(true);
    ReportError(this, std::current_exception());
  }
}

bool TPageFrame::RunPaused() const {
  return FRun && FRun->Control.Paused();
}

double TPageFrame::RunProgress() const {
  return FRun ? FRun->Control.Progress() : 0.0;
}

double TPageFrame::RunTimeShare() const {
  if (!FRun) return 0;
  const double left = RunSecondsLeft(), spent = FRun->SecondsSpent();
  const double share = spent + left > 0 ? spent / (spent + left) : FRun->Control.Progress();
  // A new measure of the pace may lengthen the estimate; the bar waits rather than goes back,
  // and reaches its end only when the run does.
  FRun->ShownShare = std::clamp(std::max(FRun->ShownShare, share), 0.0, 0.99);
  return FRun->ShownShare;
}

double TPageFrame::RunSecondsLeft() const {
  if (!FRun) return 0;
  TActiveRun& run = *FRun;
  if (!run.TimeLeft) run.TimeLeft.emplace(run.ForecastSeconds);
  return run.TimeLeft->SecondsLeft(run.SecondsSpent(), run.Control.StageProgress());
}

void TPageFrame::StopRun() {
  if (FRun) FRun->Control.RequestStop();
}

void TPageFrame::SetRunPaused(bool paused) {
  if (!FRun || FRun->Control.Paused() == paused) return;
  if (paused) {
    FRun->PausedSince = TClock::now();
  } else {
    FRun->PausedFor += TClock::now() - FRun->PausedSince;
  }
  FRun->Control.SetPaused(paused);
  emit RunStateChanged();
}

void TPageFrame::ShowResults(const TRunResults& results) {
  // The view draws and re-sums from its own copy; the figures come back via ShowFigures.
  FResultView->ShowResults(std::make_shared<const TRunResults>(results), FRunFormula);
  MarkStale(FEditedSinceRun);
  KeepResults(results);
}

}  // namespace orvelta
