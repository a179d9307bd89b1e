#pragma once
// TGibbsMarks: the overshoot of S next to each jump of f, marked on the series chart with a
// point at the peak and a label giving its height as a share of the jump and the width of the
// first ripple. The labels follow the peaks when the chart zooms, pans or resizes.
#include <QObject>
#include <QString>
#include <vector>

#include "experiment/GibbsMeasure.h"

QT_BEGIN_NAMESPACE
class QChart;
class QGraphicsSimpleTextItem;
class QScatterSeries;
QT_END_NAMESPACE

namespace orvelta {

class TGibbsMarks : public QObject {
  Q_OBJECT
 public:
  // Adds its series ("GibbsSeries") to the series chart, attached to the chart's axes.
  explicit TGibbsMarks(QChart* chart);

  void Show(const std::vector<TGibbsMark>& marks);
  void Clear() { Show({}); }
  const std::vector<TGibbsMark>& Marks() const { return FMarks; }
  // The label of a mark as the chart writes it.
  static QString LabelText(const TGibbsMark& mark);
  QStringList Labels() const;

 private:
  void Place();

  QChart* FChart;
  QScatterSeries* FSeries;
  std::vector<TGibbsMark> FMarks;
  std::vector<QGraphicsSimpleTextItem*> FLabels;
};

}  // namespace orvelta
