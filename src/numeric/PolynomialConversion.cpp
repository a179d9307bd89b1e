/*
 * Turns Legendre and second-kind Chebyshev coefficients into those of T_m, adding from the highest
 * degree down; ChebyshevOfLegendre needs the table that HalfRisingRatios builds.
 */
#include "numeric/PolynomialConversion.h"

namespace orvelta {

std::vector<Extended> HalfRisingRatios(std::size_t n) {
  std::vector<Extended> lambda(n + 1);
  lambda[0] = 1;
  for (std::size_t l = 1; l <= n; ++l) {
    const Extended twice = 2 * static_cast<Extended>(l);
    lambda[l] = lambda[l - 1] * ((twice - 1) / twice);
  }
  return lambda;
}

Extended ChebyshevOfLegendre(std::span<const Extended> c, std::span<const Extended> lambda,
                             std::size_t m) {
  Extended sum = 0;
  // From the top: the small high-degree terms first.
  const std::size_t n = c.size();
  if (m >= n) return 0;
  // The largest index below n with the parity of m: for n = 8, m = 3 gives 7 and m = 2 gives 6.
  std::size_t k = m + (n - 1 - m) / 2 * 2;
  for (;; k -= 2) {
    sum += c[k] * (lambda[(k - m) / 2] * lambda[(k + m) / 2]);
    // Leaves at k = m, before the unsigned k could wrap below zero.
    if (k < m + 2) break;
  }
  return m == 0 ? sum : 2 * sum;
}

void ChebyshevOfSecondKind(std::span<const Extended> c, std::span<Extended> a) {
  const std::size_t n = c.size();
  Extended even = 0, odd = 0;  // the running sums over k ≡ 0 and k ≡ 1 (mod 2)
  for (std::size_t m = n; m-- > 0;) {
    // Each sum persists as m falls, so one pass yields every a_m.
    Extended& tail = m % 2 == 0 ? even : odd;
    tail += c[m];
    a[m] = m == 0 ? tail : 2 * tail;
  }
}

}  // namespace orvelta
