/*
 * Shows one run as four switchable charts and forms the partial sum again for a chosen n without a
 * new run. ShowResults replaces the state of the run, while SetTerms changes only what depends on
 * n. Both clear flags in FDrawn and call Redraw, which fills the current chart alone, so a hidden
 * chart catches up when it is next selected. Slider moves and axis changes go through
 * zero-interval timers that merge bursts of events. A large convergence pass runs on its own
 * thread and comes back to the window's thread by a queued call with a serial number.
 */
#include "view/ResultView.h"

#include <QChart>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <thread>

#include "experiment/Convergence.h"
#include "experiment/ConvergenceDiagnosis.h"
#include "experiment/Experiment.h"
#include "experiment/GibbsMeasure.h"
#include "experiment/Parseval.h"
#include "experiment/PartialSums.h"
#include "experiment/RunControl.h"
#include "experiment/WorkerPool.h"
#include "view/ChartCanvas.h"
#include "view/ConvergenceChart.h"
#include "view/DisplaySampler.h"
#include "view/ErrorReport.h"
#include "view/GibbsMarks.h"
#include "view/NumberText.h"
#include "view/PlayControls.h"

namespace orvelta {

namespace {

// The value is both the slot in FCharts and FDrawn and the tab number, so the first four tabs must
// be added in the order of the enum.
int Index(TChartKind kind) {
  return static_cast<int>(kind);
}

// The grid index nearest to x (the grid is increasing).
std::size_t NearestPoint(std::span<const double> grid, double x) {
  // Finds the first point not below x, then compares it with the one before. An empty grid gives
  // 0, which is no valid index, so the caller has to rule that out first.
  const auto after = std::lower_bound(grid.begin(), grid.end(), x);
  if (after == grid.begin()) return 0;
  if (after == grid.end()) return grid.size() - 1;
  const auto before = after - 1;
  // A tie goes to the left point: between 0 and 1, x = 0.5 gives the index of 0.
  return static_cast<std::size_t>((x - *before <= *after - x ? before : after) - grid.begin());
}

// Term-points (N·(M + 1)) up to which the convergence pass runs on the window's thread: a few
// milliseconds on any basis, where a busy sign would only flicker.
constexpr std::size_t kInlineConvergenceWork = 100000;

}  // namespace

// A convergence pass on a thread of its own, with its own hold on the results; the thread is the
// last member, so it is joined before the rest goes.
struct TResultView::TConvergenceJob {
  std::shared_ptr<const TRunResults> Results;
  // Compared with the number in the posted call, to tell this pass from one abandoned earlier.
  unsigned Serial = 0;
  TRunControl Control;
  // Outcome and Error are written by the worker and read only after Thread is joined, so they need
  // no lock.
  std::optional<TConvergence> Outcome;
  std::exception_ptr Error;
  std::jthread Thread;
};

QString TResultView::SliderTip() {
  return tr(
      "Число членов частичной суммы n = 1 … N последнего расчёта: S, погрешность и обе "
      "оценки пересчитываются из уже найденных коэффициентов");
}

TResultView::TResultView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ResultView"));
  FCharts[Index(TChartKind::Series)] = CreateResultChart();
  FCharts[Index(TChartKind::Spectrum)] = CreateSpectrumChart();
  FCharts[Index(TChartKind::Error)] = CreateErrorChart();
  FCharts[Index(TChartKind::Convergence)] = CreateConvergenceChart();
  for (QChart* chart : FCharts) SetChartLocale(chart, QLocale());
  FSampler = std::make_unique<TDisplaySampler>();
  BuildSeriesExtras();

  FTabs = new QTabBar(this);
  FTabs->setObjectName(QStringLiteral("ViewTabs"));
  // Short captions, so that the switch fits beside the chart at the window's start size; the
  // tooltips say more.
  FTabs->addTab(tr("Ряд: f и S"));
  FTabs->addTab(tr("Спектр"));
  FTabs->addTab(tr("Погрешность"));
  FTabs->addTab(tr("Сходимость"));
  FTabs->setTabToolTip(0, tr("f и частичная сумма S на сетке (Ctrl+1)"));
  FTabs->setTabToolTip(1, tr("Спектр коэффициентов: log₁₀|c<sub>k</sub>| по k (Ctrl+2)"));
  FTabs->setTabToolTip(2, tr("Погрешность |S − f| на сетке (Ctrl+3)"));
  FTabs->setTabToolTip(3, tr("Сходимость: погрешность и оценки по числу членов n (Ctrl+4)"));
  FTabs->setElideMode(Qt::ElideNone);
  FTabs->setDrawBase(false);
  FTabs->setToolTip(tr("Виды одного расчёта; переключение ничего не пересчитывает"));
  FTabs->setFocusPolicy(Qt::StrongFocus);
  FTabs->setAccessibleName(tr("Вид результатов"));
  FTabs->setAccessibleDescription(FTabs->toolTip());
  FLogScale = new QCheckBox(tr("логарифмическая шкала"), this);
  FLogScale->setObjectName(QStringLiteral("LogScaleBox"));
  FLogScale->setAccessibleDescription(tr("Погрешность |S − f| на логарифмической шкале"));
  // Hidden because the view starts with the series chart; SetKind shows the box for the error
  // chart.
  FLogScale->setVisible(false);
  FReset = new QToolButton(this);
  FReset->setObjectName(QStringLiteral("ResetZoomButton"));
  FReset->setText(tr("Исходный масштаб"));
  // An icon only: the row belongs to the view switch. The text stays for screen readers.
  FReset->setToolButtonStyle(Qt::ToolButtonIconOnly);
  FReset->setIcon(QIcon::fromTheme(QStringLiteral("zoom-original"),
                                   style()->standardIcon(QStyle::SP_BrowserReload)));
  FReset->setAccessibleName(FReset->text());
  FReset->setToolTip(
      tr("Колесо мыши — масштаб у указателя, рамка левой кнопкой — увеличить область, средняя "
         "кнопка или Shift + левая — сдвиг, двойной щелчок — исходный масштаб"));
  FReset->setAccessibleDescription(FReset->toolTip());

