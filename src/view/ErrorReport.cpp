/*
 * Turns a captured exception into the texts of one message box. The exception is rethrown inside a
 * try block so that the catch clauses can sort it by type, once for the main text and once for the
 * detail line.
 */
#include "view/ErrorReport.h"

#include <QCoreApplication>
#include <new>
#include <stdexcept>

#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "view/CoreText.h"
#include "view/MessageSink.h"
#include "view/NumberText.h"

namespace orvelta {

QString ErrorText(std::exception_ptr error) {
  try {
    // The pointer must hold an exception, since rethrowing a null one is undefined. The first
    // matching handler wins, so std::bad_alloc has to stay above its base std::exception or its
    // own text would be lost.
    std::rethrow_exception(error);
  } catch (const MathError& e) {
    return CoreText(FaultMessage(e.Kind()));
  } catch (const std::bad_alloc&) {
    return QCoreApplication::translate("orvelta::ErrorReport",
                                       "Недостаточно памяти для выполнения расчёта");
  } catch (const std::exception& e) {
    const QString text = CoreText(e.what());
    // An error that yields no text still gets a general sentence, so the box is not blank.
    return text.isEmpty()
               ? QCoreApplication::translate("orvelta::ErrorReport", "Внутренняя ошибка программы")
               : text;
  } catch (...) {
    return QCoreApplication::translate("orvelta::ErrorReport", "Внутренняя ошибка программы");
  }
}

QString ErrorDetail(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const EvaluationFault& e) {
    return QCoreApplication::translate("orvelta::ErrorReport",
                                       "Сбой при вычислении f(x) в точке x = %1.")
        .arg(ShownNumber(e.X));  // regional separator, 6 digits: a message, not data
  } catch (...) {
  }
  return {};
}

void ReportError(QWidget* parent, std::exception_ptr error) {
  // Showing the box must not throw out of a slot either.
  try {
    Messages().ShowMessage(parent, ErrorText(error), ErrorDetail(error));
  } catch (...) {
  }
}

}  // namespace orvelta
