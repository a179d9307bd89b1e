#pragma once
// TPageFrame: one experiment on a notebook tab. The page is a view: it gathers the entry texts,
// hands them to the experiment logic, and shows the outcome (a message and a focus, or the
// chart and the two figures).
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

QT_BEGIN_NAMESPACE
class QChart;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
QT_END_NAMESPACE

namespace orvelta {

class TCoefficientTable;
class TEigenfunctionView;
class TExperiment;
class TNotePanel;
class TPinBoard;
class TResultView;
struct TEntryTexts;
struct TExperimentFile;
struct TPinnedRun;
struct TRunResults;

class TPageFrame : public QWidget {
  Q_OBJECT
 public:
  explicit TPageFrame(QWidget* parent = nullptr);
  ~TPageFrame() override;

  // The run of this page on the window's thread: validation, then the run, then the results
  // on screen. A fault passes on to the caller. For scripts and tests; F9 uses StartCalculate.
  void Calculate();

  // F9: validation here, then the run on a thread of its own with the inputs copied, so the
  // window stays responsive; the results (or the fault's message) arrive when it ends. Returns
  // false when a run of this page is already going or the validation failed.
  bool StartCalculate();
  bool Running() const { return FRun != nullptr; }
  bool RunPaused() const;
  // The share of the running run done, 0 … 1.
  double RunProgress() const;
  // The share of the running run's time spent, 0 … 0.99, from the time left: it moves evenly
  // where RunProgress, a share of the work, stalls in a slow stage; it never goes back.
  double RunTimeShare() const;
  // The seconds the running run still needs: the forecast spread over the workers until the
  // pace of the stage under way is measured (pauses left out), then that pace; 0 when idle.
  double RunSecondsLeft() const;
  // Ends the running run; the page keeps what it showed before the run.
  void StopRun();
  void SetRunPaused(bool paused);

  const TExperiment& Experiment() const { return *FExperiment; }
  // The chart of f and S (the series view).
  QChart* Chart() const;

  // The results side: views, readout, N slider (ResultView.h).
  TResultView* Results() const { return FResultView; }
  // Keeping the results (PageExport.cpp). The *To variants return "" or the reason of failure.
  void CopyToClipboard() const;
  void SaveChart();
  QString SaveChartTo(const QString& path) const;
  void ExportData();
  QString ExportDataTo(const QString& path) const;
  void Print();
  void PrintPreview();
  // The inputs and figures of the results shown, as the printout heads them.
  QString ResultsSummary() const;
  // The page as an experiment file: the entry texts and selections, and the results shown.
  TExperimentFile Snapshot() const;
  // Puts a file's texts into the entries and shows its results, if it has them, as a run
  // would; the page counts as unmodified afterwards.
  void Restore(const TExperimentFile& file);
  // Pinned runs (PagePins.cpp): the board under the chart, and the run shown now as a pin (none
  // before the first run). PinCurrent pins it and returns "" or the reason it was refused.
  TPinBoard* PinBoard() const { return FPinBoard; }
  std::optional<TPinnedRun> CurrentRun() const;
  QString PinCurrent();
  // The note above the charts (from an example or a file); kept in the page's file.
  TNotePanel* NotePanel() const { return FNotePanel; }
  // The views of single terms (PagePins.cpp).
  TCoefficientTable* Coefficients() const { return FCoefficients; }
  TEigenfunctionView* Eigenfunctions() const { return FEigenfunctions; }
  // Whether an entry, a selection or the results changed since the page was created, opened
  // or saved.
  bool IsModified() const { return FModified; }
  void SetModified(bool modified);
  // Live parameters (PageLive.cpp): with the box "Пересчитывать сразу" on, an edit that checks
  // runs at once when LiveForecast says it takes under kLiveRunSeconds. Tests replace the
  // forecast.
  static constexpr double kLiveRunSeconds = 0.3;
  std::function<double(const TExperiment&)> LiveForecast;
  QCheckBox* LiveBox() const { return FLiveBox; }

  // The file the page was opened from or saved to; empty for a new page.
  const QString& FilePath() const { return FFilePath; }
  void SetFilePath(const QString& path) { FFilePath = path; }

 signals:
  void ModifiedChanged(bool modified);

  // A run started, paused, resumed or ended.
  void RunStateChanged();

 private:
  struct TActiveRun;
  struct TActiveRunDeleter {
    void operator()(TActiveRun* run) const;  // stops the run and waits for its thread
  };

  bool Validate(const TEntryTexts& texts);
  void BeginRun();
  void FinishRun();
  void ComboBox1Change(int index);
  void FitParameterPage();
  QWidget* BuildColumn();
  // Accessible names and descriptions of the controls.
  void DescribeControls();
  void BuildBasisGroup(QVBoxLayout* basisLayout);
  TEntryTexts GatherTexts() const;
  void ShowResults(const TRunResults& results);
  // Results that no longer match the inputs: greyed figures and a note in the status bar.
  void MarkStale(bool stale);
  void InputsEdited();
  void BuildChartMenu();
  void ShowFigures(double deviation, double coefficientSum, int n, int total);
  void WatchEdits();
  void KeepResults(const TRunResults& results);
  QCheckBox* BuildLiveBox(QWidget* parent);
  void ScheduleLiveRun();
  void LiveEdit();
  // The results side: the note, the views and the pins under them.
  QWidget* BuildResultSide(QWidget* parent);

  std::unique_ptr<TExperiment> FExperiment;
  TResultView* FResultView = nullptr;
  TNotePanel* FNotePanel = nullptr;
  TPinBoard* FPinBoard = nullptr;
  TCoefficientTable* FCoefficients = nullptr;
  TEigenfunctionView* FEigenfunctions = nullptr;
  std::shared_ptr<const TRunResults> FPanelResults;  // what the two panels were given
  // The file's notes and titles in both languages, kept for its next save; the note panel
  // shows the interface's.
  std::string FNote, FNoteEn, FTitle, FTitleEn;
  QCheckBox* FLiveBox = nullptr;
  QTimer* FLiveTimer = nullptr;
  bool FLivePending = false;  // an edit came during a run
  QString FRunFormula;           // the formula of the run in progress or last shown
  bool FEditedSinceRun = false;  // an input changed after the run started
  QComboBox* ComboBox1 = nullptr;
  QStackedWidget* NetPageControl1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QLineEdit* ChebyshevEdit = nullptr;
  QLineEdit* HelderEdit = nullptr;
  QLabel* FiguresTermLabel = nullptr;          // which n the figures belong to
  std::unique_ptr<TRunResults> FShownResults;  // what the chart and the figures show
  bool FModified = false;
  QString FFilePath;
  // Last member: destroyed first, so a running run ends before the widgets it reports to.
  std::unique_ptr<TActiveRun, TActiveRunDeleter> FRun;
};

}  // namespace orvelta