  FCanvas = new TChartCanvas(FCharts[Index(TChartKind::Series)], this);
  FCanvas->setObjectName(QStringLiteral("MainChart"));
  FCanvas->setMinimumWidth(200);
  // In the Tab order too: the keyboard zooms and pans, and a screen reader reads what it shows.
  FCanvas->setFocusPolicy(Qt::StrongFocus);
  FCanvas->setAccessibleName(tr("График"));
  FCanvas->setContextMenuPolicy(Qt::CustomContextMenu);
  FMenu = new QMenu(this);
  FMenu->setObjectName(QStringLiteral("ChartMenu"));

  FReadout = new QLabel(this);
  FReadout->setObjectName(QStringLiteral("ReadoutLabel"));
  FReadout->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FReadout->setMinimumHeight(FReadout->fontMetrics().height());
  FReadout->setContentsMargins(6, 0, 6, 0);
  FReadout->setAccessibleName(tr("Значения под указателем"));

  FSlider = new QSlider(Qt::Horizontal, this);
  FSlider->setObjectName(QStringLiteral("TermSlider"));
  // A placeholder until ShowResults sets the range of a real run and decides whether the slider
  // can be used.
  FSlider->setRange(1, 1);
  FSlider->setEnabled(false);
  FSlider->setAccessibleName(tr("Число членов частичной суммы n"));
  FSlider->setToolTip(SliderTip());
  FSlider->setAccessibleDescription(FSlider->toolTip());
  FTermLabel = new QLabel(QStringLiteral("n = —"), this);
  FTermLabel->setObjectName(QStringLiteral("TermLabel"));
  // Room for a long text keeps the slider from changing its length as n gains or loses digits.
  FTermLabel->setMinimumWidth(
      FTermLabel->fontMetrics().horizontalAdvance(tr("n = 10000 из 10000")));
  // Slider events arrive faster than a large sum is formed; the timer keeps only the last.
  FSliderTimer = new QTimer(this);
  FSliderTimer->setSingleShot(true);
  // With a zero interval the timer fires once the waiting events have been handled, and each
  // further start replaces the one before.
  FSliderTimer->setInterval(0);

  auto* top = new QHBoxLayout;
  top->setContentsMargins(4, 2, 4, 0);
  // The tab bar takes the free width, so that every view's tab is in sight on a wide window.
  FTabs->setExpanding(false);
  top->addWidget(FTabs, 1);
  top->addWidget(FReset);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(6, 0, 6, 2);
  auto* sliderLabel = new QLabel(tr("Членов ряда:"), this);
  sliderLabel->setBuddy(FSlider);
  bottom->addWidget(sliderLabel);
  bottom->addWidget(FSlider, 1);
  bottom->addWidget(FTermLabel);
  // The play controls and the log scale on a row of their own: beside the slider they would
  // squeeze it to nothing at the window's start size.
  auto* tools = new QHBoxLayout;
  tools->setContentsMargins(6, 0, 6, 2);
  FPlay = new TPlayControls(this);
  tools->addWidget(FPlay);
  tools->addStretch();
  tools->addWidget(FLogScale);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addLayout(top);
  FStack = new QStackedWidget(this);
  FStack->setObjectName(QStringLiteral("ViewStack"));
  FStack->addWidget(FCanvas);
  layout->addWidget(FStack, 1);
  layout->addWidget(FReadout);
  layout->addLayout(bottom);
  layout->addLayout(tools);

