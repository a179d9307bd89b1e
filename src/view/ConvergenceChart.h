#pragma once
// The convergence view: max|S_n − f| on the grid and the L² error ‖S_n − f‖ against n on
// logarithmic axes (n on a linear axis when the coefficients decay geometrically, where the
// errors fall on straight lines), titled with the diagnosis of the coefficients' decay.
#include <QString>

#include "experiment/ConvergenceDiagnosis.h"

QT_BEGIN_NAMESPACE
class QChart;
class QLineSeries;
class QScatterSeries;
QT_END_NAMESPACE

namespace orvelta {

struct TConvergence;

QChart* CreateConvergenceChart();
QLineSeries* MaxErrorSeries(QChart* chart);  // "MaxErrorSeries"
QLineSeries* L2ErrorSeries(QChart* chart);   // "L2ErrorSeries"
// The two values of the n shown ("CurrentTermSeries").
QScatterSeries* CurrentTermSeries(QChart* chart);
bool ConvergenceLinearTerms(const QChart* chart);  // n on a linear axis

// Replaces the curves and the axes; n marks the partial sum shown (0: none).
void FillConvergenceChart(QChart* chart, const TConvergence& convergence, int n);
// Empties the curves and puts why in the title's second line, while the pass is under way.
void ShowConvergenceBusy(QChart* chart, const QString& why);
// Moves the mark of the n shown.
void MarkConvergenceTerm(QChart* chart, const TConvergence& convergence, int n);
// The line under the title: the diagnosis, or why there is none.
QString ConvergenceSubtitle(const QChart* chart);

// The diagnosis as the window writes it, on screen and in a saved chart alike: the fragments in
// the interface's language, the numbers with the regional separator, as the figures take it.
TDiagnosisLanguage WindowDiagnosisLanguage();

}  // namespace orvelta
