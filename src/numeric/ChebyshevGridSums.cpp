#include "numeric/ChebyshevGridSums.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <complex>
#include <cstddef>

#include "core/Constants.h"
#include "core/SinCos.h"
#include "numeric/RealTransforms.h"

namespace orvelta {

namespace {

constexpr std::size_t kHalf = kStencil / 2;
constexpr std::size_t kTwiddleAnchor = 32;

// The barycentric weights of the nodes 0 … q − 1: w_m = (−1)^(q−1−m)/(m!·(q − 1 − m)!).
const std::array<Extended, kStencil>& StencilWeights() {
  static const std::array<Extended, kStencil> weights = [] {
    std::array<Extended, kStencil> w{};
    std::array<Extended, kStencil> factorial{};
    factorial[0] = 1;
    for (std::size_t m = 1; m < kStencil; ++m) factorial[m] = factorial[m - 1] * m;
    for (std::size_t m = 0; m < kStencil; ++m) {
      const Extended sign = (kStencil - 1 - m) % 2 == 0 ? 1 : -1;
      w[m] = sign / (factorial[m] * factorial[kStencil - 1 - m]);
    }
    return w;
  }();
  return weights;
}

}  // namespace

TChebyshevSamples ChebyshevSampleTable(std::size_t n) {
  TChebyshevSamples s;
  s.K = kOversampling * std::bit_ceil(2 * std::max<std::size_t>(n, 1)) / 2;
  s.values.assign(s.K + 1 + 2 * kHalf, 0.0L);
  // A row per residue, a few cache lines apart.
  s.stride = (s.K / kOversampling + 1 + 15) / 8 * 8;
  s.byResidue.assign(kOversampling * s.stride, 0.0L);
  return s;
}

void FillChebyshevPhase(std::span<const Extended> a, std::size_t r, TChebyshevSamples& s) {
  using Complex = std::complex<Extended>;
  const std::size_t length = 2 * s.K / kOversampling;
  std::vector<Complex> z(length);
  // e^{iπkr/K} by rotation along k, taken afresh every kTwiddleAnchor terms: a rotation adds
  // about two units of rounding, so the drift stays below 1e-17. Real arithmetic: the complex
  // product of the library checks for infinities at every step.
  const Extended step = kPi * static_cast<Extended>(r) / static_cast<Extended>(s.K);
  const TSinCos turn = SinCos(step);
  Extended c = 1, sn = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (k % kTwiddleAnchor == 0) {
      const TSinCos fresh = SinCos(step * static_cast<Extended>(k));
      c = fresh.cos;
      sn = fresh.sin;
    }
    z[k] = Complex(a[k] * c, a[k] * sn);
    const Extended next = c * turn.cos - sn * turn.sin;
    sn = sn * turn.cos + c * turn.sin;
    c = next;
  }
  ComplexTransform(z.data(), length);
  // Y_p gives i = σp + r; the partner phase σ − r is conj(Y_{L−p−1}), i = σ(p + 1) − r.
  Extended* row = s.byResidue.data() + r * s.stride;
  for (std::size_t p = 0, i = r; i <= s.K; ++p, i += kOversampling) row[p] = z[p].real();
  if (r == 0 || 2 * r == kOversampling) return;
  Extended* partner = s.byResidue.data() + (kOversampling - r) * s.stride;
  for (std::size_t p = 0, i = kOversampling - r; i <= s.K; ++p, i += kOversampling)
    partner[p] = z[length - p - 1].real();
}

void FinishChebyshevSamples(TChebyshevSamples& s) {
  Extended* g = s.values.data() + kHalf;  // g[i] = g(θ_i)
  for (std::size_t i = 0; i <= s.K; ++i)
    g[i] = s.byResidue[(i % kOversampling) * s.stride + i / kOversampling];
  for (std::size_t i = 1; i <= kHalf; ++i) {
    g[-static_cast<std::ptrdiff_t>(i)] = g[i];  // g(−θ) = g(θ)
    g[s.K + i] = g[s.K - i];                    // g(π + θ) = g(π − θ)
  }
}

TChebyshevSamples SampleChebyshevSeries(std::span<const Extended> a) {
  TChebyshevSamples s = ChebyshevSampleTable(a.size());
  for (std::size_t r = 0; r < kChebyshevPhases; ++r) FillChebyshevPhase(a, r, s);
  FinishChebyshevSamples(s);
  return s;
}

Extended ChebyshevSeriesAt(const TChebyshevSamples& s, double x) {
  const Extended scale = static_cast<Extended>(s.K) / kPi;
  const Extended u = std::acos(static_cast<Extended>(x)) * scale;
  const std::size_t cell = std::min(static_cast<std::size_t>(u), s.K);
  // Nodes cell − kHalf + 1 … cell + kHalf at offsets 0 … q − 1, t between the middle two; u − cell
  // is exact, and the shift rounds at most an ulp of kHalf, 10⁻¹⁸ of a step.
  const Extended t = u - static_cast<Extended>(cell) + static_cast<Extended>(kHalf - 1);
  const Extended* y = s.values.data() + cell + 1;
  // ℓ_m(t) = ∏_{i≠m}(t − i) from prefix and suffix products: no division, and exact at a node.
  std::array<Extended, kStencil + 1> prefix;
  prefix[0] = 1;
  for (std::size_t m = 0; m < kStencil; ++m) prefix[m + 1] = prefix[m] * (t - m);
  const std::array<Extended, kStencil>& w = StencilWeights();
  Extended suffix = 1, sum = 0;
  for (std::size_t m = kStencil; m-- > 0;) {
    sum += w[m] * (prefix[m] * suffix) * y[m];
    suffix *= t - m;
  }
  return sum;
}

}  // namespace orvelta
