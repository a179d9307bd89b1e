#include "special/BesselMX.h"

namespace orvelta {

void BesselJZeros(double, int, double*) {}
void BesselJDerivZeros(double, int, double*) {}
void BesselMixedZeros(double, double, int, double*) {}

}  // namespace orvelta
