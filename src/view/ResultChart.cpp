#include "view/ResultChart.h"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QScreen>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/AtomicFile.h"
#include "experiment/CoefficientFloor.h"
#include "experiment/Convergence.h"
#include "experiment/Experiment.h"
#include "view/ConvergenceChart.h"
#include "view/CoreText.h"
#include "view/DisplaySampler.h"
#include "view/NumberText.h"
#include "view/SvgText.h"

namespace orvelta {

namespace {

constexpr const char* kTitle =
    QT_TRANSLATE_NOOP("orvelta::ResultChart", "График функции f(x) и её аппроксимации S(x)");
constexpr const char* kFunctionTitle =
    QT_TRANSLATE_NOOP("orvelta::ResultChart", "график функции f(x)");
constexpr const char* kSumTitle =
    QT_TRANSLATE_NOOP("orvelta::ResultChart", "график аппроксимации S(x)");
QString Tr(const char* text) {
  return QCoreApplication::translate("orvelta::ResultChart", text);
}
// Properties on an axis: the range the last fill chose, for the zoom reset.
constexpr const char* kHomeMin = "homeMin";
constexpr const char* kHomeMax = "homeMax";

QFont BoldTitleFont(QChart* chart) {
  QFont font = chart->titleFont();
  font.setBold(true);
  font.setPointSizeF(std::max(10.0, font.pointSizeF() * 1.1));
  return font;
}

TChartPalette gPalette = TChartPalette::Standard;
// Exported images are light whatever the window's theme: they go on paper and into documents.
bool gExporting = false;

// A dark window (a dark desktop theme) gets dark charts; without a window (exports) they are light.
bool DarkWindow() {
  if (gExporting) return false;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

// The colours of the curves: f, S, the spectrum's points and their border, the error. The
// standard set is the red f and green S of the classic chart; the other takes Okabe and Ito's
// colours, which stay apart under red–green blindness (vermillion, blue, bluish green, reddish
// purple), with sky blue for S where blue would sink into a dark background.
struct TCurveColours {
  QColor F, S, Points, PointBorder, Error;
};

TCurveColours CurveColours(const QChart* chart) {
  const bool dark = chart->theme() == QChart::ChartThemeDark;
  if (gPalette == TChartPalette::ColourBlind)
    return {QColor(0xD5, 0x5E, 0x00), dark ? QColor(0x56, 0xB4, 0xE9) : QColor(0x00, 0x72, 0xB2),
            QColor(0x00, 0x9E, 0x73), dark ? QColor(0x7F, 0xD8, 0xB8) : QColor(0x00, 0x60, 0x46),
            QColor(0xCC, 0x79, 0xA7)};
  if (dark)
    return {QColor(255, 90, 90), QColor(90, 220, 90), QColor(110, 170, 255), QColor(170, 205, 255),
            QColor(255, 150, 80)};
  return {QColor(Qt::red), QColor(0, 160, 0), QColor(0, 90, 200), QColor(0, 60, 140),
          QColor(170, 60, 0)};
}

void SetPenColour(QLineSeries* series, QColor colour) {
  if (!series) return;
  QPen pen = series->pen();
  pen.setColor(colour);
  series->setPen(pen);
}

QChart* NewChart(const char* name, const QString& title) {
  auto* chart = new QChart;
  chart->setObjectName(QString::fromUtf8(name));
  // Before any series: a theme sets the colours of everything it finds.
  if (DarkWindow()) chart->setTheme(QChart::ChartThemeDark);
  chart->setTitle(title);
  chart->setTitleFont(BoldTitleFont(chart));
  // Narrow margins: at the window's start size the legend and the ticks need the width.
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setMargins(QMargins(6, 4, 10, 4));
  chart->setBackgroundRoundness(0);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setVisible(true);
  chart->setLocalizeNumbers(true);
  return chart;
}

// A tick every 1, 2 or 5 times a power of ten, about six ticks over the span.
double NiceStep(double span) {
  if (!(span > 0) || !std::isfinite(span)) return 1.0;
  const double raw = span / 6;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double unit = raw / power;
  return (unit < 1.5 ? 1 : unit < 3.5 ? 2 : unit < 7.5 ? 5 : 10) * power;
}

// The nice step after this one: 1, 2, 5, 10, 20, … times a power of ten.
double CoarserStep(double step) {
  const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  const double unit = step / power;
  return (unit < 1.5 ? 2 : unit < 3.5 ? 5 : 10) * power;
}

// The length of the axis on screen; 0 until its chart is laid out.
double AxisLength(const QChart* chart, const QAbstractAxis* axis) {
  const QRectF area = chart->plotArea();
  return axis->orientation() == Qt::Vertical ? area.height() : area.width();
}

using TTicks = QList<std::pair<QString, double>>;

// Qt Charts gives each label the axis's length over the number of labels and one, less 4 px on
// either side, and writes a label that needs more as "…": too many ticks on a short axis read
// as a column of dots.
bool TicksFit(const QAbstractAxis* axis, const TTicks& ticks, double length) {
  if (!(length > 0)) return true;
  constexpr double kPadding = 4, kTextMargin = 1;
  const double room = length / static_cast<double>(ticks.size() + 1) - 2 * kPadding;
  const QFontMetricsF metrics(axis->labelsFont());
  for (const auto& tick : ticks) {
    const double need = axis->orientation() == Qt::Vertical ? metrics.height()
                                                            : metrics.horizontalAdvance(tick.first);
    if (need + kTextMargin > room) return false;
  }
  return true;
}

// Labels at the multiples k·step of a nice step, each value formed as k·step so that 0 is 0
// (Qt's own dynamic ticks add the step up from the range's start and reach 0 as −5.55E-17),
// written in the figures' format; renewed whenever the range or the plot's size changes. The
// step starts at about six ticks over the span and grows until the labels fit the axis.
void PlaceNiceTicks(const QChart* chart, QCategoryAxis* axis, double min, double max) {
  const double length = AxisLength(chart, axis);
  TTicks ticks;
  for (double step = NiceStep(max - min); std::isfinite(step) && step > 0;
       step = CoarserStep(step)) {
    ticks.clear();
    const double first = std::ceil(min / step - 1e-9), last = std::floor(max / step + 1e-9);
    if (!(last >= first) || last - first > 50) break;
    for (double k = first; k <= last; ++k) ticks.append({ShownNumber(k * step), k * step});
    if (ticks.size() <= 1 || TicksFit(axis, ticks, length)) break;
  }
  // The same ticks again leave the axis alone, so that a new plot size lays the chart out once.
  const QStringList shown = axis->categoriesLabels();
  bool same = shown.size() == ticks.size() && axis->startValue() == min;
  for (qsizetype i = 0; same && i < ticks.size(); ++i)
    same = shown[i] == ticks[i].first && axis->endValue(shown[i]) == ticks[i].second;
  if (same) return;
  for (const QString& label : shown) axis->remove(label);
  axis->setStartValue(min);
  for (const auto& [label, value] : ticks) axis->append(label, value);
}

QValueAxis* NewValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title) {
  auto* axis = new QCategoryAxis(chart);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setTitleText(title);
  chart->addAxis(axis, alignment);
  PlaceNiceTicks(chart, axis, axis->min(), axis->max());
  QObject::connect(axis, &QValueAxis::rangeChanged, axis,
                   [chart, axis](qreal min, qreal max) { PlaceNiceTicks(chart, axis, min, max); });
  QObject::connect(chart, &QChart::plotAreaChanged, axis,
                   [chart, axis] { PlaceNiceTicks(chart, axis, axis->min(), axis->max()); });
  return axis;
}

// A bottom and a left axis with their titles, shared by every series given.
void AttachAxes(QChart* chart, std::initializer_list<QAbstractSeries*> series, const QString& x,
                const QString& y) {
  QValueAxis* bottom = NewValueAxis(chart, Qt::AlignBottom, x);
  QValueAxis* left = NewValueAxis(chart, Qt::AlignLeft, y);
  for (QAbstractSeries* one : series) {
    one->attachAxis(bottom);
    one->attachAxis(left);
  }
}

QLineSeries* AddLine(QChart* chart, const char* name, const QString& title, QColor colour,
                     qreal width) {
  auto* series = new QLineSeries(chart);
  series->setObjectName(QString::fromUtf8(name));
  series->setName(title);
  series->setPointsVisible(false);
  QPen pen(colour);
  pen.setWidthF(width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  series->setPen(pen);
  chart->addSeries(series);
  return series;
}

QAbstractAxis* FirstAxis(const QChart* chart, Qt::Orientation orientation) {
  const auto axes = chart->axes(orientation);
  return axes.isEmpty() ? nullptr : axes.first();
}

void SetHomeRange(QAbstractAxis* axis, double min, double max) {
  if (!axis) return;
  axis->setRange(min, max);
  if (auto* value = qobject_cast<QValueAxis*>(axis)) {
    // Round ends on the tick step, so the ticks start and end at the frame.
    const double step = NiceStep(max - min);
    min = std::floor(min / step + 1e-9) * step;
    max = std::ceil(max / step - 1e-9) * step;
    value->setRange(min, max);
  }
  axis->setProperty(kHomeMin, min);
  axis->setProperty(kHomeMax, max);
}

// The y range of values with a margin of 5 %, and a unit span around a constant.
void FitY(QAbstractAxis* axis, double low, double high) {
  if (!(low <= high)) low = 0, high = 1;
  const double margin = (high > low ? high - low : std::max(1.0, std::abs(high))) * 0.05;
  SetHomeRange(axis, low - margin, high + margin);
}

void FitX(QAbstractAxis* axis, std::span<const double> x) {
  if (x.empty()) return;
  double low = *std::min_element(x.begin(), x.end());
  double high = *std::max_element(x.begin(), x.end());
  if (low == high) low -= 0.5, high += 0.5;
  axis->setRange(low, high);
  axis->setProperty(kHomeMin, low);
  axis->setProperty(kHomeMax, high);
}

}  // namespace

void SetChartPalette(TChartPalette palette) {
  gPalette = palette;
}

TChartPalette ChartPalette() {
  return gPalette;
}

void ApplyChartColours(QChart* chart) {
  const TCurveColours colours = CurveColours(chart);
  SetPenColour(FunctionSeries(chart), colours.F);
  SetPenColour(ApproximationSeries(chart), colours.S);
  SetPenColour(ErrorSeries(chart), colours.Error);
  if (QScatterSeries* points = SpectrumSeries(chart)) {
    points->setColor(colours.Points);
    points->setBorderColor(colours.PointBorder);
  }
}

QColor ChartTitleColour(const QChart* chart) {
  return chart->theme() == QChart::ChartThemeDark ? QColor(0xE0, 0xE0, 0xE4)
                                                  : QColor(0x40, 0x40, 0x44);
}

bool ChartKindFromName(const QString& name, TChartKind& kind) {
  if (name == QLatin1String("series"))
    kind = TChartKind::Series;
  else if (name == QLatin1String("spectrum"))
    kind = TChartKind::Spectrum;
  else if (name == QLatin1String("error"))
    kind = TChartKind::Error;
  else if (name == QLatin1String("convergence"))
    kind = TChartKind::Convergence;
  else
    return false;
  return true;
}

QString BasisName(const TSeriesBasis& basis) {
  return CoreText(BasisLegend(basis, [](double v) { return QLocale().toString(v).toStdString(); }));
}

QChart* CreateResultChart() {
  QChart* chart = NewChart("MainChart", Tr(kTitle));
  // f first and wide, S narrow on top: where they agree f shows as a red border around S.
  const TCurveColours colours = CurveColours(chart);
  QLineSeries* f = AddLine(chart, "Series1", Tr(kFunctionTitle), colours.F, 4.0);
  QLineSeries* s = AddLine(chart, "Series2", Tr(kSumTitle), colours.S, 1.5);
  AttachAxes(chart, {f, s}, QStringLiteral("x"), QStringLiteral("f, S"));
  return chart;
}

QLineSeries* FunctionSeries(QChart* chart) {
  return chart->findChild<QLineSeries*>(QStringLiteral("Series1"));
}

QLineSeries* ApproximationSeries(QChart* chart) {
  return chart->findChild<QLineSeries*>(QStringLiteral("Series2"));
}

QChart* CreateSpectrumChart() {
  QChart* chart = NewChart(
      "SpectrumChart", QCoreApplication::translate("orvelta::ResultChart", "Спектр коэффициентов"));
  auto* points = new QScatterSeries(chart);
  points->setObjectName(QStringLiteral("SpectrumSeries"));
  points->setName(QCoreApplication::translate(
      "orvelta::ResultChart",
      "log₁₀|c<sub>k</sub>|; нулевые и ниже уровня округления не показаны"));
  points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  points->setMarkerSize(6);
  points->setColor(CurveColours(chart).Points);
  points->setBorderColor(CurveColours(chart).PointBorder);
  chart->addSeries(points);
  AttachAxes(chart, {points}, QStringLiteral("k"), QStringLiteral("log₁₀|c<sub>k</sub>|"));
  return chart;
}

QScatterSeries* SpectrumSeries(QChart* chart) {
  return chart->findChild<QScatterSeries*>(QStringLiteral("SpectrumSeries"));
}

QChart* CreateErrorChart() {
  QChart* chart = NewChart("ErrorChart", QCoreApplication::translate("orvelta::ResultChart",
                                                                     "Погрешность |S(x) − f(x)|"));
  QLineSeries* e = AddLine(chart, "ErrorSeries", QStringLiteral("|S(x) − f(x)|"),
                           CurveColours(chart).Error, 1.5);
  AttachAxes(chart, {e}, QStringLiteral("x"), QStringLiteral("|S − f|"));
  return chart;
}

QLineSeries* ErrorSeries(QChart* chart) {
  return chart->findChild<QLineSeries*>(QStringLiteral("ErrorSeries"));
}

bool ErrorLogScale(const QChart* chart) {
  return qobject_cast<QLogValueAxis*>(FirstAxis(chart, Qt::Vertical)) != nullptr;
}

void SetErrorLogScale(QChart* chart, bool log) {
  if (ErrorLogScale(chart) == log) return;
  QLineSeries* series = ErrorSeries(chart);
  QAbstractAxis* old = FirstAxis(chart, Qt::Vertical);
  const QString title = old ? old->titleText() : QString();
  if (old) {
    series->detachAxis(old);
    chart->removeAxis(old);
    delete old;
  }
  if (log) {
    auto* axis = new QLogValueAxis(chart);
    axis->setBase(10);
    axis->setLabelFormat(QStringLiteral("%.0E"));
    axis->setTitleText(title);
    chart->addAxis(axis, Qt::AlignLeft);
    series->attachAxis(axis);
  } else {
    series->attachAxis(NewValueAxis(chart, Qt::AlignLeft, title));
  }
}

QList<QPointF> ReducedCurve(std::span<const double> x, std::span<const double> y, int columns) {
  const std::size_t n = std::min(x.size(), y.size());
  QList<QPointF> points;
  if (columns <= 0 || n <= 2 * static_cast<std::size_t>(columns)) {
    points.reserve(static_cast<qsizetype>(n));
    for (std::size_t j = 0; j < n; ++j) points.append(QPointF(x[j], y[j]));
    return points;
  }
  points.reserve(2 * columns + 2);
  // Grid points are in increasing x; each column takes a contiguous run of them.
  std::size_t begin = 0;
  for (int column = 0; column < columns && begin < n; ++column) {
    const std::size_t end = (column + 1 == columns) ? n : (n * (column + 1)) / columns;
    std::size_t low = begin, high = begin;
    for (std::size_t j = begin; j < end; ++j) {
      if (y[j] < y[low]) low = j;
      if (y[j] > y[high]) high = j;
    }
    const std::size_t first = std::min(low, high), second = std::max(low, high);
    points.append(QPointF(x[first], y[first]));
    if (second != first) points.append(QPointF(x[second], y[second]));
    begin = end;
  }
  // Keep the ends of the grid exactly, so the curve spans the whole interval.
  if (points.first().x() != x[0]) points.prepend(QPointF(x[0], y[0]));
  if (points.last().x() != x[n - 1]) points.append(QPointF(x[n - 1], y[n - 1]));
  return points;
}

void FillResultChart(QChart* chart, std::span<const double> x, std::span<const double> f,
                     std::span<const double> s, int columns) {
  FunctionSeries(chart)->replace(ReducedCurve(x, f, columns));
  ApproximationSeries(chart)->replace(ReducedCurve(x, s, columns));
  double low = std::numeric_limits<double>::infinity(), high = -low;
  for (std::span<const double> values : {f, s}) {
    for (const double v : values) low = std::min(low, v), high = std::max(high, v);
  }
  FitX(FirstAxis(chart, Qt::Horizontal), x);
  FitY(FirstAxis(chart, Qt::Vertical), low, high);
}

void ReplaceResultCurves(QChart* chart, std::span<const double> x, std::span<const double> f,
                         std::span<const double> s) {
  FunctionSeries(chart)->replace(ReducedCurve(x, f, 0));
  ApproximationSeries(chart)->replace(ReducedCurve(x, s, 0));
}

double ResultsSpectrumFloor(const TRunResults& results) {
  if (!results.Basis.Known) return 0;
  return SpectrumFloor(results.Coefficients,
                       RoundingGrowth(results.Basis, results.Coefficients.size()));
}

void FillSpectrumChart(QChart* chart, std::span<const Extended> c, double floor) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(c.size()));
  double low = std::numeric_limits<double>::infinity(), high = -low;
  for (std::size_t k = 0; k < c.size(); ++k) {
    if (!AboveFloor(c[k], floor)) continue;  // zero or noise: left out, as the legend says
    const double y = static_cast<double>(std::log10(std::fabs(c[k])));
    points.append(QPointF(static_cast<double>(k), y));
    low = std::min(low, y), high = std::max(high, y);
  }
  SpectrumSeries(chart)->replace(points);
  const double last = c.empty() ? 1.0 : static_cast<double>(c.size() - 1);
  QAbstractAxis* k = FirstAxis(chart, Qt::Horizontal);
  k->setRange(-0.5, std::max(1.0, last) + 0.5);  // half a step beside the first and last k
  k->setProperty(kHomeMin, -0.5);
  k->setProperty(kHomeMax, std::max(1.0, last) + 0.5);
  FitY(FirstAxis(chart, Qt::Vertical), low, high);
}

