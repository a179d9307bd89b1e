#pragma once
// TEigenfunctionView: the view "Собственные функции". It draws the first k (1 … 10) basis
// functions of the run, each divided by its norm, and for the trigonometric and Bessel bases the
// characteristic equation against μ with the run's roots marked; an eigenvalue 0 or below 0 is
// marked apart and named. A line under the charts gives the largest |⟨φ_j, φ_k⟩| (j ≠ k) of the
// normalised functions among the first N (at most kOrthogonalityTerms), which should be at the
// level of rounding.
#include <QWidget>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QLabel;
class QSpinBox;
QT_END_NAMESPACE

namespace orvelta {

struct TRunResults;
class TSeriesTerms;

class TEigenfunctionView : public QWidget {
  Q_OBJECT
 public:
  // The orthogonality check takes at most this many terms: its cost grows as the square.
  static constexpr int kOrthogonalityTerms = 100;

  explicit TEigenfunctionView(QWidget* parent = nullptr);
  ~TEigenfunctionView() override;

  void ShowResults(std::shared_ptr<const TRunResults> results);
  // How many functions are drawn, 1 … 10.
  void SetCount(int k);

  QChart* FunctionChart() const;
  QChart* CharacteristicChart() const;
  QLabel* OrthogonalityLabel() const { return FOrthogonality; }
  // The roots marked on the characteristic chart, in the order of the terms (a negative mode at
  // its μ, not at the −μ where it is drawn).
  const std::vector<double>& MarkedRoots() const { return FMarked; }

  // The Gram matrix of the first n normalised terms by composite Gauss–Legendre quadrature:
  // the largest |G_jk| for j ≠ k and the largest |G_kk − 1|. Terms of zero norm are left out.
  struct TGram {
    double OffDiagonal = 0, Diagonal = 0;
    int Terms = 0;
  };
  // Stops early (leaving a partial result) when stop is requested.
  static TGram Gram(const TSeriesTerms& terms, std::size_t n, std::stop_token stop = {});
  // The check for the results shown has ended and its line is written.
  bool OrthogonalityDone() const { return FGramDone; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();
  void DrawFunctions(const TSeriesTerms& terms);
  void DrawCharacteristic(const TSeriesTerms& terms);
  void ShowGram(const TGram& gram, int generation);

  std::shared_ptr<const TRunResults> FResults;
  bool FDirty = false;
  std::vector<double> FMarked;
  QSpinBox* FCount = nullptr;
  QChartView* FFunctions = nullptr;
  QChartView* FCharacteristic = nullptr;
  QLabel* FOrthogonality = nullptr;
  QLabel* FModes = nullptr;
  int FGeneration = 0;  // the results the check in flight belongs to
  bool FGramDone = false;
  // Last member: joined first when the view goes, before the widgets it reports to.
  std::jthread FGramThread;
};

}  // namespace orvelta
