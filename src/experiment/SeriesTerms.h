#pragma once
// TSeriesTerms: the eigenfunctions of a finished run as the convergence tools need them: every
// φ_0(x) … φ_{N−1}(x) at one point, the squared norms ‖φ_k‖² under the basis's weight, the
// weight itself, and which ends of the interval force every φ_k to 0. It is rebuilt from the
// run's parameters and roots, evaluating each family the way the run's partial sums do.
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "core/Constants.h"
#include "core/Extended.h"
#include "core/SinCos.h"
#include "experiment/Experiment.h"
#include "experiment/Pipelines.h"
#include "experiment/TrigTerms.h"
#include "special/BesselMX.h"
#include "special/OrthplMX.h"

namespace orvelta {

// The weight w(x) of the inner product the basis is orthogonal under.
enum class TWeightKind : unsigned char {
  Unit,             // 1: trigonometric, Legendre
  Radial,           // x: Bessel
  ChebyshevFirst,   // 1/√(1 − x²)
  ChebyshevSecond,  // √(1 − x²)
};

class TSeriesTerms {
 public:
  // Throws std::invalid_argument for results whose basis is unknown or lacks its roots.
  explicit TSeriesTerms(const TRunResults& r) : r_(r), n_(r.Coefficients.size()) {
    const TSeriesBasis& b = r.Basis;
    if (!b.Known) throw std::invalid_argument("SeriesTerms: the run's basis is unknown");
    if (b.Basis == kTrigonometricBasis) {
      trig_ = detail::TrigTerms(r, n_);
      // The four closed-form cases: ω_k = ω_0 + k·π/L, sines throughout or cosines throughout.
      progression_ = (b.B1 == 0 && b.B2 == 0) || (b.B1 == 0 && b.A2 == 0) ||
                     (b.A1 == 0 && b.A2 == 0) || (b.A1 == 0 && b.B2 == 0);
    }
    if (b.Basis == kBesselBasis && r.Roots.size() < n_)
      throw std::invalid_argument("SeriesTerms: the run kept fewer zeros than terms");
  }

  std::size_t Count() const { return n_; }
  const TRunResults& Results() const { return r_; }

  double Left() const { return Polynomial() ? -1.0 : 0.0; }
  double Right() const { return Polynomial() ? 1.0 : r_.Basis.Len; }

  TWeightKind Weight() const {
    switch (r_.Basis.Basis) {
      case kBesselBasis:
        return TWeightKind::Radial;
      case kChebyshevBasis:
        return r_.Basis.FirstKind ? TWeightKind::ChebyshevFirst : TWeightKind::ChebyshevSecond;
      default:
        return TWeightKind::Unit;
    }
  }

  // φ_0(x) … φ_{count−1}(x) into e (count ≤ N elements).
  void Values(double x, Extended* e) const { Values(x, e, n_); }
  void Values(double x, Extended* e, std::size_t count) const {
    const int n = static_cast<int>(count);
    switch (r_.Basis.Basis) {
      case kTrigonometricBasis:
        if (progression_) return ProgressionValues(x, e, count);
        for (std::size_t k = 0; k < count; ++k) e[k] = detail::TermValue(trig_[k], x);
        return;
      case kLegendreBasis:
        return LegendrePValues(n, x, e);
      case kChebyshevBasis:
        return r_.Basis.FirstKind ? ChebyshevTValues(n, x, e) : ChebyshevUValues(n, x, e);
      case kBesselBasis: {
        const Extended nu = r_.Basis.Order, L = r_.Basis.Len;
        for (std::size_t k = 0; k < count; ++k)
          e[k] = r_.Roots[k] == 0 ? std::pow(Extended(x), nu) : BesselJ(nu, r_.Roots[k] * x / L);
        return;
      }
      default:
        for (std::size_t k = 0; k < count; ++k) e[k] = 0;
    }
  }

