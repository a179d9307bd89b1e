#pragma once
// TApplication: the application object with the general error report as a last line of
// defence; an error that escapes an event handler becomes a message box, never a crash.
#include <QApplication>

namespace orvelta {

// The program's name, menu entry and icon as the desktop shows them. No display name is set:
// the platforms append it to every window title, and the main window's caption is its own.
void SetApplicationIdentity();

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace orvelta
