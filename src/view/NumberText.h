#pragma once
// Numbers as the window shows them and as it copies them. Shown numbers (figures, readout, axes)
// take the regional decimal separator; copied and exported numbers take "." and every digit a
// double needs, so that they paste back into an entry, a spreadsheet or a script unchanged.
#include <QString>

namespace orvelta {

// The decimal separator of the regional settings, "." where it is not a single Latin-1 sign.
char LocaleSeparator();
// The figures' result format with LocaleSeparator.
QString ShownNumber(double value);
// Shortest text that reads back as the same double, with ".".
QString CopiedNumber(double value);

// Plain text as HTML for a chart, a label or a tooltip: escaped, with the subscripts of names
// such as J_ν, c_k, φ_k and S_n set as subscripts.
QString RichText(const QString& plain);

}  // namespace orvelta