  // ‖φ_k‖² = ∫ w·φ_k² over the interval, in closed form for every family.
  Extended NormSquared(std::size_t k) const {
    const Extended kk = static_cast<Extended>(k);
    switch (r_.Basis.Basis) {
      case kTrigonometricBasis:
        return TrigNormSquared(trig_[k]);
      case kLegendreBasis:
        return 2 / (2 * kk + 1);
      case kChebyshevBasis:
        return (r_.Basis.FirstKind && k == 0) ? kPi : kPi / 2;
      case kBesselBasis: {
        const Extended nu = r_.Basis.Order, L = r_.Basis.Len, z = r_.Roots[k];
        if (z == 0) return std::pow(L, 2 * nu + 2) / (2 * nu + 2);
        // (L²/2)·(J′_ν(z)² + (1 − ν²/z²)·J_ν(z)²), J′_ν = (ν/z)·J_ν − J_{ν+1} (DLMF 10.6.2)
        const Extended j = BesselJ(nu, z), jd = nu / z * j - BesselJ(nu + 1, z);
        return L * L / 2 * (jd * jd + (1 - nu * nu / (z * z)) * j * j);
      }
      default:
        return 1;
    }
  }

  // Whether every φ_k vanishes at the left or the right end (y = 0 imposed there): a series of
  // an f that is not 0 there jumps at that end, as the odd extension of f does.
  bool ZeroAtLeft() const { return r_.Basis.Basis == kTrigonometricBasis && r_.Basis.B1 == 0; }
  bool ZeroAtRight() const {
    const TSeriesBasis& b = r_.Basis;
    if (b.Basis == kTrigonometricBasis) return b.B2 == 0;
    return b.Basis == kBesselBasis && b.B1 == 0;
  }

  // How many units of rounding the coefficients carry beyond those of f's values: an N-point
  // quadrature sum accumulates about √N of them, an adaptive integral about one.
  double RoundingGrowth() const {
    return Polynomial() ? std::sqrt(static_cast<double>(std::max<std::size_t>(n_, 1))) : 1.0;
  }

 private:
  bool Polynomial() const {
    return r_.Basis.Basis == kLegendreBasis || r_.Basis.Basis == kChebyshevBasis;
  }

  // sin(ω_k·x) or cos(ω_k·x) along an arithmetic progression of ω_k: the pair (cos, sin)
  // turns by e^{iΔx} a term, taken afresh every detail::kAnchorSpacing terms, which bounds the
  // drift of the rotation (as the run's own sums do).
  void ProgressionValues(double x, Extended* e, std::size_t count) const {
    const bool sine = trig_.empty() || trig_[0].kind == detail::TTrigTerm::Sine;
    const Extended step = kPi / static_cast<Extended>(r_.Basis.Len) * x;
    const Extended stepCos = Cos(step), stepSin = Sin(step);
    Extended cs = 0, sn = 0;
    for (std::size_t k = 0; k < count; ++k) {
      if (k % detail::kAnchorSpacing == 0) {
        const Extended angle = trig_[k].omega * x;
        cs = Cos(angle);
        sn = Sin(angle);
      } else {
        const Extended next = cs * stepCos - sn * stepSin;
        sn = sn * stepCos + cs * stepSin;
        cs = next;
      }
      e[k] = sine ? sn : cs;
    }
  }

  Extended TrigNormSquared(const detail::TTrigTerm& t) const {
    using detail::TTrigTerm;
    const Extended L = r_.Basis.Len, w = t.omega;
    switch (t.kind) {
      case TTrigTerm::Sine:  // ∫₀^L sin²(ωx + φ) = L/2 − (sin(2ωL + 2φ) − sin 2φ)/(4ω)
        if (w == 0) return L * std::sin(t.phase) * std::sin(t.phase);
        return L / 2 - (std::sin(2 * w * L + 2 * t.phase) - std::sin(2 * t.phase)) / (4 * w);
      case TTrigTerm::Cosine:  // ∫₀^L cos²(ωx) = L/2 + sin(2ωL)/(4ω)
        return w == 0 ? L : L / 2 + std::sin(2 * w * L) / (4 * w);
      case TTrigTerm::Linear:  // ∫₀^L (p + qx)²
        return t.p * t.p * L + t.p * t.q * L * L + t.q * t.q * L * L * L / 3;
      case TTrigTerm::Exponential:  // ∫₀^L (p·e^{κx} + q·e^{−κx})²
        return t.p * t.p * std::expm1(2 * w * L) / (2 * w) + 2 * t.p * t.q * L -
               t.q * t.q * std::expm1(-2 * w * L) / (2 * w);
    }
    return 1;
  }

  const TRunResults& r_;
  std::size_t n_;
  std::vector<detail::TTrigTerm> trig_;
  bool progression_ = false;
};

}  // namespace orvelta
