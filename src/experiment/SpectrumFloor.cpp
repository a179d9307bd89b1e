/*
 * Scales the largest coefficient magnitude into one absolute rounding floor, which is 0 for an
 * empty span.
 */
#include "experiment/SpectrumFloor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvelta {

double SpectrumFloor(std::span<const Extended> c, double growth) {
  Extended largest = 0;
  // A NaN is passed over, since max keeps its first argument when the comparison fails.
  for (const Extended value : c) largest = std::max(largest, std::fabs(value));
  return static_cast<double>(kFloorUlps * std::numeric_limits<double>::epsilon() * largest *
                             growth);
}

}  // namespace orvelta
