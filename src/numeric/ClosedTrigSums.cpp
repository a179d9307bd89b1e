// With φ_k(j) = πkj/M, or π(2k+1)j/(2M) = πj/(2M) + πkj/M for the quarter-wave families, and
// z_k = c_k + i·d_k (d_k the slope's coefficients), one backward DFT of length 2M gives
//   P_j = Σ_k z_k·e^{+iφ_k(j)},  Q_j = Σ_k z_k·e^{−iφ_k(j)}  (Q_j from the entry 2M − j),
// and from them Σ c·cos φ = Re(P + Q)/2, Σ d·cos φ = Im(P + Q)/2, Σ c·sin φ = Im(P − Q)/2,
// Σ d·sin φ = −Re(P − Q)/2. e^{iπkj/M} repeats in k with period 2M, so z_k is folded onto slot
// k mod 2M. The length 2M keeps the factors of M (a DST-I of M − 1 or a DCT-I of M + 1 points
// can be prime where M is a power of two).
#include "numeric/ClosedTrigSums.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "core/Constants.h"
#include "core/SinCos.h"
#include "numeric/RealTransforms.h"

namespace orvelta {

void ClosedTrigSums(TTrigFamily family, const Extended* c, const Extended* omega, std::size_t n,
                    std::size_t M, const double* x, const Extended* t, double* sums) {
  using Complex = std::complex<Extended>;
  const bool sine = family == TTrigFamily::SineInteger || family == TTrigFamily::SineHalf;
  const bool half = family == TTrigFamily::SineHalf || family == TTrigFamily::CosineHalf;
  const std::size_t period = 2 * M;
  std::vector<Complex> z(period);
  // d/dx sin(ωx) = ω·cos(ωx), d/dx cos(ωx) = −ω·sin(ωx): d_k = c_k·ω_k, its sign applied below.
  // The transform's rounding is relative to both parts together, so d is scaled by a power of
  // two near 1/max ω to the size of c: unscaled, ε·Σ|c_k·ω_k| would land in the values.
  Extended largest = 0;
  for (std::size_t k = 0; k < n; ++k) largest = std::max(largest, std::fabs(omega[k]));
  int exponent = 0;
  std::frexp(largest, &exponent);
  const Extended scale = std::ldexp(Extended(1), -exponent);
  for (std::size_t k = 0; k < n; ++k) z[k % period] += Complex(c[k], c[k] * (omega[k] * scale));
  ComplexTransform(z.data(), period);
  const Extended quarter = kPi / (2 * static_cast<Extended>(M));
  for (std::size_t j = 0; j <= M; ++j) {
    Complex p = z[j % period], q = z[(period - j) % period];
    if (half) {
      const TSinCos turn = SinCos(quarter * static_cast<Extended>(j));
      const Complex e(turn.cos, turn.sin);
      p *= e;
      q *= std::conj(e);
    }
    const Complex plus = p + q, minus = p - q;
    const Extended value = sine ? minus.imag() / 2 : plus.real() / 2;
    const Extended slope = sine ? plus.imag() / 2 : minus.real() / 2;
    sums[j] = static_cast<double>(value + slope / scale * (static_cast<Extended>(x[j]) - t[j]));
  }
}

}  // namespace orvelta
