#include "numeric/ModeNorms.h"

#include <cmath>

namespace orvelta {

namespace {

// Σ_{k≥0} (±1)^k·y^{2k}/(2k + 3)!: below y = 1 the terms fall by 1/((2k + 4)(2k + 5)) or
// faster, and twelve of them reach 1/27! < 1e-28 of the first.
Extended RemainderSeries(Extended y, int sign) {
  const Extended z = y * y;
  Extended term = 1.0L / 6, sum = term;
  for (int k = 1; k < 12; ++k) {
    term *= sign * z / ((2 * k + 2) * (2 * k + 3));
    sum += term;
  }
  return sum;
}

// ∫₀^L X² for X = b1·c(κx) + a1·s(κx)/κ from the three integrals, scaled by L, L², L³.
Extended GramForm(Extended a1, Extended b1, Extended L, Extended C, Extended M, Extended S) {
  return L * (b1 * b1 * C + L * (2 * a1 * b1 * M + L * a1 * a1 * S));
}

}  // namespace

Extended SineRemainder(Extended y) {
  if (y < 1) return RemainderSeries(y, -1);
  return (y - std::sin(y)) / (y * y * y);
}

Extended SinhRemainder(Extended y) {
  if (y < 1) return RemainderSeries(y, 1);
  return (std::sinh(y) - y) / (y * y * y);
}

Extended SineModeNormSquared(Extended mu, Extended a1, Extended b1, Extended L) {
  // ∫cos² = (L/2)(1 + sin 2μ/(2μ)), ∫cos·sin/κ = (L²/2)(sin μ/μ)², ∫sin²/κ² = 2L³·(y − sin y)/y³
  // with y = 2μ.
  const Extended sinc = std::sin(mu) / mu;
  const Extended C = (1 + std::sin(2 * mu) / (2 * mu)) / 2;
  const Extended M = sinc * sinc / 2;
  const Extended S = 2 * SineRemainder(2 * mu);
  const Extended x2 = GramForm(a1, b1, L, C, M, S);
  // sin(κx + φ)² = κ²X²/(a1² + κ²b1²) = μ²X²/(a1²L² + μ²b1²)
  return mu * mu * x2 / (a1 * a1 * L * L + mu * mu * b1 * b1);
}

THyperbolicMode HyperbolicMode(Extended mu, Extended a1, Extended b1, Extended a2, Extended b2,
                               Extended L) {
  const Extended kappa = mu / L;
  if (mu <= 1) {
    const Extended sinhc = std::sinh(mu) / mu;
    const Extended C = (1 + std::sinh(2 * mu) / (2 * mu)) / 2;
    const Extended M = sinhc * sinhc / 2;
    const Extended S = 2 * SinhRemainder(2 * mu);
    return {THyperbolicMode::Centred, kappa, b1, a1, GramForm(a1, b1, L, C, M, S)};
  }
  // X = A·e^{κx} + B·e^{−κx}: the left condition gives A : B = (b1κ + a1) : (b1κ − a1), the
  // right one A·e^{2μ} : B = −(a2 − b2κ) : (a2 + b2κ); p = A·e^{μ}·s, q = B·s.
  const Extended left = b1 * kappa + a1, leftOther = b1 * kappa - a1;
  const Extended right = b2 * kappa + a2, rightOther = a2 - b2 * kappa;
  const Extended leftShare = std::fabs(left) / (std::fabs(b1 * kappa) + std::fabs(a1));
  const Extended rightShare = std::fabs(right) / (std::fabs(b2 * kappa) + std::fabs(a2));
  const Extended decay = std::exp(-mu);
  // p : q as numerator·e^{±μ} : denominator, scaled so that the larger is ±1.
  Extended p, q;
  if (leftShare >= rightShare) {
    // p : q = left·e^{μ} : leftOther
    if (std::fabs(left) >= std::fabs(leftOther) * decay) {
      p = 1;
      q = leftOther * decay / left;
    } else {
      q = 1;
      p = left / (leftOther * decay);
    }
  } else {
    // p : q = −rightOther·e^{−μ} : right
    if (std::fabs(right) >= std::fabs(rightOther) * decay) {
      q = 1;
      p = -rightOther * decay / right;
    } else {
      p = 1;
      q = -right / (rightOther * decay);
    }
  }
  const Extended norm =
      L * ((p * p + q * q) * (-std::expm1(-2 * mu)) / (2 * mu) + 2 * p * q * decay);
  return {THyperbolicMode::Decaying, kappa, p, q, norm};
}

Extended HyperbolicModeValue(const THyperbolicMode& m, Extended L, Extended x) {
  if (m.form == THyperbolicMode::Centred) {
    const Extended t = m.kappa * x;
    // sinh(κx)/κ keeps its digits: sinh t ≈ t has no cancellation
    const Extended sinhOverKappa = m.kappa != 0 ? std::sinh(t) / m.kappa : x;
    return m.p * std::cosh(t) + m.q * sinhOverKappa;
  }
  return m.p * std::exp(-m.kappa * (L - x)) + m.q * std::exp(-m.kappa * x);
}

}  // namespace orvelta
