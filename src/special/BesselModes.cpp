/*
 * Sorts a boundary condition by the sign of a·L/b + ν, and computes a mode's squared norm from J
 * at neighbouring orders.
 */
#include "special/BesselModes.h"

#include <cmath>

#include "special/BesselMX.h"

namespace orvelta {

TBesselZeroSide BesselZeroSide(double a, double b, double L, double nu) {
  const Extended h = static_cast<Extended>(a) * L / b;
  const Extended sum = h + nu;
  // The ≤ matters: with a = 0 and ν = 0 both sides are 0, which must give Zero.
  if (std::fabs(sum) <= 4 * 0x1p-53L * (std::fabs(h) + nu)) return TBesselZeroSide::Zero;
  return sum < 0 ? TBesselZeroSide::Below : TBesselZeroSide::Above;
}

Extended BesselModeNormSquared(Extended nu, Extended z) {
  const Extended j = BesselJ(nu, z), j1 = BesselJ(nu + 1, z);
  if (z * z < nu + 2) {
    const Extended j2 = BesselJ(nu + 2, z);
    // Nothing here divides by z, unlike the form below.
    return (j * (j - nu * j2) / (nu + 1) + j1 * j1) / 2;
  }
  const Extended jd = nu / z * j - j1;  // DLMF 10.6.2
  return (jd * jd + (1 - nu * nu / (z * z)) * j * j) / 2;
}

}  // namespace orvelta
