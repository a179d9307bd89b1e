// Bessel basis on [0, L]: J_ν(z_k·x/L) with y(0) bounded and a·y(L) + b·y'(L) = 0, orthogonal
// with the weight x. The z_k are the positive roots of a·J_ν(z) + (b/L)·z·J'_ν(z) = 0; when
// a·L/b + ν = 0 the problem also has the eigenvalue 0 with the eigenfunction x^ν, which leads
// the series (for the derivative condition with ν = 0 it is the constant, the mean term).
#include <cmath>
#include <vector>

#include "experiment/Pipelines.h"
#include "numeric/IntegrateMX.h"
#include "special/BesselMX.h"

namespace orvelta::detail {

namespace {

// ∫₀^L x·f(x)·J_ν(z·x/L) dx.
Extended WeightedIntegral(TRealFunction f, const TRunParams& p, double z) {
  return BesselIntegral(f, 0.0, p.Len, z / p.Len, p.Order, kIntegralTolerance);
}

// The x^ν term: c_0 = ∫₀^L x·f·x^ν dx / ∫₀^L x^{2ν+1} dx, the norm being L^{2ν+2}/(2ν+2).
Extended PowerTermCoefficient(TRealFunction f, const TRunParams& p) {
  const Extended nu = p.Order, L = p.Len;
  auto weighted = [&](double x) -> Extended { return x * f(x) * std::pow(Extended(x), nu); };
  const double integral = GaussIntegral(TRealFunction(weighted), 0.0, p.Len, kIntegralTolerance);
  return integral * (2 * nu + 2) / std::pow(L, 2 * nu + 2);
}

}  // namespace

void RunBessel(const TRunParams& p, const TRunContext& context, TRunResults& r) {
  const TRealFunction f = context.Function(0);
  const double a = p.A1, b = p.B1, nu = p.Order;
  const Extended L = p.Len;
  const int n = p.N;
  TArray& c = r.Coefficients;
  std::vector<double> z(static_cast<std::size_t>(n), 0.0);
  // The eigenvalue 0 occurs when a·L/b + ν = 0; validation has refused a·L/b + ν < 0.
  const double h = b != 0 ? static_cast<double>(a * L / b) : 0.0;
  const bool powerTerm = b != 0 && static_cast<Extended>(h) + nu == 0;
  const int first = powerTerm ? 1 : 0;

  if (b == 0) {
    // y(L) = 0: zeros of J_ν; ∫₀^L x·J_ν(z x/L)² dx = (L·J_{ν+1}(z))²/2.
    BesselJZeros(nu, n, z.data());
    for (int k = 0; k < n; ++k) {
      const Extended j1 = BesselJ(nu + 1, z[k]);
      c[k] = 2 * WeightedIntegral(f, p, z[k]) / ((L * j1) * (L * j1));
    }
  } else if (a == 0 && !powerTerm) {
    // y'(L) = 0 with ν > 0: zeros of J'_ν; the norm is (L·J_ν(z))²·(1 − (ν/z)²)/2.
    BesselJDerivZeros(nu, n, z.data());
    for (int k = 0; k < n; ++k) {
      const Extended j = BesselJ(nu, z[k]);
      const Extended ratio = nu / static_cast<Extended>(z[k]);
      c[k] = 2 * WeightedIntegral(f, p, z[k]) / ((L * j) * (L * j) * (1 - ratio * ratio));
    }
  } else {
    // The mixed condition, z·J'_ν(z) + h·J_ν(z) = 0 with h = a·L/b (also y'(L) = 0, ν = 0,
    // after its constant term). Norm (L²/2)·(J'_ν(z)² + (1 − ν²/z²)·J_ν(z)²) with
    // J'_ν = (ν/z)·J_ν − J_{ν+1} (DLMF 10.6.2).
    if (powerTerm) c[0] = PowerTermCoefficient(f, p);
    if (n > first && a == 0) BesselJDerivZeros(nu, n - first, z.data() + first);
    if (n > first && a != 0) BesselMixedZeros(nu, h, n - first, z.data() + first);
    for (int k = first; k < n; ++k) {
      const Extended zk = z[k];
      const Extended j = BesselJ(nu, zk);
      const Extended jd = nu / zk * j - BesselJ(nu + 1, zk);
      const Extended norm = L * L / 2 * (jd * jd + (1 - nu * nu / (zk * zk)) * j * j);
      c[k] = WeightedIntegral(f, p, z[k]) / norm;
    }
  }
  for (int k = 0; k < n; ++k) RequireFinite(c[k]);

  r.Roots = z;
  r.Eigenvalues.resize(z.size());
  for (std::size_t k = 0; k < z.size(); ++k)
    r.Eigenvalues[k] = static_cast<double>((z[k] / L) * (z[k] / L));

  auto termValues = [&](double x, Extended* e) {
    if (powerTerm) e[0] = std::pow(Extended(x), static_cast<Extended>(nu));
    for (int k = first; k < n; ++k) e[k] = BesselJ(nu, z[k] * x / L);
  };
  SumSeries(context, 0, L, termValues, r);
}

}  // namespace orvelta::detail