  connect(FTabs, &QTabBar::currentChanged, this, [this](int index) {
    // A tab with a widget in its data belongs to AddPanel. A chart tab has no data, so the cast
    // gives null and the index is read as a chart kind.
    if (auto* panel = FTabs->tabData(index).value<QWidget*>()) {
      FStack->setCurrentWidget(panel);
      FLogScale->setVisible(false);
      FReset->setVisible(false);
      FReadout->clear();
      return;
    }
    SetKind(static_cast<TChartKind>(index));
  });
  connect(FLogScale, &QCheckBox::toggled, this, &TResultView::SetLogScale);
  connect(FReset, &QToolButton::clicked, this, &TResultView::ResetZoom);
  connect(FCanvas, &TChartCanvas::ResetRequested, this, &TResultView::ResetZoom);
  connect(FCanvas, &TChartCanvas::PointerMoved, this, &TResultView::ShowReadout);
  connect(FCanvas, &TChartCanvas::PointerLeft, FReadout, &QLabel::clear);
  connect(FCanvas, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (!FMenu->isEmpty()) FMenu->popup(FCanvas->mapToGlobal(at));
  });
  connect(FSlider, &QSlider::valueChanged, FSliderTimer, qOverload<>(&QTimer::start));
  // The slider is read when the timer fires and not when it moves: a drag through 10, 11 and 12
  // within one burst forms the sum for 12 alone.
  connect(FSliderTimer, &QTimer::timeout, this,
          [this] { GuardCommand(this, [this] { SetTerms(FSlider->value()); }); });
  connect(FPlay, &TPlayControls::TermsRequested, this,
          [this](int n) { GuardCommand(this, [this, n] { SetTerms(n); }); });
  // The term curve is filled as part of the series drawing, so that chart has to be drawn again;
  // if another view is shown, this waits until the series is selected.
  connect(FPlay, &TPlayControls::ShowTermToggled, this, [this] {
    FDrawn[Index(TChartKind::Series)] = false;
    Redraw();
  });
  // A zoom or a pan of the series view samples the visible range afresh; the events of one
  // drag come faster than a resampling, so only the last counts.
  FResampleTimer = new QTimer(this);
  FResampleTimer->setSingleShot(true);
  FResampleTimer->setInterval(0);
  connect(FResampleTimer, &QTimer::timeout, this,
          [this] { GuardCommand(this, [this] { Resample(); }); });
  QChart* series = Chart(TChartKind::Series);
  // The series chart must have its horizontal axis by now, since first() needs a list that is not
  // empty.
  connect(qobject_cast<QValueAxis*>(series->axes(Qt::Horizontal).first()),
          &QValueAxis::rangeChanged, FResampleTimer, qOverload<>(&QTimer::start));
  // A new plot width changes DisplayPointCount, so a resize asks for new samples just as a zoom
  // does.
  connect(series, &QChart::plotAreaChanged, FResampleTimer, qOverload<>(&QTimer::start));
}

TResultView::~TResultView() {
  // The worker posts its call to this object, so it has to be joined while the object is still
  // whole. A call already in the queue is discarded together with the object.
  StopConvergence();
  // The canvas owns the chart it shows; the other two are ours.
  for (QChart* chart : FCharts) {
    if (chart != FCanvas->chart()) delete chart;
  }
}

void TResultView::AddPanel(const QString& title, QWidget* panel) {
  FStack->addWidget(panel);
  const int index = FTabs->addTab(title);
  // The pointer in the tab data is what sends currentChanged to the panel branch. With the four
  // chart tabs in place, the first panel gets index 4, so the chart tabs keep 0 to 3.
  FTabs->setTabData(index, QVariant::fromValue(panel));
}

// Null means that the canvas is in front, whichever chart it holds.
QWidget* TResultView::CurrentPanel() const {
  return FStack->currentWidget() == FCanvas ? nullptr : FStack->currentWidget();
}

QChart* TResultView::Chart(TChartKind kind) const {
  return FCharts[Index(kind)];
}

int TResultView::Columns() const {
  // Enough columns for the widest screen, so the reduced curve looks the same as the full one.
  int columns = 2048;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The screen's size is in logical pixels: a width of 1920 at a ratio of 2 gives 3840 columns,
    // while 1366 at a ratio of 1 stays at 2048.
    columns = std::max(columns, int(screen->size().width() * screen->devicePixelRatio()));
  }
  return columns;
}

TChartCaption TResultView::Caption() const {
  if (!FResults) return {};
  return TChartCaption{FFormula, BasisName(FResults->Basis), FTerms,
                       static_cast<int>(FResults->Coefficients.size())};
}

// Takes over a finished run, which must not be null. The view starts at n = N with the sums and
// figures stored in the run, so no partial sum is formed here. State left from the run before is
// dropped ahead of the first Redraw, which would otherwise mix the two.
void TResultView::ShowResults(std::shared_ptr<const TRunResults> results, const QString& formula) {
  FResults = std::move(results);
  FFormula = formula;
  const int total = static_cast<int>(FResults->Coefficients.size());
  FTerms = total;
  FSums = FResults->Sums;
  FDeviation = FResults->Deviation;
  FCoefficientSum = FResults->CoefficientSum;
  std::fill(std::begin(FDrawn), std::end(FDrawn), false);
  FSeriesFitted = false;
  // Joins a pass still working on the old run before its curve is dropped. A call it has already
  // posted will find no job, or one with a newer serial.
  StopConvergence();
  FConvergence.reset();
  FGridWeights.clear();
  // The weights are made only if the sampler accepts the run; otherwise they stay empty, and
  // UpdateParseval leaves out the integral after its own test of Valid.
  if (FSampler->Reset(FResults, FFormula.toStdString()))
    FGridWeights = GridWeights(FResults->Grid, WeightKind(FResults->Basis));
  FPlay->SetTotal(FResults->Basis.Known ? total : 0);
  FPlay->SetCurrent(total);
  {
    // Without the block, the new range and value would start the slider's timer and ask for a sum
    // that is already here.
    const QSignalBlocker block(FSlider);
    // With no coefficients the range becomes 0 to 0 instead of running backwards from 1 to 0.
    FSlider->setRange(std::min(1, total), total);
    FSlider->setValue(total);
    // A tenth of the run for each page step: 25 for N = 250, and at least 1 for N = 5, where the
    // division gives 0.
    FSlider->setPageStep(std::max(1, total / 10));
  }
  FSlider->setEnabled(total > 1 && FResults->Basis.Known);
  // A disabled slider says why: results whose terms cannot be formed again (a file of an earlier
  // build, entries that no longer check) keep only the sum they were saved with.
  FSlider->setToolTip(FResults->Basis.Known ? SliderTip()
                                            : tr("Частичные суммы этих результатов нельзя "
                                                 "пересчитать: в файле нет всего, что нужно для "
                                                 "их членов. Нажмите F9, чтобы выполнить расчёт "
                                                 "заново"));
  FSlider->setAccessibleDescription(FSlider->toolTip());
  // Removes the greying of outdated results and sets the slider's enabled state once more, so the
  // condition in SetStale has to agree with the one above.
  SetStale(false);
  Redraw();
  for (TChartKind kind :
       {TChartKind::Series, TChartKind::Spectrum, TChartKind::Error, TChartKind::Convergence}) {
    // A new run starts from its own full range, also in the views not shown.
    if (kind != FKind) Chart(kind)->zoomReset();
  }
  emit FiguresChanged(FDeviation, FCoefficientSum, FTerms, total);
  UpdateParseval();
}

