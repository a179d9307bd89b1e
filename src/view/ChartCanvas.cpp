#include "view/ChartCanvas.h"

#include <QChart>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

namespace orvelta {

namespace {

// One wheel notch (120 eighths of a degree) zooms by a quarter.
constexpr double kNotchFactor = 1.25;

}  // namespace

TChartCanvas::TChartCanvas(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
  setRubberBand(QChartView::RectangleRubberBand);
  setMouseTracking(true);
  setRenderHint(QPainter::Antialiasing);
}

void TChartCanvas::ZoomAbout(QPointF at, double factor) {
  if (!(factor > 0)) return;
  const QRectF area = chart()->plotArea();
  // The point under the pointer keeps its place: the new area shrinks towards it.
  const QPointF topLeft = at - (at - area.topLeft()) / factor;
  chart()->zoomIn(QRectF(topLeft, area.size() / factor));
}

void TChartCanvas::keyPressEvent(QKeyEvent* event) {
  // The keyboard does what the mouse does: + and − zoom about the centre, the arrows pan by a
  // tenth of the plot, 0 or Home restores the range.
  const QRectF area = chart()->plotArea();
  const qreal dx = area.width() / 10, dy = area.height() / 10;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      ZoomAbout(area.center(), kNotchFactor);
      break;
    case Qt::Key_Minus:
      ZoomAbout(area.center(), 1 / kNotchFactor);
      break;
    case Qt::Key_Left:
      chart()->scroll(-dx, 0);
      break;
    case Qt::Key_Right:
      chart()->scroll(dx, 0);
      break;
    case Qt::Key_Up:
      chart()->scroll(0, dy);
      break;
    case Qt::Key_Down:
      chart()->scroll(0, -dy);
      break;
    case Qt::Key_0:
    case Qt::Key_Home:
      emit ResetRequested();
      break;
    default:
      QChartView::keyPressEvent(event);
      return;
  }
  event->accept();
}

void TChartCanvas::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return;
  ZoomAbout(event->position(), std::pow(kNotchFactor, notches));
  event->accept();
}

void TChartCanvas::mousePressEvent(QMouseEvent* event) {
  const bool pan = event->button() == Qt::MiddleButton ||
                   (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
  if (pan) {
    FPanning = true;
    FLast = event->position();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
    return;
  }
  // The right button opens the context menu; it must not zoom out as the rubber band would.
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QChartView::mousePressEvent(event);
}

void TChartCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (FPanning) {
    const QPointF delta = event->position() - FLast;
    FLast = event->position();
    chart()->scroll(-delta.x(), delta.y());
    event->accept();
  } else {
    QChartView::mouseMoveEvent(event);
  }
  if (chart()->plotArea().contains(event->position())) {
    emit PointerMoved(chart()->mapToValue(event->position()));
  } else {
    emit PointerLeft();
  }
}

void TChartCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (FPanning) {
    FPanning = false;
    unsetCursor();
    event->accept();
    return;
  }
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QChartView::mouseReleaseEvent(event);
}

void TChartCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  emit ResetRequested();
  event->accept();
}

void TChartCanvas::leaveEvent(QEvent* event) {
  emit PointerLeft();
  QChartView::leaveEvent(event);
}

}  // namespace orvelta
