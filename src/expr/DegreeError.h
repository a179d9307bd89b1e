#pragma once
// A polynomial degree with a fractional part ends the evaluation with this error.
#include <stdexcept>

namespace orvelta {

inline constexpr const char* kDegreeMessage = "Первый аргумент должен быть положительным";

class DegreeError : public std::runtime_error {
 public:
  DegreeError() : std::runtime_error(kDegreeMessage) {}
};

}  // namespace orvelta
