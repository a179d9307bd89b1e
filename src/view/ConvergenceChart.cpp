/*
 * Plots the errors of the partial sums against n and keeps the view's state in the QChart itself:
 * series and axes are found by object name, the subtitle is a dynamic property.
 * CreateConvergenceChart has to come first, because filling, clearing and marking use the series
 * they look up without a null test. A fill passes the raw errors through Positive to the curves,
 * their extremes to FitAxes and the diagnosis to SetTitle, and ends by marking the current n.
 * Moving the mark alone leaves curves, axes and title as they are.
 */
#include "view/ConvergenceChart.h"

#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "experiment/Convergence.h"
#include "view/NumberText.h"

namespace orvelta {

namespace {

// Key of the property holding the subtitle as plain text, so that ConvergenceSubtitle can return
// it without the title's markup.
constexpr const char* kSubtitle = "diagnosis";

// Grid points per term below which the L² error on the grid is only a rough value.
constexpr std::size_t kPointsPerTerm = 4;

// The accessors search by the object name, not by the translated title, which may change later, as
// the L² curve's does on a fill.
QLineSeries* AddCurve(QChart* chart, const char* name, const QString& title, QColor colour) {
  auto* series = new QLineSeries(chart);
  series->setObjectName(QString::fromUtf8(name));
  series->setName(title);
  QPen pen(colour);
  pen.setWidthF(2);
  series->setPen(pen);
  chart->addSeries(series);
  return series;
}

// The diagnosis as the chart shows it: subscripts and powers set as such (c_k, k^−1/2, ρ^−n), and
// a break before its consequence, so that a narrow chart does not cut the line short.
QString DiagnosisHtml(const QString& plain) {
  // An exponent may start with an ASCII hyphen or the minus sign U+2212 and ends at the first
  // character outside the class: in "k^−1/2" all of −1/2 is raised.
  static const QRegularExpression kPower(QStringLiteral("\\^([−-]?[0-9A-Za-z½/]+)"));
  QString html = RichText(plain).replace(kPower, QStringLiteral("<sup>\\1</sup>"));
  return html.replace(QStringLiteral(" — "), QStringLiteral("<br>— "))
      .replace(QStringLiteral("; "), QStringLiteral(";<br>"));
}

void SetTitle(QChart* chart, const QString& subtitle) {
  chart->setProperty(kSubtitle, subtitle);
  chart->setTitle(QStringLiteral("<b>%1</b><br><span style=\"font-weight:normal\">%2</span>")
                      .arg(RichText(QCoreApplication::translate("ConvergenceChart",
                                                                "Сходимость частичных сумм S_n")),
                           DiagnosisHtml(subtitle)));
}

// The axes are made once and kept: n on a logarithmic axis and on a linear one, only one of
// them attached and shown at a time, and the logarithmic error axis. (Axes removed from a chart
// on screen leave their labels behind in Qt Charts 6.4.)
void MakeAxes(QChart* chart) {
  auto* logTerms = new QLogValueAxis(chart);
  logTerms->setObjectName(QStringLiteral("LogTermAxis"));
  logTerms->setBase(10);
  logTerms->setLabelFormat(QStringLiteral("%.0f"));
  // Base minus two: one minor tick at each of 2 to 9 times a power of ten.
  logTerms->setMinorTickCount(8);
  logTerms->setTitleText(QStringLiteral("n"));
  auto* linearTerms = new QValueAxis(chart);
  linearTerms->setObjectName(QStringLiteral("LinearTermAxis"));
  linearTerms->setLabelFormat(QStringLiteral("%.0f"));
  linearTerms->setTitleText(QStringLiteral("n"));
  auto* y = new QLogValueAxis(chart);
  y->setObjectName(QStringLiteral("ErrorAxis"));
  y->setBase(10);
  y->setLabelFormat(QStringLiteral("%.0E"));
  y->setTitleText(QCoreApplication::translate("ConvergenceChart", "погрешность"));
  chart->addAxis(logTerms, Qt::AlignBottom);
  chart->addAxis(linearTerms, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  // Reaches only the series already in the chart, so the curves and the mark must be added before
  // this. The n axis is left to FitAxes.
  for (QAbstractSeries* series : chart->series()) series->attachAxis(y);
}

// Swaps the n axis if needed and sets both ranges. A low above high means that there is no point
// to fit.
void FitAxes(QChart* chart, bool linearTerms, double nMax, double low, double high) {
  auto* logTerms = chart->findChild<QLogValueAxis*>(QStringLiteral("LogTermAxis"));
  auto* linear = chart->findChild<QValueAxis*>(QStringLiteral("LinearTermAxis"));
  auto* y = chart->findChild<QLogValueAxis*>(QStringLiteral("ErrorAxis"));
  QAbstractAxis* shown = linearTerms ? static_cast<QAbstractAxis*>(linear) : logTerms;
  QAbstractAxis* hidden = linearTerms ? static_cast<QAbstractAxis*>(logTerms) : linear;
  for (QAbstractSeries* series : chart->series()) {
    if (series->attachedAxes().contains(hidden)) series->detachAxis(hidden);
    if (!series->attachedAxes().contains(shown)) series->attachAxis(shown);
  }
  hidden->setVisible(false);
  shown->setVisible(true);
  if (linearTerms) {
    // Ticks at whole n, a step of 1, 2 or 5 times a power of ten giving about five of them.
    const double range = std::max(2.0, nMax);
    // For nMax = 40 the decade is 1 (40/5 = 8); steps 1, 2 and 5 would give 40, 20 and 8
    // intervals, all over 6, so the step ends at 10 with ticks 0, 10, … 40. For nMax = 30 it stops
    // at 5, which gives exactly 6.
    const double decade = std::pow(10.0, std::floor(std::log10(range / 5)));
    double step = decade;
    for (const double m : {2.0, 5.0, 10.0})
      if (range / step > 6) step = m * decade;
    linear->setTickType(QValueAxis::TicksDynamic);
    linear->setTickAnchor(0);
    // Small n would get a fraction: nMax = 3 gives 0.5, whose ticks the whole-number labels could
    // not tell apart.
    linear->setTickInterval(std::max(1.0, step));
    linear->setRange(0, range);
  } else {
    // A logarithmic axis cannot start at 0, so it starts at the first term and spans at least one
    // decade.
    logTerms->setRange(1, std::max(10.0, nMax));
  }
  // Written as a negation so that NaN also lands here, along with the infinity and 0 that a fill
  // without points passes.
  if (!(low > 0 && low <= high)) low = 1e-17, high = 1;
  // Both ends move out to whole decades: low = 3e-5 and high = 0.8 give 1e-5 and 10, since 0.8·1.5
  // = 1.2 passes 1, while high = 0.5 gives 0.75 and a top of 1.
  const double bottom = std::pow(10.0, std::floor(std::log10(low)));
  // A decade above the largest value keeps a constant error of 1 off the frame.
  const double top = std::pow(10.0, std::ceil(std::log10(high * 1.5)));
  y->setRange(bottom, top > bottom ? top : bottom * 10);
}

// Keeps what a logarithmic axis can show: zero, negative, infinite and NaN errors are dropped, and
// the line then joins their neighbours directly. Entry i belongs to n = i + 1, so dropping a point
// does not shift the others.
QList<QPointF> Positive(const std::vector<double>& values) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] > 0 && std::isfinite(values[i]))
      points.append(QPointF(static_cast<double>(i + 1), values[i]));
  return points;
}

}  // namespace

