#pragma once
// Reference values of the cylinder functions from Boost.Math at 50 decimal digits: a code base
// apart from ours, and far more digits than the extended results it checks.
#include <boost/math/special_functions/bessel.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include "core/Extended.h"

namespace orvelta::testing_support {

using Reference50 = boost::multiprecision::cpp_bin_float_50;

inline Extended ReferenceJ(Extended nu, Extended x) {
  return boost::math::cyl_bessel_j(Reference50(nu), Reference50(x)).convert_to<Extended>();
}
inline Extended ReferenceY(Extended nu, Extended x) {
  return boost::math::cyl_neumann(Reference50(nu), Reference50(x)).convert_to<Extended>();
}
inline Extended ReferenceI(Extended nu, Extended x) {
  return boost::math::cyl_bessel_i(Reference50(nu), Reference50(x)).convert_to<Extended>();
}
inline Extended ReferenceK(Extended nu, Extended x) {
  return boost::math::cyl_bessel_k(Reference50(nu), Reference50(x)).convert_to<Extended>();
}

}  // namespace orvelta::testing_support
