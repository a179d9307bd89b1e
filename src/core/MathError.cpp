#include "core/MathError.h"

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace orvelta {

namespace {

constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Each fault's machine-readable name and the text the window shows, by the enumerator's value.
struct FaultRow {
  MathFault kind;
  const char* name;
  const char* message;
};
constexpr FaultRow kFaultRows[] = {
    {MathFault::InvalidOperation, "invalid-operation", "Недопустимая операция при вычислениях"},
    {MathFault::DivisionByZero, "division-by-zero", "Деление на ноль"},
    {MathFault::Overflow, "overflow", "Переполнение при вычислениях"},
};

// A value outside the enumeration reads as the first row, as an unnamed fault is an invalid one.
const FaultRow& Row(MathFault kind) noexcept {
  const auto index = static_cast<std::size_t>(kind);
  return index < std::size(kFaultRows) ? kFaultRows[index] : kFaultRows[0];
}
// Row i describes the enumerator of value i.
static_assert([] {
  for (std::size_t i = 0; i < std::size(kFaultRows); ++i) {
    if (static_cast<std::size_t>(kFaultRows[i].kind) != i) return false;
  }
  return true;
}());

}  // namespace

const char* FaultName(MathFault kind) noexcept {
  return Row(kind).name;
}

const char* FaultMessage(MathFault kind) noexcept {
  return Row(kind).message;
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
