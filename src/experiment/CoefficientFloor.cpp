/*
 * Sets the noise level for coefficients by scaling the largest magnitude with double rounding and
 * a growth factor chosen by basis family.
 */
#include "experiment/CoefficientFloor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "experiment/basis/Basis.h"

namespace orvelta {

double RoundingGrowth(const TSeriesBasis& basis, std::size_t n) {
  const TBasisFamily* family = FindFamily(basis.Basis);
  const bool polynomial = family && family->IsPolynomial();
  // 100 terms of a polynomial basis give 10; n = 0 counts as 1.
  return polynomial ? std::sqrt(static_cast<double>(std::max<std::size_t>(n, 1))) : 1.0;
}

double SpectrumFloor(std::span<const Extended> c, double growth) {
  Extended largest = 0;
  // A NaN fails the comparison inside max and leaves the largest value unchanged.
  for (const Extended value : c) largest = std::max(largest, std::fabs(value));
  return static_cast<double>(kFloorUlps * std::numeric_limits<double>::epsilon() * largest *
                             growth);
}

}  // namespace orvelta
