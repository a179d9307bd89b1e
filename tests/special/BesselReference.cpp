/*
 * Each function widens the order and argument exactly to the 50-digit type before the call, so
 * Boost works entirely in Reference50 and the result is rounded to Extended once, on return.
 */
#include "BesselReference.h"

#include <boost/math/special_functions/bessel.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

namespace orvelta::testing_support {

namespace {
using Reference50 = boost::multiprecision::cpp_bin_float_50;
}  // namespace

Extended ReferenceJ(Extended nu, Extended x) {
  return boost::math::cyl_bessel_j(Reference50(nu), Reference50(x)).convert_to<Extended>();
}
// Boost calls the second-kind function Y the Neumann function, hence the different name here.
Extended ReferenceY(Extended nu, Extended x) {
  return boost::math::cyl_neumann(Reference50(nu), Reference50(x)).convert_to<Extended>();
}
Extended ReferenceI(Extended nu, Extended x) {
  return boost::math::cyl_bessel_i(Reference50(nu), Reference50(x)).convert_to<Extended>();
}
Extended ReferenceK(Extended nu, Extended x) {
  return boost::math::cyl_bessel_k(Reference50(nu), Reference50(x)).convert_to<Extended>();
}

}  // namespace orvelta::testing_support
