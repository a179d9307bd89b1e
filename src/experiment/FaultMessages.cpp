/*
 * Turns the kind of a quadrature budget error into Russian text for the user.
 */
#include "experiment/FaultMessages.h"

namespace orvelta {

std::string BudgetMessage(QuadratureBudgetError::Kind kind) {
  if (kind == QuadratureBudgetError::Samples)
    return "Коэффициенты не удалось вычислить с нужной точностью: функция меняется так быстро, "
           "что её пришлось бы вычислить больше " +
           std::to_string(kSampleBudget) + " раз. Упростите функцию";
  // Reached for each kind other than Samples, so a kind added later would also get this time
  // message until it has its own branch.
  return "Коэффициенты не удалось вычислить за разумное время: функция меняется слишком "
         "быстро для такого кол-ва членов ряда. Уменьшите кол-во членов ряда или упростите "
         "функцию";
}

}  // namespace orvelta
