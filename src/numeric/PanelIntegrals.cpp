// The sine moments of the sampled f, and the spherical Bessel values they need.
#include "numeric/PanelIntegrals.h"

#include <algorithm>

namespace orvelta {

namespace {

// Below this θ the two-term series of j_k is exact to extended rounding (next term θ⁴/40).
constexpr Extended kSeriesTheta = 1e-6L;
// Miller's start above the highest order wanted, count − 1 = 15. The start's error in j_k falls
// like (j_start/j_k)², and j_{m+1}/j_m ≈ θ/(2m + 3) beyond the turning point, so 8 + 1.5·θ
// orders (at most 30, enough at θ = 16) keep it below extended rounding; the many small
// panels around a kink of f take the short recurrence.
constexpr int kMillerMinimum = 8;
constexpr int kMillerMaximum = 30;

// From here the upward recurrence of i_k is stable to the last orders: the solution it must
// not pick up is e^{−2θ} smaller, and the steps (2k + 1)/θ stay below 1/8 for k < 16.
constexpr Extended kUpwardTheta = 256;

}  // namespace

void SphericalBesselJ(Extended theta, int count, Extended* j) {
  if (count <= 0) return;
  if (theta < kSeriesTheta) {
    // j_k(θ) = θ^k/(2k + 1)!!·(1 − θ²/(2(2k + 3)) + …)  (DLMF 10.53.1)
    Extended power = 1;
    for (int k = 0; k < count; ++k) {
      j[k] = power * (1 - theta * theta / (2 * (2 * k + 3)));
      power *= theta / (2 * k + 3);
    }
    return;
  }
  const Extended s = std::sin(theta), c = std::cos(theta);
  const Extended j0 = s / theta;
  const Extended j1 = (j0 - c) / theta;
  if (theta >= count) {
    j[0] = j0;
    if (count > 1) j[1] = j1;
    const Extended inverse = 1 / theta;
    for (int k = 1; k + 1 < count; ++k) j[k + 1] = (2 * k + 1) * inverse * j[k] - j[k - 1];
    return;
  }
  // j_{k−1} = (2k + 1)/θ·j_k − j_{k+1}, from zero far above the last order wanted.
  const int extra = std::min(kMillerMaximum, kMillerMinimum + static_cast<int>(1.5L * theta) + 1);
  const Extended inverse = 1 / theta;
  Extended above = 0, here = 1e-30L;
  for (int k = count + extra; k >= 1; --k) {
    const Extended below = (2 * k + 1) * inverse * here - above;
    above = here;
    here = below;
    if (k - 1 < count) j[k - 1] = here;
    if (std::fabs(here) > 1e300L) {
      // rescale what is already stored, so nothing overflows for small θ
      for (int i = k - 1; i < count; ++i) j[i] *= 1e-300L;
      above *= 1e-300L;
      here *= 1e-300L;
    }
  }
  const Extended norm = std::fabs(j0) >= std::fabs(j1) ? j0 / j[0] : j1 / j[1];
  for (int k = 0; k < count; ++k) j[k] *= norm;
}

void ScaledSphericalBesselI(Extended theta, int count, Extended* i) {
  if (count <= 0) return;
  if (theta < kSeriesTheta) {
    // i_k(θ) = θ^k/(2k + 1)!!·(1 + θ²/(2(2k + 3)) + …)  (DLMF 10.53.3)
    const Extended scale = std::exp(-theta);
    Extended power = 1;
    for (int k = 0; k < count; ++k) {
      i[k] = scale * power * (1 + theta * theta / (2 * (2 * k + 3)));
      power *= theta / (2 * k + 3);
    }
    return;
  }
  const Extended inverse = 1 / theta;
  const Extended decay = std::exp(-2 * theta);
  // e^{−θ}·sinh θ/θ and e^{−θ}·(cosh θ/θ − sinh θ/θ²), DLMF 10.49.8
  const Extended i0 = -std::expm1(-2 * theta) * inverse / 2;
  if (theta >= kUpwardTheta) {
    i[0] = i0;
    if (count > 1) i[1] = (1 + decay) * inverse / 2 - i0 * inverse;
    for (int k = 1; k + 1 < count; ++k) i[k + 1] = i[k - 1] - (2 * k + 1) * inverse * i[k];
    return;
  }
  // i_{k−1} = (2k + 1)/θ·i_k + i_{k+1}: every term positive, from zero far above the last
  // order wanted. The start's error falls like (i_start/i_k)², and i_n/i_0 ≈ e^{−n²/(2θ)} while
  // n < θ, so √(64θ) orders beyond the last leave it below e^{−32} at every θ < 256.
  const int extra = kMillerMinimum + static_cast<int>(std::ceil(std::sqrt(64 * theta)));
  Extended above = 0, here = 1e-30L;
  for (int k = count + extra; k >= 1; --k) {
    const Extended below = (2 * k + 1) * inverse * here + above;
    above = here;
    here = below;
    if (k - 1 < count) i[k - 1] = here;
    if (here > 1e300L) {
      for (int n = k - 1; n < count; ++n) i[n] *= 1e-300L;
      above *= 1e-300L;
      here *= 1e-300L;
    }
  }
  const Extended norm = i0 / i[0];
  for (int k = 0; k < count; ++k) i[k] *= norm;
}

Extended ExponentialIntegral(const TSampledFunction& f, Extended kappa) {
  Extended total = 0;
  Extended iv[panel::kSamples];
  const Extended rate = std::fabs(kappa);
  for (const TSamplePanel& p : f.panels) {
    const Extended half = (Extended(p.v) - p.u) / 2;
    ScaledSphericalBesselI(rate * half, panel::kSamples, iv);
    // e^{κ(m − anchor)}·i_j(±θ) = e^{−|κ|·d}·(±1)^j·e^{−θ}·i_j(θ), d the panel's distance
    // from the anchor; t → −t turns the odd P_j for κ < 0.
    const Extended distance = kappa > 0 ? Extended(f.b) - p.v : Extended(p.u) - f.a;
    Extended even = 0, odd = 0;
    for (int k = 0; k < panel::kSamples; k += 2) {
      even += p.a[k] * iv[k];
      odd += p.a[k + 1] * iv[k + 1];
    }
    const Extended sum = kappa > 0 ? even + odd : even - odd;
    total += 2 * half * std::exp(-rate * distance) * sum;
  }
  return total;
}

long double WeightedNodeCount(const TSampledFunction& f, Extended rate, bool gradedAtA) {
  long double count = 0;
  for (const TSamplePanel& p : f.panels) {
    const Extended phase = (Extended(p.v) - p.u) * std::fabs(rate);
    const bool atA = gradedAtA && p.u == f.a;
    if (phase <= kSamplePanelPhase && !atA) {
      count += panel::kSamples;
      continue;
    }
    const Extended pieces = phase > kSubPanelPhase ? std::ceil(phase / kSubPanelPhase) : 1;
    count += (pieces + (atA ? kGradedLevels : 0)) * PieceNodes(phase / pieces);
  }
  return count;
}

Extended SineIntegral(const TSampledFunction& f, Extended omega, Extended phi) {
  Extended total = 0;
  Extended jv[panel::kSamples];
  for (const TSamplePanel& p : f.panels) {
    const Extended mid = (Extended(p.u) + p.v) / 2, half = (Extended(p.v) - p.u) / 2;
    SphericalBesselJ(omega * half, panel::kSamples, jv);
    // ∫ p·e^{iθt} = 2(E + iO) with E, O the sums over even and odd j with the signs of i^j.
    Extended even = 0, odd = 0;
    for (int k = 0; k < panel::kSamples; k += 4) {
      even += p.a[k] * jv[k] - p.a[k + 2] * jv[k + 2];
      odd += p.a[k + 1] * jv[k + 1] - p.a[k + 3] * jv[k + 3];
    }
    const Extended psi = omega * mid + phi;
    total += 2 * half * (std::sin(psi) * even + std::cos(psi) * odd);
  }
  return total;
}

}  // namespace orvelta
