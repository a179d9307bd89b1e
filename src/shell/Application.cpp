#include "shell/Application.h"

#include <QIcon>
#include <exception>

#include "shell/Translations.h"
#include "view/ErrorReport.h"

namespace orvelta {

void SetApplicationIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("Orvelta"));
  // Wayland compositors find the menu entry, and with it the icon, by this name: the
  // reverse-DNS id that the entry and the AppStream metadata share.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.orvelta.Orvelta"));
  // From the resources, so an uninstalled build shows the icon too.
  QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/orvelta.svg")));
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  SetApplicationIdentity();
  InstallTranslations(ChosenLanguage());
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
