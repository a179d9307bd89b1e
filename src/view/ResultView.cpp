#include "view/ResultView.h"

#include <QChart>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <thread>

#include "experiment/Experiment.h"
#include "experiment/PartialSums.h"
#include "experiment/WorkerPool.h"
#include "view/ChartCanvas.h"
#include "view/ErrorReport.h"
#include "view/NumberText.h"

namespace orvelta {

namespace {

int Index(TChartKind kind) {
  return static_cast<int>(kind);
}

// The grid index nearest to x (the grid is increasing).
std::size_t NearestPoint(std::span<const double> grid, double x) {
  const auto after = std::lower_bound(grid.begin(), grid.end(), x);
  if (after == grid.begin()) return 0;
  if (after == grid.end()) return grid.size() - 1;
  const auto before = after - 1;
  return static_cast<std::size_t>((x - *before <= *after - x ? before : after) - grid.begin());
}

}  // namespace

TResultView::TResultView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ResultView"));
  FCharts[Index(TChartKind::Series)] = CreateResultChart();
  FCharts[Index(TChartKind::Spectrum)] = CreateSpectrumChart();
  FCharts[Index(TChartKind::Error)] = CreateErrorChart();
  for (QChart* chart : FCharts) SetChartLocale(chart, QLocale());

  FTabs = new QTabBar(this);
  FTabs->setObjectName(QStringLiteral("ViewTabs"));
  // Short captions, so that the switch fits beside the chart at the window's start size; the
  // tooltips say more.
  FTabs->addTab(tr("Ряд: f и S"));
  FTabs->addTab(tr("Спектр"));
  FTabs->addTab(tr("Погрешность"));
  FTabs->setTabToolTip(0, tr("f и частичная сумма S на сетке (Ctrl+1)"));
  FTabs->setTabToolTip(1, tr("Спектр коэффициентов: log₁₀|c<sub>k</sub>| по k (Ctrl+2)"));
  FTabs->setTabToolTip(2, tr("Погрешность |S − f| на сетке (Ctrl+3)"));
  FTabs->setElideMode(Qt::ElideNone);
  FTabs->setDrawBase(false);
  FTabs->setToolTip(tr("Виды одного расчёта; переключение ничего не пересчитывает"));
  FTabs->setFocusPolicy(Qt::StrongFocus);
  FTabs->setAccessibleName(tr("Вид результатов"));
  FTabs->setAccessibleDescription(FTabs->toolTip());
  FLogScale = new QCheckBox(tr("логарифмическая шкала"), this);
  FLogScale->setObjectName(QStringLiteral("LogScaleBox"));
  FLogScale->setAccessibleDescription(tr("Погрешность |S − f| на логарифмической шкале"));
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
  FSlider->setRange(1, 1);
  FSlider->setEnabled(false);
  FSlider->setAccessibleName(tr("Число членов частичной суммы n"));
  FSlider->setToolTip(
      tr("Число членов частичной суммы n = 1 … N последнего расчёта: S, погрешность и обе "
         "оценки пересчитываются из уже найденных коэффициентов"));
  FSlider->setAccessibleDescription(FSlider->toolTip());
  FTermLabel = new QLabel(QStringLiteral("n = —"), this);
  FTermLabel->setObjectName(QStringLiteral("TermLabel"));
  FTermLabel->setMinimumWidth(
      FTermLabel->fontMetrics().horizontalAdvance(tr("n = 10000 из 10000")));
  // Slider events arrive faster than a large sum is formed; the timer keeps only the last.
  FSliderTimer = new QTimer(this);
  FSliderTimer->setSingleShot(true);
  FSliderTimer->setInterval(0);

  auto* top = new QHBoxLayout;
  top->setContentsMargins(4, 2, 4, 0);
  top->addWidget(FTabs);
  top->addStretch();
  top->addWidget(FReset);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(6, 0, 6, 2);
  auto* sliderLabel = new QLabel(tr("Членов ряда:"), this);
  sliderLabel->setBuddy(FSlider);
  bottom->addWidget(sliderLabel);
  bottom->addWidget(FSlider, 1);
  bottom->addWidget(FTermLabel);
  bottom->addWidget(FLogScale);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addLayout(top);
  layout->addWidget(FCanvas, 1);
  layout->addWidget(FReadout);
  layout->addLayout(bottom);

  connect(FTabs, &QTabBar::currentChanged, this,
          [this](int index) { SetKind(static_cast<TChartKind>(index)); });
  connect(FLogScale, &QCheckBox::toggled, this, &TResultView::SetLogScale);
  connect(FReset, &QToolButton::clicked, this, &TResultView::ResetZoom);
  connect(FCanvas, &TChartCanvas::ResetRequested, this, &TResultView::ResetZoom);
  connect(FCanvas, &TChartCanvas::PointerMoved, this, &TResultView::ShowReadout);
  connect(FCanvas, &TChartCanvas::PointerLeft, FReadout, &QLabel::clear);
  connect(FCanvas, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (!FMenu->isEmpty()) FMenu->popup(FCanvas->mapToGlobal(at));
  });
  connect(FSlider, &QSlider::valueChanged, FSliderTimer, qOverload<>(&QTimer::start));
  connect(FSliderTimer, &QTimer::timeout, this,
          [this] { GuardCommand(this, [this] { SetTerms(FSlider->value()); }); });
}