// Moves the view to the partial sum of n terms; both the slider's timer and the play controls end
// up here. A value out of range is clamped to 1 … N, or to 0 if there are no coefficients. The
// grid sums, both figures, the sampler and the play controls are all brought to the same n before
// anything is drawn or announced.
void TResultView::SetTerms(int n) {
  if (!FResults) return;
  const int total = static_cast<int>(FResults->Coefficients.size());
  n = std::clamp(n, std::min(1, total), total);
  if (FSlider->value() != n) {
    // The slider follows an n that came from elsewhere; unblocked, it would start its timer and
    // request the same n again.
    const QSignalBlocker block(FSlider);
    FSlider->setValue(n);
  }
  // Tested only after the slider is in step, since the slider can differ from n even when n is the
  // one already shown.
  if (n == FTerms) return;
  // The grid is shared among the workers as in a run; the result is the same for any number.
  const TWorkerPool pool;
  const TSeriesTerms* terms = FSampler->SeriesTerms();
  // Going from 10 to 11 terms adds one term to the sums at hand; from 10 to 9 or to 12 the whole
  // sum is formed again. FSums must still belong to FTerms at this point, which is why FTerms is
  // changed only afterwards.
  if (n == FTerms + 1 && terms && FSums.size() == FResults->Grid.size()) {
    StepGridSums(*FResults, *terms, static_cast<std::size_t>(n), FSums, pool);  // a play's frame
  } else {
    FSums.resize(FResults->Grid.size());
    PartialSums(*FResults, static_cast<std::size_t>(n), FSums, pool);
  }
  FTerms = n;
  FDeviation = DeviationFigure(FResults->FValues, FSums);
  FCoefficientSum = CoefficientFigure(FResults->Coefficients, static_cast<std::size_t>(n));
  // Has to come before Redraw, because DrawSeries takes its curves from the sampler and not from
  // FSums when the sampler is valid.
  FSampler->SetTerms(static_cast<std::size_t>(n));
  FPlay->SetCurrent(n);
  // The spectrum does not depend on n, and the convergence curves cover every n, so those two
  // charts stay as drawn.
  FDrawn[Index(TChartKind::Series)] = FDrawn[Index(TChartKind::Error)] = false;
  // Only the mark of the current n moves. While a pass is still running there is nothing to mark,
  // and FTerms is handed over when the chart is filled.
  if (FConvergence) MarkConvergenceTerm(Chart(TChartKind::Convergence), *FConvergence, n);
  Redraw();
  emit FiguresChanged(FDeviation, FCoefficientSum, FTerms, total);
  UpdateParseval();
}

void TResultView::SetKind(TChartKind kind) {
  if (FTabs->currentIndex() != Index(kind)) {
    // The handler of the tab bar calls SetKind, so a direct call moves the tab silently to avoid
    // running twice.
    const QSignalBlocker block(FTabs);
    FTabs->setCurrentIndex(Index(kind));
  }
  FKind = kind;
  FStack->setCurrentWidget(FCanvas);
  FReset->setVisible(true);
  FLogScale->setVisible(kind == TChartKind::Error);
  // The canvas owns just the chart it shows: the swap hands the old one back to this class, and
  // the destructor relies on that when it deletes the charts not shown.
  if (FCanvas->chart() != Chart(kind)) FCanvas->setChart(Chart(kind));
  FReadout->clear();
  Redraw();
}

void TResultView::SetLogScale(bool log) {
  if (FLogScale->isChecked() != log) {
    // The box's toggled signal is connected to this same method, so a call from code sets the tick
    // without it.
    const QSignalBlocker block(FLogScale);
    FLogScale->setChecked(log);
  }
  SetErrorLogScale(Chart(TChartKind::Error), log);
  // Redraw fills the current view only; if that is another one, the cleared flag makes the error
  // chart refill when it is selected.
  FDrawn[Index(TChartKind::Error)] = false;
  Redraw();
}

