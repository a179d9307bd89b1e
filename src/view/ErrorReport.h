#pragma once
// The general error report: an error that escapes a command becomes one message box with a
// clear text for its kind, and the program goes on with the state the command left.
#include <QString>
#include <exception>
#include <utility>

class QWidget;

namespace orvelta {

// The text shown for the error held by error.
QString ErrorText(std::exception_ptr error);
// The informative line under it: for a fault of f, the x where it happened; else empty.
QString ErrorDetail(std::exception_ptr error);
// Shows ErrorText(error) and ErrorDetail(error) through the message sink.
void ReportError(QWidget* parent, std::exception_ptr error);

// Runs command; nothing it throws leaves this call (Qt slots must not throw).
template <class Command>
void GuardCommand(QWidget* parent, Command&& command) noexcept {
  try {
    std::forward<Command>(command)();
  } catch (...) {
    ReportError(parent, std::current_exception());
  }
}

}  // namespace orvelta
