#pragma once
// The program's English texts: the catalogue lrelease builds from the repository's .ts, kept in
// the view's resources so that the window and the command line's chart export load the same one.
#include <QString>

namespace orvelta {

inline QString EnglishTextsFile() {
  return QStringLiteral(":/i18n/orvelta_en.qm");
}

}  // namespace orvelta