void TResultView::ResetZoom() {
  ResetChartZoom(FCanvas->chart());
}

void TResultView::SetStale(bool stale) {
  FStale = stale;
  // Greyed titles and curves say that the chart belongs to other inputs than those on screen.
  for (QChart* chart : FCharts) {
    chart->setTitleBrush(stale ? QBrush(Qt::gray) : QBrush(ChartTitleColour(chart)));
    chart->setOpacity(stale ? 0.45 : 1.0);
  }
  // FResults is tested before its use, so the state can be set before the first run as well.
  FSlider->setEnabled(!stale && FResults && FResults->Coefficients.size() > 1 &&
                      FResults->Basis.Known);
  // The label then stays empty, because ShowReadout ignores the pointer while FStale is set.
  if (stale) FReadout->clear();
  FCanvas->setAccessibleDescription(ChartDescription());
}

void TResultView::ApplyPalette() {
  for (QChart* chart : FCharts) ApplyChartColours(chart);
}

int TResultView::ViewCount() const {
  return FTabs->count();
}

void TResultView::ShowView(int index) {
  // Goes through the tab bar so that its handler chooses between chart and panel. An index out of
  // range changes nothing.
  if (index >= 0 && index < FTabs->count()) FTabs->setCurrentIndex(index);
}

QString TResultView::ChartDescription() const {
  if (!FResults) return tr("График пуст: расчёт ещё не выполнен");
  const int total = static_cast<int>(FResults->Coefficients.size());
  QString text;
  switch (FKind) {
    case TChartKind::Series:
      text = tr("Кривые f(x) = %1 и её частичной суммы S(x), %2, n = %3 из N = %4")
                 .arg(FFormula, BasisName(FResults->Basis))
                 .arg(FTerms)
                 .arg(total);
      break;
    case TChartKind::Spectrum:
      text = tr("Точки log₁₀|c_k| коэффициентов k = 0 … %1, %2")
                 .arg(total - 1)
                 .arg(BasisName(FResults->Basis));
      break;
    case TChartKind::Error:
      text =
          tr("Кривая погрешности |S(x) − f(x)| на сетке, n = %1 из N = %2").arg(FTerms).arg(total);
      break;
    case TChartKind::Convergence:
      text = tr("Кривые погрешности частичных сумм по числу членов n = 1 … N = %1").arg(total);
      break;
  }
  text += tr(". Погрешность по норме Чебышева %1, по норме Гёльдера %2")
              .arg(ShownNumber(FDeviation), ShownNumber(FCoefficientSum));
  if (FStale) text += tr(" (не соответствует введённым данным)");
  return text;
}

void TResultView::Redraw() {
  // Comes before the early return: the description also names n and the stale state, which can
  // change while the chart itself needs no drawing.
  FCanvas->setAccessibleDescription(ChartDescription());
  const int k = Index(FKind);
  if (!FResults || FDrawn[k]) return;
  QChart* chart = Chart(FKind);
  const TRunResults& r = *FResults;
  switch (FKind) {
    case TChartKind::Series:
      DrawSeries(chart);
      break;
    case TChartKind::Spectrum:
      FillSpectrumChart(chart, r.Coefficients, ResultsSpectrumFloor(r));
      break;
    case TChartKind::Error:
      FillErrorChart(chart, r.Grid, r.FValues, FSums, Columns());
      break;
    case TChartKind::Convergence:
      DrawConvergence(chart);
      break;
  }
  CaptionChart(chart, FKind, Caption());
  // Also set when a convergence pass has merely been started; FinishConvergence clears it again to
  // let the finished curve be drawn. If the drawing throws, this line is not reached, and the next
  // Redraw tries again.
  FDrawn[k] = true;
  const int total = static_cast<int>(r.Coefficients.size());
  FTermLabel->setText(FTerms < total ? tr("n = %1 из %2").arg(FTerms).arg(total)
                                     : QStringLiteral("n = N = %1").arg(total));
}

