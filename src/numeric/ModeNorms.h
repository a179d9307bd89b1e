#pragma once
// The eigenfunctions of y'' + λy = 0 on [0, L] with a1·y(0) − b1·y'(0) = 0 next to λ = 0 and
// below it, in forms whose norms and values keep their digits. Closed forms such as the norm
// L·(1 + R)/2 of sin(μx/L + φ), or ∫(A·e^{κx} + B·e^{−κx})², cancel as μ → 0: the mode tends
// to the line b1 + a1·x and the closed forms to differences of nearly equal terms.
#include "core/Extended.h"

namespace orvelta {

// ∫₀^L sin²(μx/L + φ) dx for λ = (μ/L)² > 0, tan φ = μ·b1/(a1·L) (φ = π/2 when a1 = 0). With
// κ = μ/L, sin(κx + φ) = ±κ·X/√(a1² + κ²b1²) for X = b1·cos κx + a1·sin(κx)/κ, which tends to
// b1 + a1·x, and ∫X² = b1²·C + 2a1b1·M + a1²·S from the three integrals of cos², cos·sin/κ and
// sin²/κ², each free of cancellation (S by its series for small μ). The quadratic form loses at
// most a factor 25 (the correlation of cos κx and sin(κx)/κ on [0, L] stays below 0.92).
Extended SineModeNormSquared(Extended mu, Extended a1, Extended b1, Extended L);

// The mode of λ = −(μ/L)² < 0, κ = μ/L, in one of two forms:
// - Centred (μ ≤ 1): X = b1·cosh κx + a1·sinh(κx)/κ, which tends to b1 + a1·x as μ → 0;
//   ∫X² by the Gram form as for the sine, with cosh and sinh;
// - Decaying (μ > 1): X = p·e^{−κ(L − x)} + q·e^{−κx}, the larger of |p|, |q| being 1, so that
//   no term overflows however large μ: the boundary modes of a Robin end with h = a·L/b < 0
//   decay from that end like e^{−κ·distance}. Of the ratios p/q the two conditions give, the
//   one is taken whose cancelling factor (b1κ + a1 at the left end, b2κ + a2 at the right) is
//   the larger relative to its terms: for a mode that clings to one end, the other end's.
//   ∫X² = L·((p² + q²)·(1 − e^{−2μ})/(2μ) + 2pq·e^{−μ}); its cross term is at most 0.46 of the
//   rest for μ > 1.
struct THyperbolicMode {
  enum Form : unsigned char { Centred, Decaying } form;
  Extended kappa, p, q;
  Extended normSquared;
};
THyperbolicMode HyperbolicMode(Extended mu, Extended a1, Extended b1, Extended a2, Extended b2,
                               Extended L);

// The mode's value at x in [0, L].
Extended HyperbolicModeValue(const THyperbolicMode& m, Extended L, Extended x);

// (y − sin y)/y³ and (sinh y − y)/y³ for y ≥ 0, by their series below y = 1 (DLMF 4.19.1,
// 4.33.1), where the differences would cancel.
Extended SineRemainder(Extended y);
Extended SinhRemainder(Extended y);

}  // namespace orvelta
