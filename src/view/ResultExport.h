#pragma once
// Writing the results of a run out of the window: the CSV file, any text file, the printout.
#include <QString>
#include <span>

QT_BEGIN_NAMESPACE
class QChartView;
class QPrinter;
QT_END_NAMESPACE

namespace orvelta {

struct TRunResults;

// One table with "." as the separator: x, f, S (for the n shown) on each grid point, and beside
// the first N rows k, c_k and, where the basis has them, the root and the eigenvalue.
QString ResultsCsv(const TRunResults& results, std::span<const double> sums);

// Writes text as UTF-8, replacing the file only once all of it is written. Returns "" or the
// reason of failure.
QString WriteTextFile(const QString& path, const QString& text);

// One page: the heading lines, then the chart of the view scaled to the rest of the page.
void PrintChart(QPrinter* printer, QChartView* view, const QString& heading);

}  // namespace orvelta
