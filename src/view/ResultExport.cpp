/*
 * Turns one run's results into a CSV string, writes a string to a file, and paints a chart view on
 * a printer page. The three functions share no state, so the table's text can be passed straight
 * to the writer. The writer returns an empty string on success, and the printing function returns
 * quietly if the painter cannot start.
 */
#include "view/ResultExport.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

#include "experiment/Experiment.h"
#include "view/NumberText.h"

namespace orvelta {

QString ResultsCsv(const TRunResults& r, std::span<const double> sums) {
  // Decides the header and the rows alike, so both have five or seven columns.
  const bool roots = !r.Roots.empty() && !r.Eigenvalues.empty();
  QString text =
      roots ? QStringLiteral("x,f,S,k,c_k,root,eigenvalue\n") : QStringLiteral("x,f,S,k,c_k\n");
  const std::size_t rows = std::max(r.Grid.size(), r.Coefficients.size());
  const QChar comma(u',');
  for (std::size_t i = 0; i < rows; ++i) {
    if (i < r.Grid.size() && i < sums.size()) {
      text += CopiedNumber(r.Grid[i]) + comma + CopiedNumber(r.FValues[i]) + comma +
              CopiedNumber(sums[i]);
    } else {
      // Two commas leave x, f and S empty; the next comma then leads to k, as in ",,,7,0.5".
      text += QStringLiteral(",,");
    }
    if (i < r.Coefficients.size()) {
      text +=
          comma + QString::number(i) + comma + CopiedNumber(static_cast<double>(r.Coefficients[i]));
      if (roots) {
        text += comma + (i < r.Roots.size() ? CopiedNumber(r.Roots[i]) : QString()) + comma +
                (i < r.Eigenvalues.size() ? CopiedNumber(r.Eigenvalues[i]) : QString());
      }
    }
    text += u'\n';
  }
  return text;
}

QString WriteTextFile(const QString& path, const QString& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
    return QCoreApplication::translate("orvelta::ResultExport", "Не удалось открыть файл %1: %2")
        .arg(path, file.errorString());
  }
  // The result is not tested here because commit() also fails after a failed write.
  file.write(text.toUtf8());
  if (!file.commit()) {
    return QCoreApplication::translate("orvelta::ResultExport", "Не удалось записать файл %1: %2")
        .arg(path, file.errorString());
  }
  return {};
}

void PrintChart(QPrinter* printer, QChartView* view, const QString& heading) {
  QPainter painter;
  if (!painter.begin(printer)) return;
  const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
  const QRectF area(0, 0, page.width(), page.height());
  QFont font = painter.font();
  font.setPointSizeF(10);
  painter.setFont(font);
  QRectF used;
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, heading, &used);
  // Starts one text line below the heading; setBottom then stretches the height and leaves the top
  // alone.
  QRectF target(0, used.bottom() + painter.fontMetrics().height(), area.width(), 0);
  target.setBottom(area.bottom());
  // Keep the chart's proportions on the page.
  const QRectF source = view->chart()->sceneBoundingRect();
  if (source.width() > 0 && source.height() > 0) {
    const double scale =
        std::min(target.width() / source.width(), target.height() / source.height());
    // A source of 800×400 in a space of 1600×1000 gets min(2, 2.5) = 2, hence 1600×800.
    target.setSize(source.size() * scale);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  view->scene()->render(&painter, target, source);
  painter.end();
}

}  // namespace orvelta
