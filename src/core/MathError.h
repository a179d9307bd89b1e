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

// Non-finite to fault, the one rule of the whole core. A value that must be finite, or must be
// stored as a double, names its fault by what it is: NaN is an invalid operation; an infinity
// is a division by zero when that flag is raised and an overflow otherwise; a finite extended
// value beyond the double range overflowed on rounding. The raised flags are consumed by the
// error (cleared before the throw), as ThrowIfFaultRaised does, so that they cannot name the
// fault of a later computation.
MathFault ClassifyNonFinite(long double value) noexcept;
// Classifies value as above, clears the fault flags and throws.
[[noreturn, gnu::cold]] void ThrowNonFinite(long double value);

// Throws MathError when value is not finite.
inline void RequireFinite(long double value) {
  if (!(value - value == 0.0L)) [[unlikely]]
    ThrowNonFinite(value);
}

// value rounded to double; throws MathError when the double is not finite.
inline double FiniteDouble(long double value) {
  const double stored = static_cast<double>(value);
  if (!(stored - stored == 0.0)) [[unlikely]]
    ThrowNonFinite(value);
  return stored;
}

// Forces value to be computed before this point: GCC may otherwise move floating-point
// operations across a test of the status flags, which it assumes nothing reads.
template <class T>
inline void FpBarrier(T& value) noexcept {
  asm volatile("" : "+m"(value)::"memory");
}

}  // namespace orvelta
