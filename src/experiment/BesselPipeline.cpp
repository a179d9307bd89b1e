// Bessel basis on [0, L]: J_ν(z_k·x/L) with y(0) bounded and a·y(L) + b·y'(L) = 0, orthogonal
// with the weight x. The z_k are the positive roots of a·J_ν(z) + (b/L)·z·J'_ν(z) = 0; when
// a·L/b + ν = 0 the problem also has the eigenvalue 0 with the eigenfunction x^ν, which leads
// the series (for the derivative condition with ν = 0 it is the constant, the mean term).
#include <cmath>
#include <memory>
#include <vector>

#include "experiment/CoefficientSampling.h"
#include "experiment/Pipelines.h"
#include "numeric/PanelIntegrals.h"
#include "numeric/QuadratureSteps.h"
#include "special/BesselMX.h"

namespace orvelta::detail {

namespace {

// A J_ν with ν not an integer behaves like x^ν at 0, which the sub-panels grade towards.
bool FractionalOrder(double nu) {
  return nu != std::floor(nu);
}

// ∫₀^L x·f(x)·J_ν(z·x/L) dx from the sampled f, by 64-point pieces spanning at most
// kSubPanelPhase radians of the weight (about 0.73 nodes per radian).
Extended BesselMoment(const TSampledFunction& f, const TRunParams& p, double z) {
  const Extended c = z / static_cast<Extended>(p.Len);
  const Extended nu = p.Order;
  auto weight = [c, nu](Extended x) { return x * BesselJ(nu, c * x); };
  return orvelta::WeightedIntegral(f, weight, c, FractionalOrder(p.Order));
}

// The x^ν term: c_0 = ∫₀^L x·f·x^ν dx / ∫₀^L x^{2ν+1} dx, the norm being L^{2ν+2}/(2ν+2).
Extended PowerTermCoefficient(const TSampledFunction& f, const TRunParams& p) {
  const Extended nu = p.Order, L = p.Len;
  auto weight = [nu](Extended x) { return x * std::pow(x, nu); };
  const Extended integral = orvelta::WeightedIntegral(f, weight, 0, FractionalOrder(p.Order));
  return integral * (2 * nu + 2) / std::pow(L, 2 * nu + 2);
}

}  // namespace

void RunBessel(const TRunParams& p, const TRunContext& context, TRunResults& r) {
  const double a = p.A1, b = p.B1, nu = p.Order;
  const Extended L = p.Len;
  const int n = p.N;
  TArray& c = r.Coefficients;
  std::vector<double> z(static_cast<std::size_t>(n), 0.0);
  // The eigenvalue 0 occurs when a·L/b + ν = 0; validation has refused a·L/b + ν < 0.
  const double h = b != 0 ? static_cast<double>(a * L / b) : 0.0;
  const bool powerTerm = b != 0 && static_cast<Extended>(h) + nu == 0;
  const int first = powerTerm ? 1 : 0;

  // The zeros first (they fix the norms), then f sampled once, then each coefficient from the
  // samples alone, so the workers share the coefficients by index.
  enum class Norm { Value, Derivative, Mixed } norm = Norm::Mixed;
  if (b == 0) {
    // y(L) = 0: zeros of J_ν; ∫₀^L x·J_ν(z x/L)² dx = (L·J_{ν+1}(z))²/2.
    norm = Norm::Value;
    BesselJZeros(nu, n, z.data());
  } else if (a == 0 && !powerTerm) {
    // y'(L) = 0 with ν > 0: zeros of J'_ν; the norm is (L·J_ν(z))²·(1 − (ν/z)²)/2.
    norm = Norm::Derivative;
    BesselJDerivZeros(nu, n, z.data());
  } else {
    // The mixed condition, z·J'_ν(z) + h·J_ν(z) = 0 with h = a·L/b (also y'(L) = 0, ν = 0,
    // after its constant term). Norm (L²/2)·(J'_ν(z)² + (1 − ν²/z²)·J_ν(z)²) with
    // J'_ν = (ν/z)·J_ν − J_{ν+1} (DLMF 10.6.2).
    if (n > first && a == 0) BesselJDerivZeros(nu, n - first, z.data() + first);
    if (n > first && a != 0) BesselMixedZeros(nu, h, n - first, z.data() + first);
  }
  const TSampledFunction samples = SampleOnWorkers(context, 0.0, p.Len, [](double x) { return x; });
  long double work = 0;
  for (int k = first; k < n; ++k) work += WeightedNodeCount(samples, z[k] / L, FractionalOrder(nu));
  RequireWithinBudget(work, kBesselWeightBudget);
  if (powerTerm) c[0] = PowerTermCoefficient(samples, p);
  auto coefficient = [&](int k) -> Extended {
    const Extended zk = z[k];
    const Extended integral = BesselMoment(samples, p, z[k]);
    switch (norm) {
      case Norm::Value: {
        const Extended j1 = BesselJ(nu + 1, zk);
        return 2 * integral / ((L * j1) * (L * j1));
      }
      case Norm::Derivative: {
        const Extended j = BesselJ(nu, zk);
        const Extended ratio = nu / zk;
        return 2 * integral / ((L * j) * (L * j) * (1 - ratio * ratio));
      }
      case Norm::Mixed:
        break;
    }
    const Extended j = BesselJ(nu, zk);
    const Extended jd = nu / zk * j - BesselJ(nu + 1, zk);
    return integral / (L * L / 2 * (jd * jd + (1 - nu * nu / (zk * zk)) * j * j));
  };
  context.ParallelFor(TRunStage::Coefficients, static_cast<std::size_t>(n - first),
                      [&](std::size_t begin, std::size_t end, unsigned) {
                        for (std::size_t i = begin; i < end; ++i) {
                          const int k = first + static_cast<int>(i);
                          c[k] = coefficient(k);
                        }
                      });
  for (int k = 0; k < n; ++k) RequireFinite(c[k]);

  r.Roots = z;
  r.Eigenvalues.resize(z.size());
  // λ = (z/L)² leaves the double range for L below about 1e-150: an overflow, never a silent ∞.
  for (std::size_t k = 0; k < z.size(); ++k)
    r.Eigenvalues[k] = FiniteDouble((z[k] / L) * (z[k] / L));

  auto termValues = [&](double x, Extended* e) {
    if (powerTerm) e[0] = std::pow(Extended(x), static_cast<Extended>(nu));
    for (int k = first; k < n; ++k) e[k] = BesselJ(nu, z[k] * x / L);
  };
  // The values stay with the results for the re-sums of fewer terms while they are few enough.
  const std::size_t points = r.Grid.size();
  if (static_cast<std::size_t>(n) * points <= kBasisValueLimit) {
    auto table = std::make_shared<TArray>(static_cast<std::size_t>(n) * points);
    SumSeries(context, 0, L, termValues, r, table->data());
    r.BasisValues = std::move(table);
  } else {
    SumSeries(context, 0, L, termValues, r);
  }
}

}  // namespace orvelta::detail
