// The numerical layers raise a budget fault by kind with a technical text; what reaches the
// user from a run is the Russian message of that kind.
#include <gtest/gtest.h>

#include <string>

#include "experiment/Experiment.h"
#include "numeric/SampledFunction.h"

namespace orvelta {
namespace {

TEST(FaultMessages, AFunctionBeyondTheSampleBudgetEndsTheRunWithTheUsersMessage) {
  TEntryTexts t;
  t.FuncEdit = "Sin(1e8*x)";  // a period of 6e-8: no panel split resolves it within the budget
  TExperiment page;
  try {
    (void)page.Calculate(t, nullptr, 2);
    FAIL() << "expected the budget error";
  } catch (const QuadratureBudgetError& e) {
    EXPECT_EQ(e.BudgetKind(), QuadratureBudgetError::Samples);
    EXPECT_EQ(std::string(e.what()),
              "Коэффициенты не удалось вычислить с нужной точностью: функция меняется так "
              "быстро, что её пришлось бы вычислить больше 2097152 раз. Упростите функцию");
  }
}

}  // namespace
}  // namespace orvelta
