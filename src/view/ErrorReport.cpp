#include "view/ErrorReport.h"

#include <new>
#include <stdexcept>

#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "view/MessageSink.h"
#include "view/NumberText.h"

namespace orvelta {

QString ErrorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const MathError& e) {
    return QString::fromUtf8(FaultMessage(e.Kind()));
  } catch (const std::bad_alloc&) {
    return QStringLiteral("Недостаточно памяти для выполнения расчёта");
  } catch (const std::exception& e) {
    const QString text = QString::fromUtf8(e.what());
    return text.isEmpty() ? QStringLiteral("Внутренняя ошибка программы") : text;
  } catch (...) {
    return QStringLiteral("Внутренняя ошибка программы");
  }
}

QString ErrorDetail(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const EvaluationFault& e) {
    return QStringLiteral("Сбой при вычислении f(x) в точке x = %1.").arg(CopiedNumber(e.X));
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