QString TResultView::Readout(QPointF value) const {
  if (!FResults || FResults->Grid.empty()) return {};
  const TRunResults& r = *FResults;
  const QString gap = QStringLiteral("    ");
  if (FKind == TChartKind::Spectrum) {
    if (r.Coefficients.empty()) return {};
    // An empty list had to leave above, because last would be −1 and clamp needs its bounds in
    // order. With ten coefficients, x = 3.6 gives k = 4 and x = 12.3 gives k = 9.
    const long last = static_cast<long>(r.Coefficients.size()) - 1;
    const std::size_t k = static_cast<std::size_t>(std::clamp(std::lround(value.x()), 0L, last));
    QString text = QStringLiteral("k = %1").arg(k) + gap + QStringLiteral("c<sub>k</sub> = ") +
                   ShownNumber(static_cast<double>(r.Coefficients[k]));
    if (k < r.Eigenvalues.size())
      text += gap + QStringLiteral("λ<sub>k</sub> = ") + ShownNumber(r.Eigenvalues[k]);
    return text;
  }
  if (FKind == TChartKind::Convergence) {
    if (!FConvergence || FConvergence->Curve.MaxError.empty()) return {};
    const long last = static_cast<long>(FConvergence->Curve.MaxError.size());
    // The curves start at one term, so n runs from 1 and the entry for n lies at n − 1.
    const long n = std::clamp(std::lround(value.x()), 1L, last);
    return QStringLiteral("n = %1").arg(n) + gap + QStringLiteral("max|S<sub>n</sub> − f| = ") +
           ShownNumber(FConvergence->Curve.MaxError[n - 1]) + gap +
           QStringLiteral("‖S<sub>n</sub> − f‖ = ") +
           ShownNumber(FConvergence->Curve.L2Error[n - 1]);
  }
  // The values are those of the run's grid and not of the sampled display curve, so under a deep
  // zoom the readout jumps from one grid point to the next.
  const std::size_t j = NearestPoint(r.Grid, value.x());
  const QString x = QStringLiteral("x = ") + ShownNumber(r.Grid[j]);
  if (FKind == TChartKind::Error) {
    return x + gap + QStringLiteral("|S − f| = ") + ShownNumber(std::fabs(FSums[j] - r.FValues[j]));
  }
  return x + gap + QStringLiteral("f(x) = ") + ShownNumber(r.FValues[j]) + gap +
         QStringLiteral("S(x) = ") + ShownNumber(FSums[j]);
}

void TResultView::ShowReadout(QPointF value) {
  if (!FStale) FReadout->setText(Readout(value));
}

// Builds a tab-separated table of the current view's data, with a header line. It covers the whole
// run whatever the zoom, and takes the grid values where the chart may show resampled ones.
QString TResultView::DataText() const {
  if (!FResults) return {};
  const TRunResults& r = *FResults;
  QString text;
  const QChar tab(u'\t'), line(u'\n');
  if (FKind == TChartKind::Spectrum) {
    const bool roots = !r.Roots.empty();
    text += roots ? QStringLiteral("k\tc_k\troot\teigenvalue\n") : QStringLiteral("k\tc_k\n");
    for (std::size_t k = 0; k < r.Coefficients.size(); ++k) {
      text += QString::number(k) + tab + CopiedNumber(static_cast<double>(r.Coefficients[k]));
      // A row beyond the end of either list keeps just its two first cells, even when the header
      // names four.
      if (roots && k < r.Roots.size() && k < r.Eigenvalues.size())
        text += tab + CopiedNumber(r.Roots[k]) + tab + CopiedNumber(r.Eigenvalues[k]);
      text += line;
    }
    return text;
  }
  if (FKind == TChartKind::Convergence) {
    // No table exists until the pass has finished, so the text is empty while the view is busy.
    if (!FConvergence) return {};
    text += QStringLiteral("n\tmax|S-f|\tL2\n");
    for (std::size_t i = 0; i < FConvergence->Curve.MaxError.size(); ++i)
      text += QString::number(i + 1) + tab + CopiedNumber(FConvergence->Curve.MaxError[i]) + tab +
              CopiedNumber(FConvergence->Curve.L2Error[i]) + line;
    return text;
  }
  const bool error = FKind == TChartKind::Error;
  text += error ? QStringLiteral("x\t|S-f|\n") : QStringLiteral("x\tf\tS\n");
  for (std::size_t j = 0; j < r.Grid.size(); ++j) {
    text += CopiedNumber(r.Grid[j]) + tab;
    text += error ? CopiedNumber(std::fabs(FSums[j] - r.FValues[j]))
                  : CopiedNumber(r.FValues[j]) + tab + CopiedNumber(FSums[j]);
    text += line;
  }
  return text;
}

std::size_t TResultView::DisplayPointCount() const {
  // Two points a device pixel of the plot area; a plot not laid out yet counts as 1600 wide.
  const double width = Chart(TChartKind::Series)->plotArea().width();
  const double pixels = (width > 10 ? width : 1600) * devicePixelRatioF();
  // The extra point closes the last interval: a plot 800 wide at a ratio of 1.5 has 1200 pixels,
  // hence 2400 intervals and 2401 points.
  return static_cast<std::size_t>(std::ceil(2 * pixels)) + 1;
}

void TResultView::BuildSeriesExtras() {
  QChart* chart = Chart(TChartKind::Series);
  // The term goes under S: S is taken out and added again after it, so it is drawn on top.
  QLineSeries* s = ApproximationSeries(chart);
  // Removal detaches S from its axes and releases it from the chart. addSeries takes it back
  // below, and the loop has to attach its axes anew.
  chart->removeSeries(s);
  FTermSeries = new QLineSeries(chart);
  FTermSeries->setObjectName(QStringLiteral("TermSeries"));
  QPen pen(QColor(120, 80, 200));
  pen.setWidthF(1.2);
  FTermSeries->setPen(pen);
  chart->addSeries(FTermSeries);
  chart->addSeries(s);
  for (QAbstractAxis* axis : chart->axes()) {
    FTermSeries->attachAxis(axis);
    s->attachAxis(axis);
  }
  FTermSeries->setVisible(false);
  FGibbs = new TGibbsMarks(chart);
}

