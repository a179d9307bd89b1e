// Chebyshev–Gauss sums for the coefficients of f in T_i and in U_i.
#include "numeric/ChebyshevMX.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "numeric/RealTransforms.h"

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

// Adds Σ_k g[k]·table[(first_i + k·step_i) mod period], k = 0..n-1 in order, to sum[i] for
// `Rows` rows at once: g[k] is loaded once for all rows, and the independent sums hide the
// latency of the additions.
template <int Rows, class G>
void AddRows(std::int64_t n, const TArray& table, const G* g, const std::int64_t* first,
             const std::int64_t* step, Extended* sum) {
  const std::int64_t period = static_cast<std::int64_t>(table.size());
  std::int64_t r[Rows];
  Extended s[Rows];
  for (int row = 0; row < Rows; ++row) {
    r[row] = first[row];
    s[row] = sum[row];
  }
  for (std::int64_t k = 0; k < n; ++k) {
    const Extended gk = g[k];
    for (int row = 0; row < Rows; ++row) {
      s[row] += table[r[row]] * gk;
      r[row] += step[row];
      if (r[row] >= period) r[row] -= period;
    }
  }
  for (int row = 0; row < Rows; ++row) sum[row] = s[row];
}

constexpr int kRows = 4;

// Runs AddRows over rows i = 0..n-1, row i starting at angle index first(i) with step step(i).
template <class G, class First, class Step>
void AddAllRows(std::int64_t n, const TArray& table, const G* g, First first, Step step,
                Extended* sums) {
  std::int64_t i = 0;
  for (; i + kRows <= n; i += kRows) {
    std::int64_t f[kRows], d[kRows];
    for (int row = 0; row < kRows; ++row) {
      f[row] = first(i + row);
      d[row] = step(i + row);
    }
    AddRows<kRows>(n, table, g, f, d, sums + i);
  }
  for (; i < n; ++i) {
    const std::int64_t f = first(i), d = step(i);
    AddRows<1>(n, table, g, &f, &d, sums + i);
  }
}

TChebyshevMethod MethodFor(int N) {
  return N >= kChebyshevTransformFrom ? TChebyshevMethod::Transform : TChebyshevMethod::Direct;
}

}  // namespace

void ChebyshevTCoefficients(int N, TArray& C, TRealFunction f) {
  ChebyshevTCoefficients(N, C, f, MethodFor(N));
}

void ChebyshevUCoefficients(int N, TArray& C, TRealFunction f) {
  ChebyshevUCoefficients(N, C, f, MethodFor(N));
}

// C[0] = (1/N)·Σ_k f(x_k), C[i] = (2/N)·Σ_k f(x_k)·cos(iθ_k), θ_k = (2k + 1)π/(2N), the midpoint
// rule in θ for (2/π)∫ f(cos θ)·cos iθ dθ (discrete orthogonality of T_i, DLMF 18.40(ii)).
// Σ_k f(x_k)·cos(iθ_k) is half the type-II cosine transform of the values.
void ChebyshevTCoefficients(int N, TArray& C, TRealFunction f, TChebyshevMethod method) {
  if (N <= 0) return;
  RequireLength(N, C, "ChebyshevTCoefficients: C shorter than N");
  const std::int64_t n = N, period = 4 * n;
  const TArray cosTable = QuarterWaveTable(N);
  // f(x_k) rounded to double, as the sums use it; a double also loads faster than an extended
  std::vector<double> values(N);
  for (std::int64_t k = 0; k < n; ++k) {
    values[k] = static_cast<double>(f(static_cast<double>(cosTable[2 * k + 1])));
  }
  if (method == TChebyshevMethod::Transform) {
    TArray y(values.begin(), values.end());
    RealTransform(TTransform::CosineII, y.data(), y.size());
    for (std::int64_t i = 0; i < n; ++i) C[i] += y[i] / 2;
  } else {
    // row i: angle index (2k + 1)·i mod 4N, advanced by 2i per node
    AddAllRows(
        n, cosTable, values.data(), [&](std::int64_t i) { return i % period; },
        [&](std::int64_t i) { return (2 * i) % period; }, C.data());
  }
  for (std::int64_t i = 0; i < n; ++i) C[i] = (i == 0 ? 1 : 2) * C[i] / N;
}

// C[i] = (2/N)·Σ_k f(x_k)·sin((i + 1)θ_k)·sin θ_k, the midpoint rule in θ for
// (2/π)∫ f(cos θ)·sin((i + 1)θ)·sin θ dθ. sin φ = cos(φ - π/2) reads the same table. The sum over
// k is half the type-II sine transform of 2·f(x_k)·sin θ_k.
void ChebyshevUCoefficients(int N, TArray& C, TRealFunction f, TChebyshevMethod method) {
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
  TArray sums(N, 0.0L);
  if (method == TChebyshevMethod::Transform) {
    sums = weighted;
    RealTransform(TTransform::SineII, sums.data(), sums.size());
    for (Extended& s : sums) s /= 2;
  } else {
    // row i: angle index (2k + 1)(i + 1) - N mod 4N, advanced by 2(i + 1) per node
    AddAllRows(
        n, cosTable, weighted.data(), [&](std::int64_t i) { return (i + 1 - n + period) % period; },
        [&](std::int64_t i) { return (2 * (i + 1)) % period; }, sums.data());
  }
  for (std::int64_t i = 0; i < n; ++i) C[i] += sums[i] / N;
}

}  // namespace orvelta
