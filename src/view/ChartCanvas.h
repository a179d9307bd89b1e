#pragma once
// TChartCanvas: the chart view of a result page, made for exploring: the wheel zooms about the
// pointer, a left drag draws the rectangle to zoom into, a middle drag (or a left drag with
// Shift) pans, a double click restores the range of the last fill. It reports where the
// pointer is, in the values of the axes, for the readout. The keyboard zooms (+, −), pans (the
// arrows) and restores the range (0, Home) as well.
#include <QChartView>
#include <QPointF>

namespace orvelta {

class TChartCanvas : public QChartView {
  Q_OBJECT
 public:
  explicit TChartCanvas(QChart* chart, QWidget* parent = nullptr);

  // Zooms by factor (> 1 in, < 1 out) keeping the value under pixel `at` where it is.
  void ZoomAbout(QPointF at, double factor);

 signals:
  // The pointer is over the plot at this value of the axes.
  void PointerMoved(QPointF value);
  // The pointer left the plot.
  void PointerLeft();
  void ResetRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool FPanning = false;
  QPointF FLast;
};

}  // namespace orvelta
