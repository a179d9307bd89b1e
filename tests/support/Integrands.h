#pragma once
// Integrands whose expansions and integrals the tests know in closed form, taken by function
// pointer by the case tables.
#include "core/Extended.h"

namespace orvelta::testing_support {

inline Extended One(double) {
  return 1;
}
inline Extended Identity(double x) {
  return x;
}
inline Extended Square(double x) {
  return Extended(x) * x;
}

}  // namespace orvelta::testing_support