void FillErrorChart(QChart* chart, std::span<const double> x, std::span<const double> f,
                    std::span<const double> s, int columns) {
  const bool log = ErrorLogScale(chart);
  std::vector<double> ex, ey;
  ex.reserve(x.size());
  ey.reserve(x.size());
  double low = std::numeric_limits<double>::infinity(), high = 0;
  for (std::size_t j = 0; j < x.size() && j < f.size() && j < s.size(); ++j) {
    const double d = static_cast<double>(std::fabs(static_cast<Extended>(s[j]) - f[j]));
    if (log && !(d > 0)) continue;  // no place for 0 on a logarithmic axis
    ex.push_back(x[j]);
    ey.push_back(d);
    if (d > 0) low = std::min(low, d);
    high = std::max(high, d);
  }
  ErrorSeries(chart)->replace(ReducedCurve(ex, ey, columns));
  FitX(FirstAxis(chart, Qt::Horizontal), x);
  QAbstractAxis* y = FirstAxis(chart, Qt::Vertical);
  if (log) {
    if (!(low <= high) || high <= 0) low = 1e-17, high = 1;
    const double bottom = std::pow(10.0, std::floor(std::log10(low)));
    const double top = std::pow(10.0, std::ceil(std::log10(high)));
    y->setRange(bottom, top > bottom ? top : bottom * 10);
    y->setProperty(kHomeMin, bottom);
    y->setProperty(kHomeMax, top > bottom ? top : bottom * 10);
  } else {
    SetHomeRange(y, 0.0, high > 0 ? high * 1.05 : 1.0);
  }
}

