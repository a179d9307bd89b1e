#pragma once
// One upward step of each three-term recurrence, shared by the single values, the all-degrees
// passes and the Legendre coefficients so that all of them round identically.
#include "core/Extended.h"

namespace orvelta::orthpl {

// Degrees are carried as long long: |INT_MIN| and the loop bound INT_MAX must not overflow.

// P_k = ((2k - 1)/k)·x·P_{k-1} - ((k - 1)/k)·P_{k-2}  (A&S 22.7.10), with the two ratios
// given; a caller that tabulates them once gets the same values as LegendreStep.
inline Extended LegendreRatioStep(Extended a, Extended b, Extended x, Extended p1, Extended p2) {
  return a * x * p1 - b * p2;
}
inline Extended LegendreRatioA(long long k) {
  const Extended kk = static_cast<Extended>(k);
  return (2 * kk - 1) / kk;
}
inline Extended LegendreRatioB(long long k) {
  const Extended kk = static_cast<Extended>(k);
  return (kk - 1) / kk;
}
inline Extended LegendreStep(long long k, Extended x, Extended p1, Extended p2) {
  return LegendreRatioStep(LegendreRatioA(k), LegendreRatioB(k), x, p1, p2);
}

// T_k = 2x·T_{k-1} - T_{k-2}, and the same for U_k  (A&S 22.7.4, 22.7.5)
inline Extended ChebyshevStep(Extended x, Extended t1, Extended t2) {
  return 2 * x * t1 - t2;
}

// L_k = (2k - 1 - x)·L_{k-1}/k - (k - 1)·L_{k-2}/k  (A&S 22.7.12)
inline Extended LaguerreStep(long long k, Extended x, Extended l1, Extended l2) {
  const Extended kk = static_cast<Extended>(k);
  return (2 * kk - 1 - x) * l1 / kk - (kk - 1) * l2 / kk;
}

// H_k = 2x·H_{k-1} - 2(k - 1)·H_{k-2}  (A&S 22.7.13)
inline Extended HermiteStep(long long k, Extended x, Extended h1, Extended h2) {
  const Extended kk = static_cast<Extended>(k);
  return 2 * x * h1 - 2 * (kk - 1) * h2;
}

}  // namespace orvelta::orthpl
