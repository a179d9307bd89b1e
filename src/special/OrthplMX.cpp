// Single values and all-degree passes of the classical orthogonal polynomials.
#include "special/OrthplMX.h"

#include <cmath>
#include <limits>

#include "core/MathError.h"
#include "special/OrthplRecurrence.h"

namespace orvelta {

namespace {

using namespace orthpl;

constexpr Extended kLargest = std::numeric_limits<Extended>::max();

// Upward recurrence from degrees 0 and 1 to degree n >= 0; step(k, p1, p2) gives degree k.
// A value beyond the extended range is an overflow; left alone it would become ∞ − ∞ a step
// later and be reported as an invalid operation.
template <class Step>
Extended RunUp(long long n, Extended p0, Extended p1, Step step) {
  if (n == 0) return p0;
  RequireFinite(p1);
  for (long long k = 2; k <= n; ++k) {
    const Extended next = step(k, p1, p0);
    if (!(std::fabs(next) <= kLargest)) [[unlikely]]
      throw MathError(MathFault::Overflow);
    p0 = p1;
    p1 = next;
  }
  return p1;
}

// The same recurrence, keeping every degree 0..count-1.
template <class Step>
void FillUp(int count, Extended p0, Extended p1, Extended* values, Step step) {
  if (count <= 0) return;
  values[0] = p0;
  if (count == 1) return;
  values[1] = p1;
  for (int k = 2; k < count; ++k) values[k] = step(k, values[k - 1], values[k - 2]);
}

Extended LegendreUp(long long n, Extended x) {
  return RunUp(n, 1, x,
               [x](long long k, Extended p1, Extended p2) { return LegendreStep(k, x, p1, p2); });
}

Extended ChebyshevUp(long long n, Extended x, Extended first) {
  return RunUp(n, 1, first,
               [x](long long, Extended t1, Extended t2) { return ChebyshevStep(x, t1, t2); });
}

}  // namespace

// Negative degrees follow the Legendre function's symmetry ν -> -ν - 1: P_{-n-1} = P_n
// (DLMF §14.9).
Extended LegendreP(int n, Extended x) {
  const long long degree = n >= 0 ? n : -(static_cast<long long>(n) + 1);
  return LegendreUp(degree, x);
}

// T_{-n} = T_n, since cos(-nθ) = cos nθ.
Extended ChebyshevT(int n, Extended x) {
  const long long degree = n >= 0 ? n : -static_cast<long long>(n);
  return ChebyshevUp(degree, x, x);
}

// U_{-n} = -U_{n-2} (so U_{-1} = 0), since sin((1 - n)θ) = -sin((n - 1)θ).
Extended ChebyshevU(int n, Extended x) {
  if (n >= 0) return ChebyshevUp(n, x, 2 * x);
  const long long reflected = -static_cast<long long>(n) - 2;
  if (reflected < 0) return 0;
  return -ChebyshevUp(reflected, x, 2 * x);
}

// A negative degree gives the zero polynomial, the usual p_{-1} = 0 below the start of the
// recurrence. The degree-continued Laguerre function is not a polynomial (it needs e^x).
Extended LaguerreL(int n, Extended x) {
  if (n < 0) return 0;
  if (n == 0) return 1;
  // The recurrence carried in the differences d_k = L_k − L_(k−1), k·d_k = (k−1)·d_(k−1) −
  // x·L_(k−1): near x = 0, where every L_k is close to 1, the differences are small and keep
  // their digits, while the plain form subtracts numbers of size k at every step.
  Extended l = 1 - x, d = -x;
  RequireFinite(l);
  for (long long k = 2; k <= n; ++k) {
    const Extended kk = static_cast<Extended>(k);
    d = ((kk - 1) * d - x * l) / kk;
    l += d;
    if (!(std::fabs(l) <= kLargest)) [[unlikely]]
      throw MathError(MathFault::Overflow);
  }
  return l;
}

// A negative degree gives the zero polynomial, as for LaguerreL; the degree-continued Hermite
// function would need repeated integrals of erfc.
Extended HermiteH(int n, Extended x) {
  if (n < 0) return 0;
  return RunUp(n, 1, 2 * x,
               [x](long long k, Extended h1, Extended h2) { return HermiteStep(k, x, h1, h2); });
}

void LegendrePValues(int count, Extended x, Extended* values) {
  FillUp(count, 1, x, values,
         [x](long long k, Extended p1, Extended p2) { return LegendreStep(k, x, p1, p2); });
}

void ChebyshevTValues(int count, Extended x, Extended* values) {
  FillUp(count, 1, x, values,
         [x](long long, Extended t1, Extended t2) { return ChebyshevStep(x, t1, t2); });
}

void ChebyshevUValues(int count, Extended x, Extended* values) {
  FillUp(count, 1, 2 * x, values,
         [x](long long, Extended t1, Extended t2) { return ChebyshevStep(x, t1, t2); });
}

}  // namespace orvelta
