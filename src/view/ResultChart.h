#pragma once
// The result charts of one run, shared by the page, the exports and the command line: the
// series view (f and its partial sum S), the spectrum (log₁₀|c_k| against k) and the error
// (|S − f| against x, linear or logarithmic). Each is a plain QChart, filled from the run's
// arrays; nothing here evaluates f or the basis.
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <span>

#include "core/Extended.h"

QT_BEGIN_NAMESPACE
class QChart;
class QLineSeries;
class QScatterSeries;
QT_END_NAMESPACE

namespace orvelta {

struct TRunResults;
struct TSeriesBasis;

enum class TChartKind : unsigned char { Series, Spectrum, Error, Convergence };

// The colours of the curves: the classic red f and green S, or a set that stays apart under
// red–green colour blindness. New charts take the palette in force; ApplyChartColours recolours
// a chart made earlier. A chart made while the window's palette is dark has a dark background.
enum class TChartPalette : unsigned char { Standard, ColourBlind };
void SetChartPalette(TChartPalette palette);
TChartPalette ChartPalette();
void ApplyChartColours(QChart* chart);
// The title's colour on the chart's background.
QColor ChartTitleColour(const QChart* chart);

// "series", "spectrum", "error" or "convergence"; false for any other name.
bool ChartKindFromName(const QString& name, TChartKind& kind);

// What the legends and titles say about the run: the formula, the basis, the terms shown.
struct TChartCaption {
  QString Formula;  // empty: the legend keeps the plain series titles
  QString Basis;    // BasisName of the run
  int Terms = 0;    // n of the partial sum shown
  int Total = 0;    // N of the run
};

// The basis in words, as the legend and the spectrum's title name it.
QString BasisName(const TSeriesBasis& basis);

// A chart with the title, the legend below the plot, two line series without markers
// (Series1 f in red, drawn wide beneath; Series2 S in green on top) and titled axes.
QChart* CreateResultChart();
QLineSeries* FunctionSeries(QChart* chart);
QLineSeries* ApproximationSeries(QChart* chart);

// log₁₀|c_k| against k as points ("SpectrumSeries").
QChart* CreateSpectrumChart();
QScatterSeries* SpectrumSeries(QChart* chart);

// |S − f| against x ("ErrorSeries"), on a linear axis or a logarithmic one.
QChart* CreateErrorChart();
QLineSeries* ErrorSeries(QChart* chart);
void SetErrorLogScale(QChart* chart, bool log);
bool ErrorLogScale(const QChart* chart);

// Points of one curve for a plot `columns` pixels wide. Up to two points per column are kept
// (the lowest and the highest, in the order of x), so the line drawn is the same as with every
// point while the series stays small.
QList<QPointF> ReducedCurve(std::span<const double> x, std::span<const double> y, int columns);

// Replaces both curves and fits the axes to them.
void FillResultChart(QChart* chart, std::span<const double> x, std::span<const double> f,
                     std::span<const double> s, int columns);
// Replaces the points: one per coefficient above floor (SpectrumFloor: rounding noise and exact
// zeros are left out, so the axis fits the true decay).
void FillSpectrumChart(QChart* chart, std::span<const Extended> c, double floor = 0);
// The rounding floor of the run's spectrum (0 for results whose basis is unknown).
double ResultsSpectrumFloor(const TRunResults& results);
// Replaces both curves and keeps the axes (a zoom resampled on a finer grid).
void ReplaceResultCurves(QChart* chart, std::span<const double> x, std::span<const double> f,
                         std::span<const double> s);
// Replaces the curve by |s − f|; on the logarithmic axis zero deviations are left out.
void FillErrorChart(QChart* chart, std::span<const double> x, std::span<const double> f,
                    std::span<const double> s, int columns);

// Legend and title texts for the run shown.
void CaptionChart(QChart* chart, TChartKind kind, const TChartCaption& caption);

// Numbers on the axes in the locale's separator, in the figures' general format.
void SetChartLocale(QChart* chart, const QLocale& locale);
// Back to the range the last fill chose (the one zooming and panning started from).
void ResetChartZoom(QChart* chart);

// Draws one view of the run as an SVG or PNG image (format "svg" or "png") and returns the
// image's bytes, empty for another format or size; the caller writes them (whole).
QByteArray RenderResultChart(const QString& format, const TRunResults& results, TChartKind kind,
                             const TChartCaption& caption, int width, int height);
// Writes one view of the run, whole or not at all, as an SVG or PNG image (chosen by the file's
// extension). Returns an empty text on success, otherwise the reason.
QString ExportResultChart(const QString& path, const TRunResults& results, TChartKind kind,
                          const TChartCaption& caption, int width, int height);

}  // namespace orvelta
