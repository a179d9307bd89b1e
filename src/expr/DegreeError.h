#pragma once
// A polynomial degree with a fractional part ends the evaluation with this error.
#include <stdexcept>

namespace orvelta {

inline constexpr const char* kDegreeMessage = "Первый аргумент должен быть положительным";

// A degree this large would cost seconds per evaluation (the recurrences run up to it), so a
// run of thousands of evaluations would freeze the window; such a degree is refused instead.
inline constexpr double kMaxPolynomialDegree = 100000;
inline constexpr const char* kDegreeTooLargeMessage =
    "Степень многочлена должна быть не больше 100000 по модулю";

class DegreeError : public std::runtime_error {
 public:
  explicit DegreeError(const char* text = kDegreeMessage) : std::runtime_error(text) {}
};

}  // namespace orvelta
