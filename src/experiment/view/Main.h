#pragma once
// TPageFrame: one experiment on a notebook tab. The page is a view: it gathers the entry texts,
// hands them to the experiment logic, and shows the outcome (a message and a focus, or the
// chart and the two figures).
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

 private:
  void ComboBox1Change(int index);
  QWidget* BuildColumn();
  void BuildBasisGroup(QVBoxLayout* basisLayout);
  TEntryTexts GatherTexts() const;
  void ShowResults(const TRunResults& results);

  std::unique_ptr<TExperiment> FExperiment;
  QChartView* MainChart = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QStackedWidget* NetPageControl1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QLineEdit* ChebyshevEdit = nullptr;
  QLineEdit* HelderEdit = nullptr;
};

}  // namespace orvelta
