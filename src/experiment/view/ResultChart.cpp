/*
 * Creates the chart of f(x) and S(x), fills it from a computed grid and renders it to SVG or PNG
 * bytes. CreateResultChart has to come first, because filling looks up the series by object name
 * and takes the first axis of each direction. Long curves are thinned to a few points per pixel
 * column before they reach the chart, while the axis ranges come from the full data.
 */
#include "experiment/view/ResultChart.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace orvelta {

namespace {

constexpr const char* kTitle = "График функции f(x) и её аппроксимации S(x)";

// The name is the key used by findChild, while the title is what the legend shows. The chart owns
// the series.
QLineSeries* AddSeries(QChart* chart, const char* name, const char* title, QColor colour) {
  auto* series = new QLineSeries(chart);
  series->setObjectName(QString::fromUtf8(name));
  series->setName(QString::fromUtf8(title));
  series->setPointsVisible(false);
  QPen pen(colour);
  pen.setWidthF(1.5);
  series->setPen(pen);
  chart->addSeries(series);
  return series;
}

QValueAxis* Axis(QChart* chart, Qt::Orientation orientation) {
  const auto axes = chart->axes(orientation);
  return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

}  // namespace

QChart* CreateResultChart() {
  auto* chart = new QChart;
  chart->setObjectName(QStringLiteral("MainChart"));
  chart->setTitle(QString::fromUtf8(kTitle));
  QFont font = chart->titleFont();
  font.setBold(true);
  // A font sized in pixels reports -1 points, so the lower bound also covers that case. A 9 pt
  // title becomes 10, a 12 pt one 13.2.
  font.setPointSizeF(std::max(10.0, font.pointSizeF() * 1.1));
  chart->setTitleFont(font);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setVisible(true);
  QLineSeries* f = AddSeries(chart, "Series1", "график функции f(x)", Qt::red);
  QLineSeries* s = AddSeries(chart, "Series2", "график аппроксимации S(x)", QColor(0, 160, 0));
  auto* x = new QValueAxis(chart);
  auto* y = new QValueAxis(chart);
  x->setLabelFormat(QStringLiteral("%.4g"));
  y->setLabelFormat(QStringLiteral("%.4g"));
  // A series can attach only to an axis the chart already has, so both axes are added before the
  // loop.
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QLineSeries* series : {f, s}) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
  return chart;
}

QLineSeries* FunctionSeries(QChart* chart) {
  return chart->findChild<QLineSeries*>(QStringLiteral("Series1"));
}

QLineSeries* ApproximationSeries(QChart* chart) {
  return chart->findChild<QLineSeries*>(QStringLiteral("Series2"));
}

// Keeps the lowest and highest point of each column, so narrow peaks survive where plain skipping
// would lose them. With 10001 points and 2048 columns, a column covers 4 or 5 points and the
// result has at most 4098.
QList<QPointF> ReducedCurve(std::span<const double> x, std::span<const double> y, int columns) {
  const std::size_t n = std::min(x.size(), y.size());
  QList<QPointF> points;
  // Curves with up to two points per column are copied whole, as is everything when columns is not
  // positive. Empty input also leaves here, so first() and last() below have a point to return.
  if (columns <= 0 || n <= 2 * static_cast<std::size_t>(columns)) {
    points.reserve(static_cast<qsizetype>(n));
    for (std::size_t j = 0; j < n; ++j) points.append(QPointF(x[j], y[j]));
    return points;
  }
  points.reserve(2 * columns + 2);
  // Grid points are in increasing x; each column takes a contiguous run of them.
  std::size_t begin = 0;
  for (int column = 0; column < columns && begin < n; ++column) {
    // More than two points per column are left at this stage, so no column's run is empty.
    const std::size_t end = (column + 1 == columns) ? n : (n * (column + 1)) / columns;
    std::size_t low = begin, high = begin;
    for (std::size_t j = begin; j < end; ++j) {
      if (y[j] < y[low]) low = j;
      if (y[j] > y[high]) high = j;
    }
    // The two extremes go in by grid order, not by value, so the line never runs backwards in x. A
    // flat run has both at the same index and yields one point.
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

  // The inverted infinities let the first point set both bounds.
  double xMin = std::numeric_limits<double>::infinity(), xMax = -xMin;
  double yMin = xMin, yMax = -xMin;
  for (std::size_t j = 0; j < x.size(); ++j) {
    xMin = std::min(xMin, x[j]);
    xMax = std::max(xMax, x[j]);
    for (const double v : {j < f.size() ? f[j] : 0.0, j < s.size() ? s[j] : 0.0}) {
      yMin = std::min(yMin, v);
      yMax = std::max(yMax, v);
    }
  }
  // An empty grid leaves the bounds inverted: the curves are cleared and the axes keep their
  // former range.
  if (!(xMin <= xMax)) return;
  // A single point at x = 2 gets the range 1.5 to 2.5.
  if (xMin == xMax) xMin -= 0.5, xMax += 0.5;
  // The margin is 5% of the height. A flat curve has none, so its level is used, but at least 1: a
  // constant 0 gets 0.05 on each side, a constant 40 gets 2.
  const double margin = (yMax > yMin ? yMax - yMin : std::max(1.0, std::abs(yMax))) * 0.05;
  Axis(chart, Qt::Horizontal)->setRange(xMin, xMax);
  QValueAxis* yAxis = Axis(chart, Qt::Vertical);
  yAxis->setRange(yMin - margin, yMax + margin);
  yAxis->applyNiceNumbers();  // round tick values; the range only widens
}

// Returns an empty array for a format other than lower-case "svg" or "png", or when painting or
// saving fails.
QByteArray RenderResultChart(const QString& format, std::span<const double> x,
                             std::span<const double> f, std::span<const double> s, int width,
                             int height) {
  if (format != QLatin1String("svg") && format != QLatin1String("png")) return {};
  // The chart is laid out on a scene of its own at the image's size, so no window is needed.
  QGraphicsScene scene;
  QChart* chart = CreateResultChart();
  // The scene takes ownership of the chart and deletes it on return.
  scene.addItem(chart);
  chart->setGeometry(0, 0, width, height);
  // One column per pixel of width suits the thinning to this image.
  FillResultChart(chart, x, f, s, width);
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
    svg.setTitle(QString::fromUtf8(kTitle));
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    render(painter);
    // The generator finishes the document when painting ends, so the bytes are complete only after
    // this.
    painter.end();
    return bytes;
  }
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be filled before anything is painted.
  image.fill(Qt::white);
  QPainter painter(&image);
  render(painter);
  painter.end();
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

}  // namespace orvelta
