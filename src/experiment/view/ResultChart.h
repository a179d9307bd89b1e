#pragma once
// The result chart: f and its partial sum S over the grid, shared by the page and the export.
#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <span>

QT_BEGIN_NAMESPACE
class QChart;
class QLineSeries;
QT_END_NAMESPACE

namespace orvelta {

// A chart with the title, the legend below the plot, two line series without markers
// (Series1 f in red, Series2 S in green) and axes that fit the data.
QChart* CreateResultChart();
QLineSeries* FunctionSeries(QChart* chart);
QLineSeries* ApproximationSeries(QChart* chart);

// Points of one curve for a plot `columns` pixels wide. Up to two points per column are kept
// (the lowest and the highest, in the order of x), so the line drawn is the same as with every
// point while the series stays small.
QList<QPointF> ReducedCurve(std::span<const double> x, std::span<const double> y, int columns);

// Replaces both curves and fits the axes to them.
void FillResultChart(QChart* chart, std::span<const double> x, std::span<const double> f,
                     std::span<const double> s, int columns);

// Draws the chart of the curves as an SVG or PNG image (format "svg" or "png") and returns the
// image's bytes, empty for another format; the caller writes them (whole) where it wants.
QByteArray RenderResultChart(const QString& format, std::span<const double> x,
                             std::span<const double> f, std::span<const double> s, int width,
                             int height);

}  // namespace orvelta
