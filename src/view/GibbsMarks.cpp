/*
 * Keeps a scatter series of peak points and a parallel list of text items on one chart. Show
 * replaces the marks, brings the number of labels into line with them and calls Place, which turns
 * peak coordinates into positions on the chart. The chart's own signals call Place again whenever
 * the geometry changes.
 */
#include "view/GibbsMarks.h"

#include <QAbstractAxis>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace orvelta {

TGibbsMarks::TGibbsMarks(QChart* chart) : QObject(chart), FChart(chart) {
  FSeries = new QScatterSeries(chart);
  FSeries->setObjectName(QStringLiteral("GibbsSeries"));
  FSeries->setName(tr("перерегулирование Гиббса"));
  FSeries->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  FSeries->setMarkerSize(9);
  FSeries->setColor(QColor(30, 30, 200));
  FSeries->setBorderColor(Qt::white);
  chart->addSeries(FSeries);
  // The axes must be on the chart before this object is made: the series is attached here once,
  // and Place maps the peaks through it.
  for (QAbstractAxis* axis : chart->axes()) FSeries->attachAxis(axis);
  for (QLegendMarker* marker : chart->legend()->markers(FSeries)) marker->setVisible(false);
  connect(chart, &QChart::plotAreaChanged, this, &TGibbsMarks::Place);
  // Zooming or panning can change an axis range while the plot area stays the same, so
  // plotAreaChanged alone would leave labels behind their peaks.
  for (QAbstractAxis* axis : chart->axes()) {
    if (auto* value = qobject_cast<QValueAxis*>(axis))
      connect(value, &QValueAxis::rangeChanged, this, &TGibbsMarks::Place);
  }
}

QString TGibbsMarks::LabelText(const TGibbsMark& mark) {
  const QLocale locale;
  // Share is a fraction: 0.0895 is written as 8.95 with the decimal separator of the default
  // locale.
  return tr("+%1 % скачка, ширина %2")
      .arg(locale.toString(100 * mark.Share, 'f', 2), locale.toString(mark.Width, 'g', 3));
}

QStringList TGibbsMarks::Labels() const {
  QStringList labels;
  for (const QGraphicsSimpleTextItem* label : FLabels) labels.append(label->text());
  return labels;
}

void TGibbsMarks::Show(const std::vector<TGibbsMark>& marks) {
  FMarks = marks;
  QList<QPointF> points;
  for (const TGibbsMark& mark : marks) points.append(QPointF(mark.PeakX, mark.PeakY));
  FSeries->replace(points);
  // Never in the legend: each mark carries its own label on the chart, and beside a narrow chart
  // a third entry would leave every entry elided.
  for (QLegendMarker* marker : FChart->legend()->markers(FSeries)) marker->setVisible(false);
  while (FLabels.size() > marks.size()) {
    // Deleting the item also takes it off the chart, its parent item.
    delete FLabels.back();
    FLabels.pop_back();
  }
  while (FLabels.size() < marks.size()) {
    auto* label = new QGraphicsSimpleTextItem(FChart);
    label->setBrush(QColor(30, 30, 200));
    label->setZValue(20);
    FLabels.push_back(label);
  }
  for (std::size_t i = 0; i < marks.size(); ++i) FLabels[i]->setText(LabelText(marks[i]));
  // Placing comes after the texts are set because it uses each label's bounding box.
  Place();
}

void TGibbsMarks::Place() {
  const QRectF area = FChart->plotArea();
  for (std::size_t i = 0; i < FLabels.size() && i < FMarks.size(); ++i) {
    const QPointF at = FChart->mapToPosition(QPointF(FMarks[i].PeakX, FMarks[i].PeakY), FSeries);
    QGraphicsSimpleTextItem* label = FLabels[i];
    const QRectF box = label->boundingRect();
    // Beside the peak, on the side towards the middle of the plot, kept inside the plot area.
    double x = at.x() < area.center().x() ? at.x() + 8 : at.x() - 8 - box.width();
    double y = at.y() - box.height() - 4;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With a plot from 50 to 90 and a label 120 wide, the bound would be −30; it
    // becomes 50 and the label starts at the left edge.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() - box.width()));
    y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() - box.height()));
    label->setPos(x, y);
    // A peak zoomed out of view hides its label, which the clamping would otherwise leave stuck to
    // the edge.
    label->setVisible(area.contains(at));
  }
}

}  // namespace orvelta
