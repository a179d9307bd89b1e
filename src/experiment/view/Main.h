#pragma once
// TPageFrame: one experiment on a notebook tab. The page is a view: it gathers the entry texts,
// hands them to the experiment logic, and shows the outcome (a message and a focus, or the
// chart and the two figures).
#include <QString>
#include <QWidget>
#include <memory>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;
QT_END_NAMESPACE

namespace orvelta {

class TExperiment;
struct TEntryTexts;
struct TExperimentFile;
struct TRunResults;

class TPageFrame : public QWidget {
  Q_OBJECT
 public:
  explicit TPageFrame(QWidget* parent = nullptr);
  ~TPageFrame() override;

  // The run of this page: validation, then the run, then the results on screen.
  void Calculate();

  const TExperiment& Experiment() const { return *FExperiment; }
  QChart* Chart() const;

  // The page as an experiment file: the entry texts and selections, and the results shown.
  TExperimentFile Snapshot() const;
  // Puts a file's texts into the entries and shows its results, if it has them, as a run
  // would; the page counts as unmodified afterwards.
  void Restore(const TExperimentFile& file);
  // Whether an entry, a selection or the results changed since the page was created, opened
  // or saved.
  bool IsModified() const { return FModified; }
  void SetModified(bool modified);
  // The file the page was opened from or saved to; empty for a new page.
  const QString& FilePath() const { return FFilePath; }
  void SetFilePath(const QString& path) { FFilePath = path; }

 signals:
  void ModifiedChanged(bool modified);

 private:
  void ComboBox1Change(int index);
  QWidget* BuildColumn();
  void BuildBasisGroup(QVBoxLayout* basisLayout);
  TEntryTexts GatherTexts() const;
  void ShowResults(const TRunResults& results);
  void WatchEdits();
  void KeepResults(const TRunResults& results);

  std::unique_ptr<TExperiment> FExperiment;
  QChartView* MainChart = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QStackedWidget* NetPageControl1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QLineEdit* ChebyshevEdit = nullptr;
  QLineEdit* HelderEdit = nullptr;
  std::unique_ptr<TRunResults> FShownResults;  // what the chart and the figures show
  bool FModified = false;
  QString FFilePath;
};

}  // namespace orvelta
