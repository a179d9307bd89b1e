#pragma once
// The terms φ_k of a finished run, rebuilt from its basis, roots and eigenvalues, for the views
// that show single terms (the coefficient table, the eigenfunctions): values, squared norms,
// weight, interval, eigenvalue and root of each term, and the characteristic function. It
// rebuilds what the run's pipelines built, with the same closed forms; the experiment's own
// basis type will hand these out directly.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/Constants.h"
#include "core/Extended.h"
#include "core/SinCos.h"
#include "experiment/Experiment.h"
#include "special/BesselMX.h"
#include "special/OrthplMX.h"

namespace orvelta::runterms {

struct TRange {
  double A = 0, B = 0;
};

enum class TMode : unsigned char { Oscillating, Zero, Negative, None };

class TRunTerms {
 public:
  explicit TRunTerms(const TRunResults& r)
      : basis_(r.Basis), count_(r.Coefficients.size()), roots_(r.Roots), lambda_(r.Eigenvalues) {
    const TSeriesBasis& b = basis_;
    if (b.Basis == kTrigonometricBasis) {
      // The four pure cases, in the run's order: frequencies kπ/L or (2k+1)π/(2L).
      if (b.B1 == 0 && b.B2 == 0)
        closed_ = {true, false, false};
      else if (b.B1 == 0 && b.A2 == 0)
        closed_ = {true, true, false};
      else if (b.A1 == 0 && b.A2 == 0)
        closed_ = {false, false, true};
      else if (b.A1 == 0 && b.B2 == 0)
        closed_ = {false, true, true};
      else
        general_ = true;
    }
  }

  const TSeriesBasis& Basis() const { return basis_; }
  std::size_t Count() const { return count_; }
  bool Known() const {
    if (!basis_.Known) return false;
    if (basis_.Basis == kBesselBasis || general_) return roots_.size() >= count_;
    return true;
  }

  TRange Interval() const {
    if (basis_.Basis == kTrigonometricBasis || basis_.Basis == kBesselBasis) return {0, basis_.Len};
    return {-1, 1};
  }

  Extended Weight(Extended x) const {
    switch (basis_.Basis) {
      case kBesselBasis:
        return x;
      case kChebyshevBasis:
        return basis_.FirstKind ? 1 / std::sqrt(1 - x * x) : std::sqrt(1 - x * x);
      default:
        return 1;
    }
  }

  Extended Value(std::size_t k, Extended x) const {
    const TSeriesBasis& b = basis_;
    const int n = static_cast<int>(k);
    switch (b.Basis) {
      case kLegendreBasis:
        return LegendreP(n, x);
      case kChebyshevBasis:
        return b.FirstKind ? ChebyshevT(n, x) : ChebyshevU(n, x);
      case kBesselBasis:
        if (roots_[k] == 0) return std::pow(x, static_cast<Extended>(b.Order));
        return BesselJ(b.Order, roots_[k] * x / b.Len);
      default:
        break;
    }
    if (!general_) {
      const Extended omega = ClosedFrequency(k);
      return closed_.sine ? Sin(omega * x) : Cos(omega * x);
    }
    const Extended L = b.Len, a1 = b.A1, b1 = b.B1, mu = roots_[k], kappa = mu / L;
    switch (Mode(k)) {
      case TMode::Zero:
        return b1 + a1 * x;
      case TMode::Negative:
        return b1 * kappa * std::cosh(kappa * x) + a1 * std::sinh(kappa * x);
      default:
        break;
    }
    if (a1 == 0) return Cos(kappa * x);
    return Sin(kappa * x + std::atan(mu * b1 / (a1 * L)));
  }

