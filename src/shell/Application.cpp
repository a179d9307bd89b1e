#include "shell/Application.h"

#include <exception>

#include "experiment/view/ErrorReport.h"

namespace orvelta {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Orvelta"));
  setApplicationDisplayName(QStringLiteral("Орвелта"));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportError(activeWindow(), std::current_exception());
    return false;
  }
}

}  // namespace orvelta
