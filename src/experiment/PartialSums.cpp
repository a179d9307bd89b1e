#include "experiment/PartialSums.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/Constants.h"
#include "core/MathError.h"
#include "experiment/Pipelines.h"
#include "experiment/PolynomialSum.h"
#include "experiment/RotatedTrigSums.h"
#include "experiment/TrigTerms.h"
#include "special/BesselMX.h"
#include "special/OrthplRecurrence.h"

namespace orvelta {

namespace {

using detail::TTrigTerm;

// The four pure cases, whose sums the run forms by rotation along k (ProgressionSums).
bool ClosedForm(const TSeriesBasis& b) {
  return (b.B1 == 0 && b.B2 == 0) || (b.B1 == 0 && b.A2 == 0) || (b.A1 == 0 && b.A2 == 0) ||
         (b.A1 == 0 && b.B2 == 0);
}

Extended NoFunction(double) {
  return 0;
}

// S_n of a closed-form case by the run's own routine on the first n coefficients: the same
// frequencies, grid and arithmetic as a run with N = n.
void ProgressionPartialSums(const TRunResults& r, std::size_t n,
                            const std::vector<TTrigTerm>& terms, const detail::TRunContext& context,
                            std::span<double> sums) {
  TRunResults part;
  part.Coefficients.assign(r.Coefficients.begin(),
                           r.Coefficients.begin() + static_cast<std::ptrdiff_t>(n));
  part.Grid.assign(r.Grid.size(), 0.0);
  part.Sums.assign(r.Grid.size(), 0.0);
  std::vector<Extended> omega(n);
  for (std::size_t k = 0; k < n; ++k) omega[k] = terms[k].omega;
  const bool sine = terms.empty() || terms[0].kind == TTrigTerm::Sine;
  detail::ProgressionSums(context, sine, omega.data(), kPi / r.Basis.Len, r.Basis.Len, part);
  std::copy(part.Sums.begin(), part.Sums.end(), sums.begin());
}

// The eigenfunctions of the run's trigonometric case, rebuilt from its parameters and roots in
// the forms the run used (TrigTerms.h): the four closed-form cases, else the general case from
// the root μ_k and the sign of λ_k.
std::vector<TTrigTerm> TrigTerms(const TRunResults& r, std::size_t n) {
  const TSeriesBasis& b = r.Basis;
  const Extended L = b.Len;
  std::vector<TTrigTerm> terms(n);
  for (std::size_t k = 0; k < n; ++k) {
    TTrigTerm& t = terms[k];
    if (b.B1 == 0 && b.B2 == 0) {
      t = TTrigTerm{TTrigTerm::Sine, k * kPi / L};
    } else if (b.B1 == 0 && b.A2 == 0) {
      t = TTrigTerm{TTrigTerm::Sine, (2 * k + 1) * kPi / (2 * L)};
    } else if (b.A1 == 0 && b.A2 == 0) {
      t = TTrigTerm{TTrigTerm::Cosine, k * kPi / L};
    } else if (b.A1 == 0 && b.B2 == 0) {
      t = TTrigTerm{TTrigTerm::Cosine, (2 * k + 1) * kPi / (2 * L)};
    } else {
      if (k >= r.Roots.size() || k >= r.Eigenvalues.size()) {
        throw std::invalid_argument("PartialSums: the run kept fewer roots than terms");
      }
      const Extended mu = r.Roots[k], a1 = b.A1, b1 = b.B1;
      const Extended kappa = mu / L;
      if (r.Eigenvalues[k] > 0) {
        // a1 = 0 makes the phase π/2: the cosine, as the run takes it.
        const Extended phase = a1 != 0 ? std::atan(mu * b1 / (a1 * L)) : 0;
        t = TTrigTerm{a1 != 0 ? TTrigTerm::Sine : TTrigTerm::Cosine, kappa, phase};
      } else if (r.Eigenvalues[k] == 0) {
        t = TTrigTerm{TTrigTerm::Linear, 0, 0, b1, a1};
      } else {
        t = TTrigTerm{TTrigTerm::Exponential, kappa, 0, (b1 * kappa + a1) / 2,
                      (b1 * kappa - a1) / 2};
      }
    }
  }
  return terms;
}

// The general case as the run sums it, from the terms rebuilt from its roots.
void TrigSums(const TRunResults& r, std::size_t n, std::size_t begin, std::size_t end,
              const std::vector<TTrigTerm>& terms, const std::vector<Extended>& t, double* sums) {
  const std::size_t m = r.Grid.size() - 1;
  const Extended h = m > 0 ? static_cast<Extended>(r.Basis.Len) / m : 0;
  detail::RotatedTrigSums(terms, r.Coefficients.data(), n, h, r.Grid.data(), t.data(), begin, end,
                          sums);
}

// The three-term recurrences with the run's steps and its per-point sum, so that each P_k(x_j)
// and S_j round as in the run.
template <class Step>
void PolynomialSums(const TRunResults& r, std::size_t n, Extended first, Step step,
                    std::size_t begin, std::size_t end, double* sums) {
  std::size_t j = begin;
  for (; j + 1 < end; j += 2)
    detail::PolynomialSumPair(r.Coefficients, n, first, step, r.Grid[j], r.Grid[j + 1], sums[j],
                              sums[j + 1]);
  for (; j < end; ++j) sums[j] = detail::PolynomialSumAt(r.Coefficients, n, first, step, r.Grid[j]);
}

// J_ν(z_k·x/L), with the x^ν term first when the run had one (its root is 0).
void BesselSums(const TRunResults& r, std::size_t n, std::size_t begin, std::size_t end,
                double* sums) {
  const double nu = r.Basis.Order;
  const Extended L = r.Basis.Len;
  const std::vector<double>& z = r.Roots;
  if (z.size() < n) throw std::invalid_argument("PartialSums: the run kept fewer zeros than terms");
  const TArray& c = r.Coefficients;
  const std::size_t count = c.size();
  if (r.BasisValues && r.BasisValues->size() == count * r.Grid.size()) {
    // The run's own values: the same terms, without a J_ν.
    for (std::size_t j = begin; j < end; ++j) {
      const Extended* e = r.BasisValues->data() + j * count;
      double s = 0.0;
      for (std::size_t k = 0; k < n; ++k) s = static_cast<double>(s + c[k] * e[k]);
      sums[j] = s;
    }
    return;
  }
  const bool powerTerm = !z.empty() && z[0] == 0;
  for (std::size_t j = begin; j < end; ++j) {
    const double x = r.Grid[j];
    double s = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
      const Extended e = (k == 0 && powerTerm) ? std::pow(Extended(x), static_cast<Extended>(nu))
                                               : BesselJ(nu, z[k] * x / L);
      s = static_cast<double>(s + c[k] * e);
    }
    sums[j] = s;
  }
}

}  // namespace