// Draws f and S from the sampler's curve where there is one, then adds the Gibbs marks and, if
// asked for, the last term. It relies on FResults being set, which Redraw and Resample check
// before calling.
void TResultView::DrawSeries(QChart* chart) {
  const TRunResults& r = *FResults;
  // Without a sampler the run's own grid values are drawn. The marks and the term are taken away,
  // as they would otherwise remain from an earlier run.
  if (!FSampler->Valid()) {
    FillResultChart(chart, r.Grid, r.FValues, FSums, Columns());
    FGibbs->Clear();
    FTermSeries->setVisible(false);
    return;
  }
  // The first drawing of a run samples the whole interval and fills the chart. Later ones, after a
  // change of n or a zoom, take the curve the sampler already holds and replace the points alone.
  if (!FSeriesFitted) {
    FSampler->Resample(FSampler->Left(), FSampler->Right(), DisplayPointCount());
    const TDisplayCurve& curve = FSampler->Curve();
    FillResultChart(chart, curve.X, curve.F, curve.S, 0);
    FSeriesFitted = true;
  } else {
    const TDisplayCurve& curve = FSampler->Curve();
    ReplaceResultCurves(chart, curve.X, curve.F, curve.S);
  }
  const TDisplayCurve& curve = FSampler->Curve();
  const TSeriesTerms& terms = *FSampler->SeriesTerms();
  // An end's forced zero counts only where the curve reaches that end (not at a zoom's edge).
  TForcedZeros zeros = ForcedZeros(terms);
  zeros.Left = zeros.Left && !curve.X.empty() && curve.X.front() == terms.Interval().A;
  zeros.Right = zeros.Right && !curve.X.empty() && curve.X.back() == terms.Interval().B;
  std::vector<TGibbsMark> marks = MeasureGibbs(curve.X, curve.F, curve.S, zeros);
  // The spacing is divided by the number of intervals, so two points are needed: 101 points from 0
  // to 10 give a step of 0.1. The callback lets the refinement ask for values between the points
  // drawn.
  if (!marks.empty() && curve.X.size() >= 2)
    RefineGibbsPeaks(marks, (curve.X.back() - curve.X.front()) / double(curve.X.size() - 1),
                     curve.X.front(), curve.X.back(),
                     [this](std::span<const double> x, std::span<double> s, std::span<double> f) {
                       FSampler->CurvesAt(x, s, f);
                     });
  FGibbs->Show(marks);
  // With no coefficients FTerms is 0, and the index FTerms − 1 below would wrap round to a huge
  // number.
  const bool term = FPlay->ShowTerm() && FTerms >= 1;
  FTermSeries->setVisible(term);
  if (term) {
    // A sum of n terms uses k = 0 … n − 1, so the term added last has k = n − 1: for n = 5 it is k
    // = 4.
    const std::vector<double> values = FSampler->TermCurve(static_cast<std::size_t>(FTerms - 1));
    FTermSeries->replace(ReducedCurve(curve.X, values, 0));
    FTermSeries->setName(RichText(tr("член c_k·φ_k(x), k = %1").arg(FTerms - 1)));
  }
}

void TResultView::Resample() {
  // Before the first fit the axis still has a range that does not belong to this run, so sampling
  // it would be of no use.
  if (!FResults || !FSampler->Valid() || !FSeriesFitted) return;
  const auto* axis =
      qobject_cast<QValueAxis*>(Chart(TChartKind::Series)->axes(Qt::Horizontal).first());
  if (!axis) return;
  // If the sampler reports false, the curve already on the chart is kept.
  if (!FSampler->Resample(axis->min(), axis->max(), DisplayPointCount())) return;
  if (FKind == TChartKind::Series) {
    DrawSeries(Chart(TChartKind::Series));
  } else {
    // The axis can change while another view is shown, as when ShowResults resets the zoom; the
    // new samples then wait in the sampler until the series is selected.
    FDrawn[Index(TChartKind::Series)] = false;
  }
}

// Handles three states: a finished pass is drawn, a running one is left alone, and otherwise a
// pass is started, at once or on a thread according to its size.
void TResultView::DrawConvergence(QChart* chart) {
  if (FConvergence) return FillConvergenceChart(chart, *FConvergence, FTerms);
  if (FConvergenceJob) return;  // the busy sign is up until the pass posts its outcome
  const std::size_t work = FResults->Coefficients.size() * FResults->Grid.size();
  // With 1001 grid points, 99 coefficients make 99099 term-points and run here, while 100 make
  // 100100 and go to a thread.
  if (work <= kInlineConvergenceWork) {
    try {
      SetConvergence(AnalyseConvergence(*FResults, TWorkerPool()));
    } catch (const std::invalid_argument&) {
      // The empty outcome still leaves an object in FConvergence, so the fill below has something
      // to show and the pass is not tried again.
      SetConvergence(std::nullopt);
    }
    return FillConvergenceChart(chart, *FConvergence, FTerms);
  }
  // A large run's pass takes longer than a frame: the window stays live meanwhile.
  auto job = std::make_unique<TConvergenceJob>();
  job->Results = FResults;
  job->Serial = ++FConvergenceSerial;
  // The plain pointer is taken before the job moves into its member. It stays valid for the
  // worker, since the job's destruction joins the thread before the other fields go.
  TConvergenceJob* const state = job.get();
  FConvergenceJob = std::move(job);
  ShowConvergenceBusy(chart, tr("вычисляется сходимость…"));
  FCanvas->setCursor(Qt::BusyCursor);
  state->Thread = std::jthread([this, state] {
    try {
      state->Outcome = AnalyseConvergence(*state->Results, TWorkerPool(0, &state->Control));
    } catch (...) {
      state->Error = std::current_exception();
    }
    // The call carries a copied number instead of a pointer, because the job may be gone when it
    // is delivered. The queued connection runs it on the thread of this widget, where charts may
    // be touched.
    const unsigned serial = state->Serial;
    QMetaObject::invokeMethod(
        this, [this, serial] { FinishConvergence(serial); }, Qt::QueuedConnection);
  });
}

