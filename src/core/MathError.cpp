#include "core/MathError.h"

#include <cfenv>
#include <cmath>

namespace orvelta {

namespace {
constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

const char* FaultName(MathFault kind) noexcept {
  switch (kind) {
    case MathFault::InvalidOperation:
      return "invalid-operation";
    case MathFault::DivisionByZero:
      return "division-by-zero";
    case MathFault::Overflow:
      return "overflow";
  }
  return "invalid-operation";
}

const char* FaultMessage(MathFault kind) noexcept {
  switch (kind) {
    case MathFault::InvalidOperation:
      return "Недопустимая операция при вычислениях";
    case MathFault::DivisionByZero:
      return "Деление на ноль";
    case MathFault::Overflow:
      return "Переполнение при вычислениях";
  }
  return "Недопустимая операция при вычислениях";
}

MathError::MathError(MathFault kind) : std::runtime_error(FaultMessage(kind)), kind_(kind) {}

void ClearFaultFlags() noexcept {
  std::feclearexcept(kFaultFlags);
}

std::optional<MathFault> RaisedFault() noexcept {
  const int raised = std::fetestexcept(kFaultFlags);
  if (raised & FE_INVALID) return MathFault::InvalidOperation;
  if (raised & FE_DIVBYZERO) return MathFault::DivisionByZero;
  if (raised & FE_OVERFLOW) return MathFault::Overflow;
  return std::nullopt;
}

void ThrowIfFaultRaised() {
  if (const auto fault = RaisedFault()) {
    ClearFaultFlags();
    throw MathError(*fault);
  }
}

MathFault ClassifyNonFinite(long double value) noexcept {
  if (std::isnan(value)) return MathFault::InvalidOperation;
  if (std::isfinite(value)) return MathFault::Overflow;  // only its rounding to double overflowed
  if (std::fetestexcept(FE_DIVBYZERO)) return MathFault::DivisionByZero;
  return MathFault::Overflow;
}

void ThrowNonFinite(long double value) {
  const MathFault kind = ClassifyNonFinite(value);
  ClearFaultFlags();
  throw MathError(kind);
}

}  // namespace orvelta
