// Trigonometric basis: eigenfunctions of y'' + λy = 0 on [0, L] with a1·y(0) − b1·y'(0) = 0 and
// a2·y(L) + b2·y'(L) = 0. The four pure cases have closed-form sines and cosines; every other
// case takes its first N eigenvalues, non-positive ones included, from the eigenvalue solver.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/SinCos.h"
#include "experiment/CoefficientSampling.h"
#include "experiment/Pipelines.h"
#include "experiment/RotatedTrigSums.h"
#include "experiment/TrigTerms.h"
#include "numeric/ClosedTrigSums.h"
#include "numeric/EigenMX.h"
#include "numeric/PanelIntegrals.h"
#include "numeric/QuadratureSteps.h"

namespace orvelta::detail {

namespace {

// π/2 in extended precision: sin(ωx + π/2) is the cosine weight.
constexpr Extended kHalfPi = kPi / 2;

// One coefficient's recipe: the weight its integral takes and the factor that turns the
// integral into the coefficient (1/‖X‖²).
struct TTrigIntegral {
  enum Kind : unsigned char { None, SinePhase, Linear, Exponential } kind = None;
  Extended omega = 0, phase = 0;  // SinePhase: ∫ f·sin(ωx + φ)
  Extended factor = 0;
};

// λ > 0: X = sin(μx/L + φ) with tan φ = μ·b1/(a1·L) (φ = π/2 when a1 = 0), which meets the
// left condition; its squared norm is L·(1 + R)/2 once μ meets the right one.
TTrigIntegral PositiveTerm(const TRunParams& p, Extended mu, TTrigTerm& t) {
  const Extended L = p.Len, a1 = p.A1, b1 = p.B1, a2 = p.A2, b2 = p.B2;
  const Extended mu2 = mu * mu;
  const Extended phase = a1 != 0 ? std::atan(mu * b1 / (a1 * L)) : kHalfPi;
  t = TTrigTerm{a1 != 0 ? TTrigTerm::Sine : TTrigTerm::Cosine, mu / L, phase};
  const Extended R = L * (b1 * a2 + a1 * b2) * (mu2 * b1 * b2 + a1 * a2 * L * L) /
                     ((mu2 * b1 * b1 + L * L * a1 * a1) * (mu2 * b2 * b2 + L * L * a2 * a2));
  return {TTrigIntegral::SinePhase, mu / L, phase, 2 / (L * (1 + R))};
}

// λ = 0: X = b1 + a1·x; ∫₀^L X² = L·((b1 + a1·L/2)² + a1²·L²/12), a sum of squares.
TTrigIntegral ZeroTerm(const TRunParams& p, TTrigTerm& t) {
  const Extended L = p.Len, a1 = p.A1, b1 = p.B1;
  t = TTrigTerm{TTrigTerm::Linear, 0, 0, b1, a1};
  const Extended centre = b1 + a1 * L / 2;
  return {TTrigIntegral::Linear, 0, 0, 1 / (L * (centre * centre + a1 * a1 * L * L / 12))};
}

// λ = −κ², κ = μ/L: X = b1·κ·cosh κx + a1·sinh κx = A·e^{κx} + B·e^{−κx} with A = (b1κ + a1)/2,
// B = (b1κ − a1)/2. In this form ∫₀^L X² = A²·(e^{2μ} − 1)/(2κ) + 2ABL + B²·(1 − e^{−2μ})/(2κ)
// cancels little: the cross term is at most 2/e of the other two together.
TTrigIntegral NegativeTerm(const TRunParams& p, Extended mu, TTrigTerm& t) {
  const Extended L = p.Len, a1 = p.A1, b1 = p.B1;
  const Extended kappa = mu / L;
  const Extended A = (b1 * kappa + a1) / 2, B = (b1 * kappa - a1) / 2;
  t = TTrigTerm{TTrigTerm::Exponential, kappa, 0, A, B};
  const Extended norm = A * A * std::expm1(2 * mu) / (2 * kappa) + 2 * A * B * L -
                        B * B * std::expm1(-2 * mu) / (2 * kappa);
  return {TTrigIntegral::Exponential, kappa, 0, 1 / norm};
}

// The coefficient from the sampled f: exact moments for the sines, the 64-point pieces for the
// linear and exponential eigenfunctions.
Extended Coefficient(const TSampledFunction& f, const TTrigIntegral& in, const TTrigTerm& t) {
  switch (in.kind) {
    case TTrigIntegral::None:
      return 0;
    case TTrigIntegral::SinePhase:
      return in.factor * SineIntegral(f, in.omega, in.phase);
    case TTrigIntegral::Linear:
    case TTrigIntegral::Exponential:
      break;
  }
  auto weight = [&t](Extended x) { return TermValue(t, x); };
  return in.factor * WeightedIntegral(f, weight, in.omega, false);
}

void GeneralCase(const TRunParams& p, std::vector<TTrigTerm>& terms,
                 std::vector<TTrigIntegral>& integrals, TRunResults& r) {
  const std::vector<Eigenvalue> eigen = LowestEigenvalues(p.N, p.A1, p.B1, p.A2, p.B2, p.Len);
  r.Roots.resize(terms.size());
  r.Eigenvalues.resize(terms.size());
  for (std::size_t k = 0; k < terms.size(); ++k) {
    const Extended mu = eigen[k].mu;
    const Extended kappa = mu / p.Len;
    r.Roots[k] = static_cast<double>(mu);
    // λ = ±(μ/L)² leaves the double range for L below about 1e-150: an overflow, never ∞.
    switch (eigen[k].sign) {
      case EigenSign::Positive:
        r.Eigenvalues[k] = FiniteDouble(kappa * kappa);
        integrals[k] = PositiveTerm(p, mu, terms[k]);
        break;
      case EigenSign::Zero:
        r.Eigenvalues[k] = 0.0;
        integrals[k] = ZeroTerm(p, terms[k]);
        break;
      case EigenSign::Negative:
        r.Eigenvalues[k] = FiniteDouble(-kappa * kappa);
        integrals[k] = NegativeTerm(p, mu, terms[k]);
        break;
    }
  }
}

}  // namespace

void ProgressionSums(const TRunContext& context, bool sine, const Extended* omega, Extended step,
                     Extended span, TRunResults& r) {
  const TArray& c = r.Coefficients;
  const std::size_t n = c.size();
  const std::size_t m = r.Grid.size() - 1;
  if (n >= kTransformTerms && m >= kTransformIntervals) {
    // The integer families start at ω_0 = 0, the quarter-wave ones at π/(2L).
    const bool half = omega[0] != 0;
    const TTrigFamily family = sine ? (half ? TTrigFamily::SineHalf : TTrigFamily::SineInteger)
                                    : (half ? TTrigFamily::CosineHalf : TTrigFamily::CosineInteger);
    std::vector<Extended> t(m + 1);
    for (std::size_t j = 0; j <= m; ++j) {
      t[j] = static_cast<Extended>(j) * span / m;
      r.Grid[j] = static_cast<double>(t[j]);
    }
    ClosedTrigSums(family, c.data(), omega, n, m, r.Grid.data(), t.data(), r.Sums.data());
    for (const double s : r.Sums) RequireFinite(s);
    return;
  }
  RotationSums(context, sine, omega, step, span, r);
}

void RotationSums(const TRunContext& context, bool sine, const Extended* omega, Extended step,
                  Extended span, TRunResults& r) {
  const TArray& c = r.Coefficients;
  const std::size_t n = c.size();
  const std::size_t m = r.Grid.size() - 1;
  context.ParallelFor(TRunStage::Sums, m + 1, [&](std::size_t begin, std::size_t end, unsigned) {
    for (std::size_t j = begin; j < end; ++j) {
      const double x = static_cast<double>(static_cast<Extended>(j) * span / m);
      const TSinCos turn = SinCos(step * x);
      double s = 0.0;
      for (std::size_t anchor = 0; anchor < n; anchor += kAnchorSpacing) {
        const TSinCos start = SinCos(omega[anchor] * x);
        Extended sn = start.sin, cs = start.cos;
        const std::size_t last = std::min(n, anchor + kAnchorSpacing);
        for (std::size_t k = anchor; k < last; ++k) {
          s = static_cast<double>(s + c[k] * (sine ? sn : cs));
          const Extended next = sn * turn.cos + cs * turn.sin;
          cs = cs * turn.cos - sn * turn.sin;
          sn = next;
        }
      }
      RequireFinite(s);
      r.Grid[j] = x;
      r.Sums[j] = s;
    }
  });
}

void RunTrigonometric(const TRunParams& p, const TRunContext& context, TRunResults& r) {
  const std::size_t n = r.Coefficients.size();
  std::vector<TTrigTerm> terms(n);
  std::vector<TTrigIntegral> integrals(n);
  const Extended L = p.Len;
  TArray& c = r.Coefficients;
  // The closed-form eigenfunctions have the squared norm L/2.
  auto sine = [&](std::size_t k, Extended omega, Extended phase) {
    integrals[k] = TTrigIntegral{TTrigIntegral::SinePhase, omega, phase, 2 / L};
  };

  bool closedForm = true;  // the four pure cases: equally spaced frequencies, no phase
  if (p.B1 == 0 && p.B2 == 0) {
    // y(0) = y(L) = 0: sin(kπx/L); the k = 0 term vanishes identically and c_0 stays 0.
    for (std::size_t k = 0; k < n; ++k) {
      terms[k] = TTrigTerm{TTrigTerm::Sine, k * kPi / L};
      if (k > 0) sine(k, terms[k].omega, 0);
    }
  } else if (p.B1 == 0 && p.A2 == 0) {
    // y(0) = y'(L) = 0: sin((2k+1)πx/(2L)).
    for (std::size_t k = 0; k < n; ++k) {
      terms[k] = TTrigTerm{TTrigTerm::Sine, (2 * k + 1) * kPi / (2 * L)};
      sine(k, terms[k].omega, 0);
    }
  } else if (p.A1 == 0 && p.A2 == 0) {
    // y'(0) = y'(L) = 0: cos(kπx/L); c_0 is the mean value of f.
    for (std::size_t k = 0; k < n; ++k) {
      terms[k] = TTrigTerm{TTrigTerm::Cosine, k * kPi / L};
      sine(k, terms[k].omega, kHalfPi);
    }
    if (n > 0) integrals[0].factor = 1 / L;
  } else if (p.A1 == 0 && p.B2 == 0) {
    // y'(0) = y(L) = 0: cos((2k+1)πx/(2L)).
    for (std::size_t k = 0; k < n; ++k) {
      terms[k] = TTrigTerm{TTrigTerm::Cosine, (2 * k + 1) * kPi / (2 * L)};
      sine(k, terms[k].omega, kHalfPi);
    }
  } else {
    closedForm = false;
    GeneralCase(p, terms, integrals, r);
  }

  // f once for all coefficients; then each coefficient from the samples, shared by index.
  const TSampledFunction samples = SampleOnWorkers(context, 0.0, p.Len, [](double x) { return x; });
  RequireWithinBudget(static_cast<long double>(samples.panels.size()) * n, kMomentBudget);
  context.ParallelFor(TRunStage::Coefficients, n,
                      [&](std::size_t begin, std::size_t end, unsigned) {
                        for (std::size_t k = begin; k < end; ++k)
                          c[k] = Coefficient(samples, integrals[k], terms[k]);
                      });
  for (std::size_t k = 0; k < n; ++k) RequireFinite(c[k]);

  if (closedForm) {
    std::vector<Extended> omega(n);
    for (std::size_t k = 0; k < n; ++k) omega[k] = terms[k].omega;
    ProgressionSums(context, terms.empty() || terms[0].kind == TTrigTerm::Sine, omega.data(),
                    kPi / L, L, r);
    return;
  }
  // The general case by rotation along x, segment by segment on the workers.
  const std::size_t m = r.Grid.size() - 1;
  std::vector<Extended> t(m + 1);
  for (std::size_t j = 0; j <= m; ++j) {
    t[j] = static_cast<Extended>(j) * L / m;
    r.Grid[j] = static_cast<double>(t[j]);
  }
  const std::size_t segments = (m + kRotationSegment) / kRotationSegment;
  context.ParallelFor(TRunStage::Sums, segments,
                      [&](std::size_t first, std::size_t last, unsigned) {
                        const std::size_t begin = first * kRotationSegment;
                        const std::size_t end = std::min(m + 1, last * kRotationSegment);
                        RotatedTrigSums(terms, c.data(), n, L / m, r.Grid.data(), t.data(), begin,
                                        end, r.Sums.data());
                        for (std::size_t j = begin; j < end; ++j) RequireFinite(r.Sums[j]);
                      });
}

}  // namespace orvelta::detail