void TResultView::FinishConvergence(unsigned serial) {
  // If pass 3 was dropped and pass 4 is running, the late call of pass 3 carries 3 and leaves the
  // job of pass 4 untouched.
  if (!FConvergenceJob || FConvergenceJob->Serial != serial) return;  // abandoned for a new run
  // Empties the member first, so that a later drawing can start a new pass if this one brought a
  // fault.
  const std::unique_ptr<TConvergenceJob> job = std::move(FConvergenceJob);
  // Posting the call is the worker's last act, so the wait is short; after it, Outcome and Error
  // can be read.
  job->Thread.join();
  FCanvas->unsetCursor();
  GuardCommand(this, [&] {
    if (job->Error) {
      try {
        // An invalid_argument counts as results that cannot be summed. Other exceptions leave the
        // lambda for GuardCommand, skip SetConvergence and so leave FConvergence null, which is
        // tested below.
        std::rethrow_exception(job->Error);
      } catch (const std::invalid_argument&) {
        job->Outcome.reset();
      }
    }
    SetConvergence(std::move(job->Outcome));
    // Redraw marked the chart as drawn when the pass began, and without this it would return early
    // and leave the busy sign up.
    FDrawn[Index(TChartKind::Convergence)] = false;
    if (FKind == TChartKind::Convergence) Redraw();
  });
  if (!FConvergence) {
    // A fault was reported: the view no longer says busy, and showing it again tries again.
    ShowConvergenceBusy(Chart(TChartKind::Convergence), QString());
    FDrawn[Index(TChartKind::Convergence)] = false;
  }
}

void TResultView::StopConvergence() {
  if (!FConvergenceJob) return;
  // The pass stops at its next block; its posted outcome then finds no job and is dropped.
  FConvergenceJob->Control.RequestStop();
  // Destroying the job waits for its thread. The stop has to be requested first through Control,
  // since the worker does not look at the stop token of the jthread and the wait would last for
  // the whole pass.
  FConvergenceJob.reset();
  FCanvas->unsetCursor();
}

// Takes a finished pass; nullopt for results that cannot be summed again.
void TResultView::SetConvergence(std::optional<TConvergence> convergence) {
  // Never left null, not even for nullopt: DrawConvergence takes a set pointer as a finished pass
  // and dereferences it right after this call.
  FConvergence =
      std::make_unique<TConvergence>(convergence ? std::move(*convergence) : TConvergence{});
  if (!convergence) {
    // Results whose basis is unknown cannot be summed again: an empty view says so.
    FConvergence->Diagnosis =
        tr("базис этих результатов неизвестен: сходимость не вычислить").toStdString();
    return;
  }
  // The diagnosis in the interface's language, its numbers with the regional separator.
  FConvergence->Diagnosis = DiagnosisText(
      FConvergence->Coefficients, FConvergence->RawCoefficients, FConvergence->LastNonzero,
      static_cast<long>(FResults->Coefficients.size()), FResults->Basis, WindowDiagnosisLanguage());
}

void TResultView::UpdateParseval() {
  // NaN stands for a figure that cannot be given, so nothing is carried over from an earlier run
  // or n.
  FShare = std::numeric_limits<double>::quiet_NaN();
  FL2Error = std::numeric_limits<double>::quiet_NaN();
  if (FResults && FSampler->Valid()) {
    const auto norm = FSampler->NormSquared();
    // A missing or zero norm leaves the share at NaN instead of dividing by it.
    if (norm && *norm > 0)
      FShare = CarriedNormSquared(*FSampler->SeriesTerms(), FResults->Coefficients,
                                  static_cast<std::size_t>(FTerms)) /
               *norm;
    // Approximates the L2 norm of S − f by a weighted sum over the grid. Weights 0.5, 1, 0.5 with
    // differences 0.1, 0.2, 0.1 give 0.005 + 0.04 + 0.005 = 0.05, whose root is about 0.224.
    Extended square = 0;
    for (std::size_t j = 0; j < FSums.size() && j < FGridWeights.size(); ++j) {
      // The conversion comes before the subtraction, so the difference of two close values is
      // formed in Extended.
      const Extended d = Extended(FSums[j]) - FResults->FValues[j];
      square += FGridWeights[j] * d * d;
    }
    FL2Error = static_cast<double>(std::sqrt(square));
  }
  // Sent in any case, also with both figures NaN, so that a receiver learns when the earlier
  // values no longer hold.
  emit ParsevalChanged(FShare, FL2Error);
}

}  // namespace orvelta