void CaptionChart(QChart* chart, TChartKind kind, const TChartCaption& caption) {
  const QString terms = caption.Terms < caption.Total
                            ? QCoreApplication::translate("orvelta::ResultChart", "n = %1 из %2")
                                  .arg(caption.Terms)
                                  .arg(caption.Total)
                            : QStringLiteral("N = %1").arg(caption.Total);
  // The formula and the basis go under the title, where a long formula has a line of its own;
  // the legend keeps the short names, so that it fits beside a narrow chart.
  const QString about = caption.Formula.isEmpty()
                            ? QString()
                            : QStringLiteral("<br><small>") +
                                  RichText(QStringLiteral("f(x) = ") + caption.Formula +
                                           QStringLiteral("; ") + caption.Basis) +
                                  QStringLiteral("</small>");
  switch (kind) {
    case TChartKind::Series:
      chart->setTitle(Tr(kTitle) + about);
      FunctionSeries(chart)->setName(Tr(kFunctionTitle));
      ApproximationSeries(chart)->setName(
          caption.Formula.isEmpty() ? Tr(kSumTitle) : Tr(kSumTitle) + QStringLiteral(", ") + terms);
      break;
    case TChartKind::Spectrum:
      chart->setTitle(
          RichText(caption.Basis.isEmpty()
                       ? QCoreApplication::translate("orvelta::ResultChart", "Спектр коэффициентов")
                       : QCoreApplication::translate("orvelta::ResultChart", "Спектр: ") +
                             caption.Basis + QStringLiteral(", N = %1").arg(caption.Total)));
      break;
    case TChartKind::Convergence:
      break;  // its title is the diagnosis
    case TChartKind::Error:
      chart->setTitle(
          QCoreApplication::translate("orvelta::ResultChart", "Погрешность |S(x) − f(x)|") + about);
      ErrorSeries(chart)->setName(caption.Formula.isEmpty()
                                      ? QStringLiteral("|S(x) − f(x)|")
                                      : QStringLiteral("|S(x) − f(x)|, ") + terms);
      break;
  }
}

