#pragma once
// The partial sum of a three-term-recurrence family at one grid point, shared by the run and
// the slider so that a slider at n = N gives the run's sums to the bit.
#include <cstddef>

#include "core/Extended.h"

namespace orvelta::detail {

// S(x) = Σ_{k<n} c_k·p_k(x) for a family with p_0 = 1, p_1 = first·x and
// p_k = step(k, x, p_{k−1}, p_{k−2}); each term is formed in extended precision and added to a
// running sum held as a double, as SumSeries does.
template <class Coefficients, class Step>
double PolynomialSumAt(const Coefficients& c, std::size_t n, Extended first, Step& step,
                       Extended x) {
  Extended p0 = 1, p1 = first * x;
  double s = 0.0;
  if (n > 0) s = static_cast<double>(s + c[0] * p0);
  if (n > 1) s = static_cast<double>(s + c[1] * p1);
  for (std::size_t k = 2; k < n; ++k) {
    const Extended next = step(k, x, p1, p0);
    p0 = p1;
    p1 = next;
    s = static_cast<double>(s + c[k] * next);
  }
  return s;
}

// The same sum at two points side by side: each point is a chain of dependent x87 operations,
// and two chains still fit the register stack, where stored and reloaded 80-bit values would
// cost more than the arithmetic. Each chain does exactly the arithmetic of PolynomialSumAt.
template <class Coefficients, class Step>
void PolynomialSumPair(const Coefficients& c, std::size_t n, Extended first, Step& step,
                       Extended xa, Extended xb, double& sa, double& sb) {
  Extended a0 = 1, a1 = first * xa, b0 = 1, b1 = first * xb;
  sa = 0.0;
  sb = 0.0;
  if (n > 0) {
    sa = static_cast<double>(sa + c[0] * a0);
    sb = static_cast<double>(sb + c[0] * b0);
  }
  if (n > 1) {
    sa = static_cast<double>(sa + c[1] * a1);
    sb = static_cast<double>(sb + c[1] * b1);
  }
  for (std::size_t k = 2; k < n; ++k) {
    const Extended ck = c[k];
    const Extended na = step(k, xa, a1, a0), nb = step(k, xb, b1, b0);
    a0 = a1;
    a1 = na;
    b0 = b1;
    b1 = nb;
    sa = static_cast<double>(sa + ck * na);
    sb = static_cast<double>(sb + ck * nb);
  }
}

}  // namespace orvelta::detail