void PartialSums(const TRunResults& r, std::size_t n, std::span<double> sums,
                 const detail::TRunContext* context) {
  const std::size_t points = r.Grid.size();
  if (sums.size() != points || n > r.Coefficients.size()) {
    throw std::invalid_argument("PartialSums: n beyond the run's terms or sums of another size");
  }
  if (n == r.Coefficients.size() && r.Sums.size() == points) {
    std::copy(r.Sums.begin(), r.Sums.end(), sums.begin());
    return;
  }
  std::vector<TTrigTerm> terms;
  std::vector<Extended> t;  // the extended grid points the run rounded, j·L/M
  if (r.Basis.Basis == kTrigonometricBasis) {
    terms = TrigTerms(r, n);
    if (ClosedForm(r.Basis) && points > 1) {
      const detail::TRunContext alone{TRealFunction(NoFunction)};
      ProgressionPartialSums(r, n, terms, context ? *context : alone, sums);
      return;
    }
    const std::size_t m = points - 1;
    t.resize(points);
    for (std::size_t j = 0; j < points; ++j)
      t[j] = m > 0 ? static_cast<Extended>(j) * r.Basis.Len / m : 0;
  }
  std::vector<Extended> a, b;  // the Legendre ratios, tabulated once as the run does
  if (r.Basis.Basis == kLegendreBasis) {
    a.resize(n);
    b.resize(n);
    for (std::size_t k = 2; k < n; ++k) {
      a[k] = orthpl::LegendreRatioA(static_cast<long long>(k));
      b[k] = orthpl::LegendreRatioB(static_cast<long long>(k));
    }
  }
  double* out = sums.data();
  auto block = [&](std::size_t begin, std::size_t end, unsigned) {
    switch (r.Basis.Basis) {
      case kTrigonometricBasis:
        TrigSums(r, n, begin, end, terms, t, out);
        break;
      case kLegendreBasis:
        PolynomialSums(
            r, n, 1,
            [&](std::size_t k, Extended x, Extended p1, Extended p2) {
              return orthpl::LegendreRatioStep(a[k], b[k], x, p1, p2);
            },
            begin, end, out);
        break;
      case kChebyshevBasis:
        PolynomialSums(
            r, n, r.Basis.FirstKind ? 1 : 2,
            [](std::size_t, Extended x, Extended t1, Extended t2) {
              return orthpl::ChebyshevStep(x, t1, t2);
            },
            begin, end, out);
        break;
      case kBesselBasis:
        BesselSums(r, n, begin, end, out);
        break;
      default:
        std::fill(out + begin, out + end, 0.0);
        break;
    }
    for (std::size_t j = begin; j < end; ++j) RequireFinite(out[j]);
  };
  if (context && r.Basis.Basis == kTrigonometricBasis) {
    // Whole rotation segments a block: a block that starts inside one would first turn its sines
    // up to its start, for every term.
    constexpr std::size_t kSegment = detail::kRotationSegment;
    const std::size_t segments = (points + kSegment - 1) / kSegment;
    context->ParallelFor(TRunStage::Sums, segments,
                         [&](std::size_t first, std::size_t last, unsigned w) {
                           block(first * kSegment, std::min(points, last * kSegment), w);
                         });
  } else if (context) {
    context->ParallelFor(TRunStage::Sums, points, block);
  } else {
    block(0, points, 0);
  }
}

double DeviationFigure(std::span<const double> f, std::span<const double> s) {
  double e = 0.0;
  for (std::size_t j = 0; j < s.size(); ++j) {
    const double delta = static_cast<double>(std::fabs(static_cast<Extended>(s[j]) - f[j]));
    RequireFinite(delta);
    if (j == 0 || delta > e) e = delta;
  }
  return e;
}

double CoefficientFigure(const TArray& c, std::size_t n) {
  double q = 0.0;
  for (std::size_t k = 0; k < n && k < c.size(); ++k) q = static_cast<double>(q + c[k] * c[k]);
  RequireFinite(q);
  return q;
}

}  // namespace orvelta