TResultView::~TResultView() {
  // The canvas owns the chart it shows; the other two are ours.
  for (QChart* chart : FCharts) {
    if (chart != FCanvas->chart()) delete chart;
  }
}

QChart* TResultView::Chart(TChartKind kind) const {
  return FCharts[Index(kind)];
}

int TResultView::Columns() const {
  // Enough columns for the widest screen, so the reduced curve looks the same as the full one.
  int columns = 2048;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    columns = std::max(columns, int(screen->size().width() * screen->devicePixelRatio()));
  }
  return columns;
}

TChartCaption TResultView::Caption() const {
  if (!FResults) return {};
  return TChartCaption{FFormula, BasisName(FResults->Basis), FTerms,
                       static_cast<int>(FResults->Coefficients.size())};
}

void TResultView::ShowResults(std::shared_ptr<const TRunResults> results, const QString& formula) {
  FResults = std::move(results);
  FFormula = formula;
  const int total = static_cast<int>(FResults->Coefficients.size());
  FTerms = total;
  FSums = FResults->Sums;
  FDeviation = FResults->Deviation;
  FCoefficientSum = FResults->CoefficientSum;
  std::fill(std::begin(FDrawn), std::end(FDrawn), false);
  {
    const QSignalBlocker block(FSlider);
    FSlider->setRange(std::min(1, total), total);
    FSlider->setValue(total);
    FSlider->setPageStep(std::max(1, total / 10));
  }
  FSlider->setEnabled(total > 1 && FResults->Basis.Known);
  SetStale(false);
  Redraw();
  for (TChartKind kind : {TChartKind::Series, TChartKind::Spectrum, TChartKind::Error}) {
    // A new run starts from its own full range, also in the views not shown.
    if (kind != FKind) Chart(kind)->zoomReset();
  }
  emit FiguresChanged(FDeviation, FCoefficientSum, FTerms, total);
}

void TResultView::SetTerms(int n) {
  if (!FResults) return;
  const int total = static_cast<int>(FResults->Coefficients.size());
  n = std::clamp(n, std::min(1, total), total);
  if (FSlider->value() != n) {
    const QSignalBlocker block(FSlider);
    FSlider->setValue(n);
  }
  if (n == FTerms) return;
  FSums.resize(FResults->Grid.size());
  // The grid is shared among the workers as in a run; the result is the same for any number.
  const TWorkerPool pool;
  PartialSums(*FResults, static_cast<std::size_t>(n), FSums, pool);
  FTerms = n;
  FDeviation = DeviationFigure(FResults->FValues, FSums);
  FCoefficientSum = CoefficientFigure(FResults->Coefficients, static_cast<std::size_t>(n));
  FDrawn[Index(TChartKind::Series)] = FDrawn[Index(TChartKind::Error)] = false;
  Redraw();
  emit FiguresChanged(FDeviation, FCoefficientSum, FTerms, total);
}

void TResultView::SetKind(TChartKind kind) {
  if (FTabs->currentIndex() != Index(kind)) {
    const QSignalBlocker block(FTabs);
    FTabs->setCurrentIndex(Index(kind));
  }
  FKind = kind;
  FLogScale->setVisible(kind == TChartKind::Error);
  if (FCanvas->chart() != Chart(kind)) FCanvas->setChart(Chart(kind));
  FReadout->clear();
  Redraw();
}

void TResultView::SetLogScale(bool log) {
  if (FLogScale->isChecked() != log) {
    const QSignalBlocker block(FLogScale);
    FLogScale->setChecked(log);
  }
  SetErrorLogScale(Chart(TChartKind::Error), log);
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
  FSlider->setEnabled(!stale && FResults && FResults->Coefficients.size() > 1 &&
                      FResults->Basis.Known);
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
  }
  text += tr(". Погрешность по норме Чебышева %1, по норме Гёльдера %2")
              .arg(ShownNumber(FDeviation), ShownNumber(FCoefficientSum));
  if (FStale) text += tr(" (не соответствует введённым данным)");
  return text;
}

void TResultView::Redraw() {
  FCanvas->setAccessibleDescription(ChartDescription());
  const int k = Index(FKind);
  if (!FResults || FDrawn[k]) return;
  QChart* chart = Chart(FKind);
  const TRunResults& r = *FResults;
  switch (FKind) {
    case TChartKind::Series:
      FillResultChart(chart, r.Grid, r.FValues, FSums, Columns());
      break;
    case TChartKind::Spectrum:
      FillSpectrumChart(chart, r.Coefficients);
      break;
    case TChartKind::Error:
      FillErrorChart(chart, r.Grid, r.FValues, FSums, Columns());
      break;
  }
  CaptionChart(chart, FKind, Caption());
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
    const long last = static_cast<long>(r.Coefficients.size()) - 1;
    const std::size_t k = static_cast<std::size_t>(std::clamp(std::lround(value.x()), 0L, last));
    QString text = QStringLiteral("k = %1").arg(k) + gap + QStringLiteral("c<sub>k</sub> = ") +
                   ShownNumber(static_cast<double>(r.Coefficients[k]));
    if (k < r.Eigenvalues.size())
      text += gap + QStringLiteral("λ<sub>k</sub> = ") + ShownNumber(r.Eigenvalues[k]);
    return text;
  }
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
      if (roots && k < r.Roots.size() && k < r.Eigenvalues.size())
        text += tab + CopiedNumber(r.Roots[k]) + tab + CopiedNumber(r.Eigenvalues[k]);
      text += line;
    }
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

}  // namespace orvelta
