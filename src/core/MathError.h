#pragma once
// One error type for arithmetic faults. Invalid operation, division by zero and overflow are
// errors; underflow, denormal and inexact results stay silent.
#include <optional>
#include <stdexcept>

namespace orvelta {

enum class MathFault : unsigned char { InvalidOperation, DivisionByZero, Overflow };

// Machine-readable name: "invalid-operation", "division-by-zero", "overflow".
const char* FaultName(MathFault kind) noexcept;
// The Russian text the window shows for the fault.
const char* FaultMessage(MathFault kind) noexcept;

class MathError : public std::runtime_error {
 public:
  explicit MathError(MathFault kind);
  MathFault Kind() const noexcept { return kind_; }

 private:
  MathFault kind_;
};

// Clears the three fault flags of the floating-point environment (x87 and SSE).
void ClearFaultFlags() noexcept;
// The fault whose flag is raised, invalid operation first, then division by zero, then overflow.
std::optional<MathFault> RaisedFault() noexcept;
// Throws MathError for a raised fault flag (clearing the flags first); returns otherwise.
void ThrowIfFaultRaised();
// The kind of a non-finite result: NaN is an invalid operation; an infinity is a division by
// zero when that flag is raised and an overflow otherwise.
MathFault ClassifyNonFinite(long double value) noexcept;
// Throws MathError when value is not finite.
inline void RequireFinite(long double value) {
  if (!(value - value == 0.0L)) [[unlikely]]
    throw MathError(ClassifyNonFinite(value));
}

// Forces value to be computed before this point: GCC may otherwise move floating-point
// operations across a test of the status flags, which it assumes nothing reads.
template <class T>
inline void FpBarrier(T& value) noexcept {
  asm volatile("" : "+m"(value)::"memory");
}

}  // namespace orvelta