void SetChartLocale(QChart* chart, const QLocale& locale) {
  chart->setLocalizeNumbers(true);
  chart->setLocale(locale);
}

void ResetChartZoom(QChart* chart) {
  chart->zoomReset();
  for (QAbstractAxis* axis : chart->axes()) {
    const QVariant min = axis->property(kHomeMin), max = axis->property(kHomeMax);
    if (min.isValid() && max.isValid()) axis->setRange(min.toDouble(), max.toDouble());
  }
}

QByteArray RenderResultChart(const QString& format, const TRunResults& results, TChartKind kind,
                             const TChartCaption& caption, int width, int height) {
  if (format != QLatin1String("svg") && format != QLatin1String("png")) return {};
  if (width <= 0 || height <= 0) return {};
  // The convergence pass may fault; it runs before the chart exists.
  std::optional<TConvergence> convergence;
  if (kind == TChartKind::Convergence) {
    if (!results.Basis.Known) return {};
    // Its title says what the view says: the diagnosis as the window writes it.
    convergence = AnalyseConvergence(results, TWorkerPool(1), WindowDiagnosisLanguage());
  }
  // The chart is laid out on a scene of its own at the image's size, so no window is needed.
  QGraphicsScene scene;
  gExporting = true;
  QChart* chart = kind == TChartKind::Spectrum      ? CreateSpectrumChart()
                  : kind == TChartKind::Error       ? CreateErrorChart()
                  : kind == TChartKind::Convergence ? CreateConvergenceChart()
                                                    : CreateResultChart();
  gExporting = false;
  SetChartLocale(chart, QLocale());
  switch (kind) {
    case TChartKind::Series: {
      // The curves at the image's resolution, for the n of the caption, when f compiles.
      TDisplaySampler sampler;
      if (sampler.Reset(std::make_shared<const TRunResults>(results),
                        caption.Formula.toStdString())) {
        if (caption.Terms > 0) sampler.SetTerms(static_cast<std::size_t>(caption.Terms));
        sampler.Resample(sampler.Left(), sampler.Right(), 2 * static_cast<std::size_t>(width) + 1);
        const TDisplayCurve& curve = sampler.Curve();
        FillResultChart(chart, curve.X, curve.F, curve.S, 0);
      } else {
        FillResultChart(chart, results.Grid, results.FValues, results.Sums, width);
      }
      break;
    }
    case TChartKind::Spectrum:
      FillSpectrumChart(chart, results.Coefficients, ResultsSpectrumFloor(results));
      break;
    case TChartKind::Error:
      FillErrorChart(chart, results.Grid, results.FValues, results.Sums, width);
      break;
    case TChartKind::Convergence:
      FillConvergenceChart(chart, *convergence, 0);
      break;
  }
  CaptionChart(chart, kind, caption);
  // Texts are set before the layout, which would otherwise keep the legend's old labels.
  scene.addItem(chart);
  chart->setGeometry(0, 0, width, height);
  if (chart->layout()) chart->layout()->activate();
  scene.setSceneRect(0, 0, width, height);
  const auto render = [&scene, width, height](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
  };

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (format == QLatin1String("svg")) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    // Text is laid out at the screen's resolution; the file must state the same one, or the
    // viewer's glyphs no longer fit the positions written for them.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      svg.setResolution(qRound(screen->logicalDotsPerInch()));
    }
    svg.setTitle(chart->title());
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    render(painter);
    painter.end();
    return JoinSvgTextRuns(bytes);
  }
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  render(painter);
  painter.end();
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

QString ExportResultChart(const QString& path, const TRunResults& results, TChartKind kind,
                          const TChartCaption& caption, int width, int height) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix != QLatin1String("svg") && suffix != QLatin1String("png")) {
    return QStringLiteral("the chart file must end in .svg or .png");
  }
  if (width <= 0 || height <= 0) return QStringLiteral("the chart size must be positive");
  const QByteArray image = RenderResultChart(suffix, results, kind, caption, width, height);
  if (image.isEmpty()) return QStringLiteral("the chart could not be drawn");
  // Whole or not at all: an existing file stays as it was when the write fails.
  const std::string failure =
      WriteFileWhole(path.toStdString(),
                     std::string_view(image.constData(), static_cast<std::size_t>(image.size())));
  return failure.empty() ? QString()
                         : QStringLiteral("cannot write ") + path + QStringLiteral(": ") +
                               QString::fromStdString(failure);
}

}  // namespace orvelta
