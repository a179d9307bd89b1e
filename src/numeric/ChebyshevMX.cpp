// Chebyshev–Gauss sums for the coefficients of f in T_i and in U_i.
#include "numeric/ChebyshevMX.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace orvelta {

namespace {

// cos(π·r/(2N)) for r = 0..4N-1. Every angle of the sums, (2k + 1)·i·π/(2N) and its sine
// counterpart, is such a multiple reduced mod 4N, so the cosines are computed once, from
// angles in [0, π/4] where cos and sin are accurate to rounding; exact symmetry fills the rest.
TArray QuarterWaveTable(int N) {
  const std::int64_t n = N;
  TArray table(4 * n);
  const Extended pi = std::numbers::pi_v<Extended>;
  for (std::int64_t r = 0; r <= n; ++r) {
    // first quadrant: cos(πr/(2N)) = sin(π(N - r)/(2N))
    const Extended value = 2 * r <= n ? std::cos(static_cast<Extended>(r) / (2 * n) * pi)
                                      : std::sin(static_cast<Extended>(n - r) / (2 * n) * pi);
    table[r] = value;                      // θ
    if (r < n) table[2 * n - r] = -value;  // π - θ (r = N would give -0 at π/2)
    if (r > 0) table[2 * n + r] = -value;  // π + θ
    if (r > 0) table[4 * n - r] = value;   // 2π - θ (and +0 at 3π/2)
  }
  return table;
}

void RequireLength(int N, const TArray& C, const char* what) {
  if (C.size() < static_cast<std::size_t>(N)) throw std::invalid_argument(what);
}

}  // namespace

// C[0] = (1/N)·Σ_k f(x_k), C[i] = (2/N)·Σ_k f(x_k)·cos(iθ_k), θ_k = (2k + 1)π/(2N), the midpoint
// rule in θ for (2/π)∫ f(cos θ)·cos iθ dθ (discrete orthogonality of T_i, DLMF 18.40(ii)).
void ChebyshevTCoefficients(int N, TArray& C, TRealFunction f) {
  if (N <= 0) return;
  RequireLength(N, C, "ChebyshevTCoefficients: C shorter than N");
  const std::int64_t n = N, period = 4 * n;
  const TArray cosTable = QuarterWaveTable(N);
  TArray values(N);
  for (std::int64_t k = 0; k < n; ++k) {
    values[k] = static_cast<double>(f(static_cast<double>(cosTable[2 * k + 1])));
  }
  for (std::int64_t i = 0; i < n; ++i) {
    // angle index (2k + 1)·i mod 4N, advanced by 2i per node
    const std::int64_t step = (2 * i) % period;
    std::int64_t r = i % period;
    Extended sum = C[i];
    for (std::int64_t k = 0; k < n; ++k) {
      sum += cosTable[r] * values[k];
      r += step;
      if (r >= period) r -= period;
    }
    C[i] = (i == 0 ? 1 : 2) * sum / N;
  }
}

// C[i] = (2/N)·Σ_k f(x_k)·sin((i + 1)θ_k)·sin θ_k, the midpoint rule in θ for
// (2/π)∫ f(cos θ)·sin((i + 1)θ)·sin θ dθ. sin φ = cos(φ - π/2) reads the same table.
void ChebyshevUCoefficients(int N, TArray& C, TRealFunction f) {
  if (N <= 0) return;
  RequireLength(N, C, "ChebyshevUCoefficients: C shorter than N");
  const std::int64_t n = N, period = 4 * n;
  const TArray cosTable = QuarterWaveTable(N);
  // 2·f(x_k)·sin θ_k, with sin θ_k at angle index 2k + 1 - N
  TArray weighted(N);
  for (std::int64_t k = 0; k < n; ++k) {
    const Extended v = 2 * f(static_cast<double>(cosTable[2 * k + 1]));
    weighted[k] = v * cosTable[(2 * k + 1 - n + period) % period];
  }
  for (std::int64_t i = 0; i < n; ++i) {
    // angle index (2k + 1)(i + 1) - N mod 4N, advanced by 2(i + 1) per node
    const std::int64_t step = (2 * (i + 1)) % period;
    std::int64_t r = ((i + 1) - n + period) % period;
    Extended sum = 0;
    for (std::int64_t k = 0; k < n; ++k) {
      sum += weighted[k] * cosTable[r];
      r += step;
      if (r >= period) r -= period;
    }
    C[i] += sum / N;
  }
}

}  // namespace orvelta
