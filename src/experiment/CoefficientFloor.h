#pragma once
// The level below which a coefficient is rounding noise rather than a property of f: a
// coefficient that is zero in exact arithmetic (c_4, c_8, … of a step's sine series) comes out
// as a few units of rounding of the largest one, and on a logarithmic axis such values would
// flatten the true decay into a thin band.
#include <cstddef>
#include <span>

#include "core/Extended.h"

namespace orvelta {

// Units of double rounding of the largest coefficient that still count as noise.
inline constexpr double kFloorUlps = 8;

struct TSeriesBasis;

// How many units of rounding the coefficients of n terms carry beyond those of f's values: an
// n-point quadrature sum (Gauss–Legendre, Gauss–Chebyshev) about √n, an adaptive integral one.
double RoundingGrowth(const TSeriesBasis& basis, std::size_t n);

// kFloorUlps·ε·max|c_k|·growth, growth being the basis's rounding growth; 0 for no coefficients.
double SpectrumFloor(std::span<const Extended> c, double growth);

// Whether |c| stands above the floor (a coefficient at or below it counts as zero).
inline bool AboveFloor(Extended c, double floor) {
  return c != 0 && (c > floor || -c > floor);
}

}  // namespace orvelta
