// Single values and all-degree passes of the classical orthogonal polynomials.
#include "special/OrthplMX.h"

#include "special/OrthplRecurrence.h"

namespace orvelta {

namespace {

using namespace orthpl;

// Upward recurrence from degrees 0 and 1 to degree n >= 0; step(k, p1, p2) gives degree k.
template <class Step>
Extended RunUp(long long n, Extended p0, Extended p1, Step step) {
  if (n == 0) return p0;
  for (long long k = 2; k <= n; ++k) {
    const Extended next = step(k, p1, p0);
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
  return RunUp(n, 1, 1 - x,
               [x](long long k, Extended l1, Extended l2) { return LaguerreStep(k, x, l1, l2); });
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