// The chart has no parent, so the caller owns it. The ranges set here are placeholders until the
// first fill.
QChart* CreateConvergenceChart() {
  auto* chart = new QChart;
  chart->setObjectName(QStringLiteral("ConvergenceChart"));
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setLocalizeNumbers(true);
  AddCurve(chart, "MaxErrorSeries",
           RichText(QCoreApplication::translate("ConvergenceChart", "max |S_n − f| на сетке")),
           QColor(170, 60, 0));
  AddCurve(
      chart, "L2ErrorSeries",
      RichText(QCoreApplication::translate("ConvergenceChart", "‖S_n − f‖ в L² с весом базиса")),
      QColor(0, 90, 200));
  auto* current = new QScatterSeries(chart);
  current->setObjectName(QStringLiteral("CurrentTermSeries"));
  current->setName(QCoreApplication::translate("ConvergenceChart", "n на графике"));
  current->setMarkerSize(9);
  current->setColor(QColor(0, 150, 0));
  chart->addSeries(current);
  MakeAxes(chart);
  FitAxes(chart, false, 10, 1e-3, 1);
  SetTitle(chart, QString());
  return chart;
}

QLineSeries* MaxErrorSeries(QChart* chart) {
  return chart->findChild<QLineSeries*>(QStringLiteral("MaxErrorSeries"));
}

