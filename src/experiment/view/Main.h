#pragma once
// TPageFrame: one experiment on a notebook tab. The page is a view: it gathers the entry texts,
// hands them to the experiment logic, and shows the outcome (a message and a focus, or the
// chart and the two figures).
#include <QWidget>
#include <memory>

QT_BEGIN_NAMESPACE
class QChart;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
QT_END_NAMESPACE

namespace orvelta {

class TExperiment;
class TResultView;
struct TEntryTexts;
struct TRunResults;

class TPageFrame : public QWidget {
  Q_OBJECT
 public:
  explicit TPageFrame(QWidget* parent = nullptr);
  ~TPageFrame() override;

  // The run of this page: validation, then the run, then the results on screen.
  void Calculate();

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

 private:
  void ComboBox1Change(int index);
  QWidget* BuildColumn();
  TEntryTexts GatherTexts() const;
  void ShowResults(const TRunResults& results);
  // Results that no longer match the inputs: greyed figures and a note in the status bar.
  void MarkStale(bool stale);
  void InputsEdited();
  void BuildChartMenu();
  void ShowFigures(double deviation, double coefficientSum, int n, int total);
  QLineEdit* AddEntry(QWidget* parent, const char* name, const char* text);

  std::unique_ptr<TExperiment> FExperiment;
  TResultView* FResultView = nullptr;
  QString FRunFormula;           // the formula of the run in progress or last shown
  bool FEditedSinceRun = false;  // an input changed after the run started
  QComboBox* ComboBox1 = nullptr;
  QStackedWidget* NetPageControl1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QLineEdit* ChebyshevEdit = nullptr;
  QLineEdit* HelderEdit = nullptr;
  QLabel* FiguresTermLabel = nullptr;  // which n the figures belong to
};

}  // namespace orvelta