  // ‖φ_k‖² = ∫ w·φ_k², by the closed forms the run divides by.
  Extended SquaredNorm(std::size_t k) const {
    const TSeriesBasis& b = basis_;
    const Extended L = b.Len;
    switch (b.Basis) {
      case kLegendreBasis:
        return Extended(2) / (2 * static_cast<Extended>(k) + 1);
      case kChebyshevBasis:
        return b.FirstKind && k == 0 ? kPi : kPi / 2;
      case kBesselBasis: {
        const Extended nu = b.Order, z = roots_[k];
        if (z == 0) return std::pow(L, 2 * nu + 2) / (2 * nu + 2);
        // (L²/2)·(J′_ν(z)² + (1 − ν²/z²)·J_ν(z)²), J′_ν = (ν/z)·J_ν − J_{ν+1} (DLMF 10.22.37).
        const Extended j = BesselJ(nu, z), jd = nu / z * j - BesselJ(nu + 1, z);
        return L * L / 2 * (jd * jd + (1 - nu * nu / (z * z)) * j * j);
      }
      default:
        break;
    }
    if (!general_) {
      if (ClosedFrequency(k) == 0) return closed_.sine ? 0 : L;  // sin 0 ≡ 0; cos 0 = 1
      return L / 2;
    }
    const Extended a1 = b.A1, b1 = b.B1, a2 = b.A2, b2 = b.B2, mu = roots_[k];
    switch (Mode(k)) {
      case TMode::Zero: {
        const Extended centre = b1 + a1 * L / 2;
        return L * (centre * centre + a1 * a1 * L * L / 12);
      }
      case TMode::Negative: {
        const Extended kappa = mu / L, A = (b1 * kappa + a1) / 2, B = (b1 * kappa - a1) / 2;
        return A * A * std::expm1(2 * mu) / (2 * kappa) + 2 * A * B * L -
               B * B * std::expm1(-2 * mu) / (2 * kappa);
      }
      default:
        break;
    }
    // λ > 0: L·(1 + R)/2, R as in the run; for a1 = 0 the cosine's phase is π/2.
    const Extended mu2 = mu * mu;
    const Extended R = L * (b1 * a2 + a1 * b2) * (mu2 * b1 * b2 + a1 * a2 * L * L) /
                       ((mu2 * b1 * b1 + L * L * a1 * a1) * (mu2 * b2 * b2 + L * L * a2 * a2));
    return L * (1 + R) / 2;
  }

  std::optional<double> Eigenvalue(std::size_t k) const {
    if (basis_.Basis == kBesselBasis || general_) return lambda_[k];
    if (basis_.Basis != kTrigonometricBasis) return std::nullopt;
    const Extended omega = ClosedFrequency(k);
    return static_cast<double>(omega * omega);
  }
  std::optional<double> Root(std::size_t k) const {
    if (basis_.Basis == kBesselBasis || general_) return roots_[k];
    if (basis_.Basis != kTrigonometricBasis) return std::nullopt;
    return static_cast<double>(ClosedFrequency(k) * basis_.Len);
  }
  TMode Mode(std::size_t k) const {
    if (basis_.Basis == kLegendreBasis || basis_.Basis == kChebyshevBasis) return TMode::None;
    const std::optional<double> lambda = Eigenvalue(k);
    if (*lambda < 0) return TMode::Negative;
    return *lambda == 0 ? TMode::Zero : TMode::Oscillating;
  }

  bool HasCharacteristic() const {
    return basis_.Basis == kTrigonometricBasis || basis_.Basis == kBesselBasis;
  }
  // Trigonometric: (a1·a2·L² − b1·b2·μ²)·sin μ + L·μ·(a1·b2 + a2·b1)·cos μ, the right condition
  // met by b1·κ·cos κx + a1·sin κx, times L²; Bessel: a·J_ν(z) + (b/L)·z·J′_ν(z).
  Extended Characteristic(Extended mu) const {
    const TSeriesBasis& b = basis_;
    if (b.Basis == kBesselBasis) {
      const Extended nu = b.Order, j = BesselJ(nu, mu);
      if (mu == 0) return b.A1 * j;
      return b.A1 * j + b.B1 / b.Len * (nu * j - mu * BesselJ(nu + 1, mu));
    }
    const Extended L = b.Len;
    return (b.A1 * b.A2 * L * L - b.B1 * b.B2 * mu * mu) * Sin(mu) +
           L * mu * (b.A1 * b.B2 + b.A2 * b.B1) * Cos(mu);
  }

 private:
  struct TClosed {
    bool sine = true, half = false, cosine = false;
  };

  Extended ClosedFrequency(std::size_t k) const {
    const Extended kk = static_cast<Extended>(k);
    return closed_.half ? (2 * kk + 1) * kPi / (2 * basis_.Len) : kk * kPi / basis_.Len;
  }

  TSeriesBasis basis_;
  std::size_t count_;
  std::vector<double> roots_, lambda_;
  TClosed closed_;
  bool general_ = false;
};

}  // namespace orvelta::runterms
