#pragma once
// Extended precision is the x87 80-bit format; the numerical routines rely on its 64-bit mantissa.
#include <limits>
#include <vector>

namespace orvelta {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the x87 extended format (64-bit mantissa)");

// A dynamic array of extended reals indexed from 0. Coefficient routines receive it with its
// length set and every element zero, add their results into it and never resize it.
using TArray = std::vector<Extended>;

}  // namespace orvelta
