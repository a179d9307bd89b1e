#pragma once
// TResultView: the results side of an experiment page. Above the chart, the choice of view
// (series: f and S; spectrum: log₁₀|c_k| against k; error: |S − f| against x, linear or
// logarithmic; convergence: both errors against n with the diagnosis); below it, the readout
// of the values under the pointer, the slider of the number of terms n = 1 … N and the play
// controls. Everything is drawn from the one run it holds: switching the view recomputes
// nothing, and moving the slider only sums the stored coefficients again. The series view draws
// f and S on a display grid of its own (two points a pixel, resampled on zoom); the figures,
// the readout and the exports keep the run's grid.
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "view/ResultChart.h"

QT_BEGIN_NAMESPACE
class QChart;
class QCheckBox;
class QLabel;
class QLineSeries;
class QMenu;
class QSlider;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolButton;
QT_END_NAMESPACE

namespace orvelta {

struct TRunResults;
class TChartCanvas;
class TDisplaySampler;
class TGibbsMarks;
class TPlayControls;
struct TConvergence;

class TResultView : public QWidget {
  Q_OBJECT
 public:
  explicit TResultView(QWidget* parent = nullptr);
  ~TResultView() override;

  // Takes the results of a successful run; formula is the text of f it ran with. Shows all N
  // terms and clears the stale mark.
  void ShowResults(std::shared_ptr<const TRunResults> results, const QString& formula);
  // Marks what is shown as not matching the inputs (greyed) or as current again.
  void SetStale(bool stale);
  bool Stale() const { return FStale; }

  const TRunResults* Results() const { return FResults.get(); }
  const std::shared_ptr<const TRunResults>& SharedResults() const { return FResults; }
  // Adds a view that is a widget of its own, not a chart (a table, a gallery): a tab after the
  // charts' that shows panel in the chart's place.
  void AddPanel(const QString& title, QWidget* panel);
  // The panel shown, or null while a chart is.
  QWidget* CurrentPanel() const;
  // S for the n shown, at every grid point.
  std::span<const double> Sums() const { return FSums; }
  int Terms() const { return FTerms; }
  // Sums the first n terms again (1 ≤ n ≤ N) and redraws; also what the slider does.
  void SetTerms(int n);
  double Deviation() const { return FDeviation; }
  double CoefficientSum() const { return FCoefficientSum; }

  TChartKind Kind() const { return FKind; }
  // Recolours the curves after the palette changed (SetChartPalette).
  void ApplyPalette();
  // The views by their place on the switch, as Ctrl+1, Ctrl+2, … choose them.
  int ViewCount() const;
  void ShowView(int index);
  // What the chart shows, in words: the chart's accessible description for a screen reader.
  QString ChartDescription() const;
  void SetKind(TChartKind kind);
  void SetLogScale(bool log);
  QChart* Chart(TChartKind kind) const;
  TChartCanvas* Canvas() const { return FCanvas; }
  TChartCaption Caption() const;
  void ResetZoom();

  // The readout for a value of the axes of the view shown (empty when nothing is drawn).
  QString Readout(QPointF value) const;
  // The data of the view shown, tab-separated with ".", one row per point.
  QString DataText() const;

  // The chart's context menu; the page adds its commands (copy, save, export, print).
  QMenu* ContextMenu() const { return FMenu; }

  // The curves of the series view on the display grid (empty when f cannot be sampled).
  const TDisplaySampler& Display() const { return *FSampler; }
  TGibbsMarks* GibbsMarks() const { return FGibbs; }
  TPlayControls* Play() const { return FPlay; }
  // The convergence of the run, computed when its view is first shown (nullptr before, and
  // while a large run's pass goes on off the window's thread).
  const TConvergence* Convergence() const { return FConvergence.get(); }
  bool ConvergenceBusy() const { return FConvergenceJob != nullptr; }
  // Σ_{k<n} c_k²‖φ_k‖² / ‖f‖² (NaN when ‖f‖² is unknown) and ‖S_n − f‖ on the grid.
  double ParsevalShare() const { return FShare; }
  double L2Error() const { return FL2Error; }

 signals:
  // The figures E and Q now belong to n terms out of N.
  void FiguresChanged(double deviation, double coefficientSum, int n, int total);
  // The share of ‖f‖² carried by the n terms and the L² error, for the same n.
  void ParsevalChanged(double share, double l2Error);

 private:
  // The slider's tooltip while its results can be summed again.
  static QString SliderTip();
  void Redraw();
  void BuildSeriesExtras();
  void DrawSeries(QChart* chart);
  void Resample();
  void DrawConvergence(QChart* chart);
  void FinishConvergence(unsigned serial);
  void StopConvergence();
  void SetConvergence(std::optional<TConvergence> convergence);
  void UpdateParseval();
  std::size_t DisplayPointCount() const;
  void ShowReadout(QPointF value);
  int Columns() const;

  std::shared_ptr<const TRunResults> FResults;
  QString FFormula;
  std::vector<double> FSums;
  int FTerms = 0;
  double FDeviation = 0, FCoefficientSum = 0;
  bool FStale = false;
  TChartKind FKind = TChartKind::Series;
  bool FDrawn[4] = {false, false, false, false};  // the chart of each kind shows the current data
  bool FSeriesFitted = false;                     // the series axes are fitted to the results shown

  QChart* FCharts[4] = {nullptr, nullptr, nullptr, nullptr};
  std::unique_ptr<TDisplaySampler> FSampler;
  TGibbsMarks* FGibbs = nullptr;
  QLineSeries* FTermSeries = nullptr;
  TPlayControls* FPlay = nullptr;
  QTimer* FResampleTimer = nullptr;
  std::unique_ptr<TConvergence> FConvergence;
  struct TConvergenceJob;
  std::unique_ptr<TConvergenceJob> FConvergenceJob;  // the pass under way, if any
  unsigned FConvergenceSerial = 0;                   // tells a finished pass from an abandoned one
  std::vector<double> FGridWeights;                  // the L² error's weights on the run's grid
  double FShare = 0, FL2Error = 0;
  QTabBar* FTabs = nullptr;
  QCheckBox* FLogScale = nullptr;
  QToolButton* FReset = nullptr;
  TChartCanvas* FCanvas = nullptr;
  QStackedWidget* FStack = nullptr;  // the canvas, then the panels
  QLabel* FReadout = nullptr;
  QSlider* FSlider = nullptr;
  QLabel* FTermLabel = nullptr;
  QTimer* FSliderTimer = nullptr;
  QMenu* FMenu = nullptr;
};

}  // namespace orvelta
