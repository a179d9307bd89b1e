#include "numeric/ChebyshevGridSums.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Constants.h"
#include "numeric/RealTransforms.h"

namespace orvelta {

namespace {

constexpr std::size_t kHalf = kStencil / 2;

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

TChebyshevSamples SampleChebyshevSeries(std::span<const Extended> a) {
  const std::size_t n = std::max<std::size_t>(a.size(), 1);
  TChebyshevSamples s;
  s.K = kOversampling * n;
  // REDFT00 of K + 1 values: Y_i = X_0 + (−1)^i·X_K + 2·Σ_{0<j<K} X_j·cos(πji/K).
  std::vector<Extended> y(s.K + 1, 0.0L);
  for (std::size_t k = 0; k < a.size(); ++k) y[k] = k == 0 ? a[0] : a[k] / 2;
  RealTransform(TTransform::CosineI, y.data(), y.size());
  s.values.assign(s.K + 1 + 2 * kHalf, 0.0L);
  std::copy(y.begin(), y.end(), s.values.begin() + kHalf);
  for (std::size_t i = 1; i <= kHalf; ++i) {
    s.values[kHalf - i] = y[i];              // g(−θ) = g(θ)
    s.values[kHalf + s.K + i] = y[s.K - i];  // g(π + θ) = g(π − θ)
  }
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