QLineSeries* L2ErrorSeries(QChart* chart) {
  return chart->findChild<QLineSeries*>(QStringLiteral("L2ErrorSeries"));
}

QScatterSeries* CurrentTermSeries(QChart* chart) {
  return chart->findChild<QScatterSeries*>(QStringLiteral("CurrentTermSeries"));
}

// The visibility that FitAxes sets is the only record of the choice; a chart without the axis
// counts as logarithmic.
bool ConvergenceLinearTerms(const QChart* chart) {
  const auto* linear = chart->findChild<QValueAxis*>(QStringLiteral("LinearTermAxis"));
  return linear && linear->isVisible();
}

QString ConvergenceSubtitle(const QChart* chart) {
  return chart->property(kSubtitle).toString();
}

void FillConvergenceChart(QChart* chart, const TConvergence& convergence, int n) {
  // The L² error is integrated on the run's grid, which resolves the ripples of S_n only with
  // several points to the shortest wave of the basis.
  const std::size_t terms = convergence.Curve.L2Error.size();
  // With 64 terms, 255 grid points count as coarse and 256 do not.
  const bool coarse = convergence.GridPoints < kPointsPerTerm * terms;
  L2ErrorSeries(chart)->setName(RichText(
      coarse ? QCoreApplication::translate("ConvergenceChart",
                                           "‖S_n − f‖ в L² по сетке (грубо: M мало для N)")
             : QCoreApplication::translate("ConvergenceChart", "‖S_n − f‖ в L² с весом базиса")));
  const QList<QPointF> max = Positive(convergence.Curve.MaxError);
  const QList<QPointF> l2 = Positive(convergence.Curve.L2Error);
  // Starting values in reverse order: if no point survives, they stay so and FitAxes takes its
  // default range.
  double low = std::numeric_limits<double>::infinity(), high = 0;
  for (const QList<QPointF>* curve : {&max, &l2}) {
    for (const QPointF& p : *curve) low = std::min(low, p.y()), high = std::max(high, p.y());
  }
  const bool linear = convergence.Coefficients.Kind == TDecayKind::Geometric;
  MaxErrorSeries(chart)->replace(max);
  L2ErrorSeries(chart)->replace(l2);
  // The n range comes from the full length of the data, so it covers terms whose points were
  // dropped.
  FitAxes(chart, linear, static_cast<double>(convergence.Curve.MaxError.size()), low, high);
  SetTitle(chart, QString::fromStdString(convergence.Diagnosis));
  MarkConvergenceTerm(chart, convergence, n);
}

// The axes keep their last ranges, and the next fill fits them again. Until then
// ConvergenceSubtitle returns why.
void ShowConvergenceBusy(QChart* chart, const QString& why) {
  MaxErrorSeries(chart)->clear();
  L2ErrorSeries(chart)->clear();
  CurrentTermSeries(chart)->clear();
  SetTitle(chart, why);
}

void MarkConvergenceTerm(QChart* chart, const TConvergence& convergence, int n) {
  QList<QPointF> points;
  const auto at = static_cast<std::size_t>(n);
  // The test n ≥ 1 comes first because a negative n has wrapped to a huge index above. Only
  // MaxError's length is tested, so L2Error must be as long. Any n outside the data leaves the
  // list empty, which clears the mark.
  if (n >= 1 && at <= convergence.Curve.MaxError.size()) {
    for (const std::vector<double>* curve :
         {&convergence.Curve.MaxError, &convergence.Curve.L2Error}) {
      const double value = (*curve)[at - 1];
      if (value > 0 && std::isfinite(value)) points.append(QPointF(n, value));
    }
  }
  CurrentTermSeries(chart)->replace(points);
}

// Each fragment is translated when the callback runs, but the separator is read once, here.
TDiagnosisLanguage WindowDiagnosisLanguage() {
  return {[](const char* fragment) {
            return QCoreApplication::translate("ConvergenceDiagnosis", fragment).toStdString();
          },
          LocaleSeparator()};
}

}  // namespace orvelta
