// Legendre and Chebyshev bases on [−1, 1]. The coefficients come from one Gauss–Legendre or
// Chebyshev–Gauss computation. At each grid point the partial sum runs along one pass of the
// three-term recurrence, with the steps of the single-value routines (so the values are the
// same), which keeps the sums at O(N·M) rather than O(N²·M).
#include <algorithm>
#include <cmath>
#include <vector>

#include "experiment/CoefficientSampling.h"
#include "experiment/Pipelines.h"
#include "experiment/PolynomialSum.h"
#include "numeric/ChebyshevMX.h"
#include "numeric/LegendreMX.h"
#include "numeric/PolynomialSeries.h"
#include "special/OrthplMX.h"
#include "special/OrthplRecurrence.h"

namespace orvelta::detail {

namespace {

// How closely the discrete rules must match the integrals to stand for them, relative to
// max|f|: the integrals' own accuracy.
constexpr Extended kRuleAgreement = 1e-12L;

// Grid x_j = 2j/M − 1 and S_j = Σ c_k·p_k(x_j) for a family with p_0 = 1, p_1 = first·x and
// p_k = step(k, x, p_{k−1}, p_{k−2}), two grid points side by side.
template <class Step>
void PolynomialSums(const TRunContext& context, Extended first, Step step, TRunResults& r) {
  const TArray& c = r.Coefficients;
  const std::size_t n = c.size();
  const std::size_t m = r.Grid.size() - 1;
  auto point = [m](std::size_t j) {
    return static_cast<double>(-1 + static_cast<Extended>(j) * 2 / m);
  };
  auto finish = [&r](std::size_t j, double x, double s) {
    RequireFinite(s);
    r.Grid[j] = x;
    r.Sums[j] = s;
  };
  // The workers take pairs (2i, 2i + 1), so the pairing, and with it every value, is the same
  // whatever the blocks; the last pair of an even M has one point.
  const std::size_t pairs = m / 2 + 1;
  context.ParallelFor(TRunStage::Sums, pairs, [&](std::size_t begin, std::size_t end, unsigned) {
    for (std::size_t i = begin; i < end; ++i) {
      const std::size_t j = 2 * i;
      if (j + 1 <= m) {
        const double xa = point(j), xb = point(j + 1);
        double sa, sb;
        PolynomialSumPair(c, n, first, step, xa, xb, sa, sb);
        finish(j, xa, sa);
        finish(j + 1, xb, sb);
      } else {
        const double x = point(j);
        finish(j, x, PolynomialSumAt(c, n, first, step, x));
      }
    }
  });
}

// g(θ) = f(cos θ) on [0, π]: in θ the weights of all three families are trigonometric.
TSampledFunction SampleInAngle(const TRunContext& context) {
  return SampleOnWorkers(context, 0.0, static_cast<double>(kPi), [](double theta) {
    return static_cast<double>(std::cos(Extended(theta)));
  });
}

// The N-node rules are exact for f a polynomial of degree below N, to rounding, where the
// integrals are exact only to their tolerance: their values stand when the two agree to it.
// Only an f whose last two integral coefficients vanish can be such a polynomial, so the rule
// (N² work for Legendre) is not run for any other.
template <class Rule>
void PreferExactRule(Rule rule, const TSampledFunction& g, TArray& c) {
  const Extended tolerance = kRuleAgreement * g.scale;
  const std::size_t n = c.size();
  for (std::size_t i = n >= 2 ? n - 2 : 0; i < n; ++i)
    if (!(std::fabs(c[i]) <= tolerance)) return;
  TArray values(n, 0.0L);
  rule(values);
  if (RulesAgree(values, c, tolerance)) c = values;
}

// The column sums of the Legendre recurrence on all workers; they add each sum's terms in node
// order, so the result does not depend on the number of workers.
TLegendreSpread LegendreSpread(const TRunContext& context) {
  return TLegendreSpread{context.Workers(), [&context](std::size_t count, const TBlockBody& body) {
                           context.ParallelFor(TRunStage::Coefficients, count,
                                               [&body](std::size_t begin, std::size_t end,
                                                       unsigned) { body(begin, end); });
                         }};
}

// LegendreCoefficients with f at the rule's nodes taken on the workers and the sums shared
// among them: the same coefficients, without a serial pass of N² steps.
void LegendreRuleOnWorkers(const TRunContext& context, const TLegendreSpread& spread, int N,
                           TArray& c) {
  TArray X(N), W(N), fx(N);
  GaussLegendreRule(X, W);
  context.ParallelFor(TRunStage::Coefficients, X.size(),
                      [&](std::size_t begin, std::size_t end, unsigned w) {
                        const TRealFunction f = context.Function(w);
                        for (std::size_t j = begin; j < end; ++j)
                          fx[j] = f(static_cast<double>(X[j]));
                      });
  LegendreRuleCoefficients(X, W, fx.data(), c, spread);
}

}  // namespace

void RunLegendre(const TRunParams& p, const TRunContext& context, TRunResults& r) {
  const std::size_t count = r.Coefficients.size();
  const TSampledFunction g = SampleInAngle(context);
  const TLegendreNodes nodes = LegendreNodes(g, p.N);
  RequireWithinBudget(static_cast<long double>(nodes.x.size()) * p.N, kRecurrenceBudget);
  const TLegendreSpread spread = LegendreSpread(context);
  TArray integral(count, 0.0L);
  AddLegendreColumnSums(nodes.x.data(), nodes.w.data(), nodes.x.size(), p.N, integral.data(),
                        spread);
  for (std::size_t i = 0; i < count; ++i) integral[i] *= (2 * static_cast<Extended>(i) + 1) / 2;
  r.Coefficients = integral;
  PreferExactRule([&](TArray& rule) { LegendreRuleOnWorkers(context, spread, p.N, rule); }, g,
                  r.Coefficients);
  // The ratios (2k−1)/k and (k−1)/k of the recurrence, tabulated once for all grid points.
  const std::size_t n = r.Coefficients.size();
  std::vector<Extended> a(n), b(n);
  for (std::size_t k = 2; k < n; ++k) {
    a[k] = orthpl::LegendreRatioA(static_cast<long long>(k));
    b[k] = orthpl::LegendreRatioB(static_cast<long long>(k));
  }
  PolynomialSums(
      context, 1,
      [&](std::size_t k, Extended x, Extended p1, Extended p2) {
        return orthpl::LegendreRatioStep(a[k], b[k], x, p1, p2);
      },
      r);
}

void RunChebyshev(const TRunParams& p, const TRunContext& context, TRunResults& r) {
  const int n = p.N;
  const TSampledFunction g = SampleInAngle(context);
  // The cosine moments F_0 … F_{N+1}, the second kind reading two beyond its index.
  TArray moments(static_cast<std::size_t>(n) + 2);
  RequireWithinBudget(static_cast<long double>(g.panels.size()) * moments.size(), kMomentBudget);
  context.ParallelFor(TRunStage::Coefficients, moments.size(),
                      [&](std::size_t begin, std::size_t end, unsigned) {
                        for (std::size_t j = begin; j < end; ++j)
                          moments[j] = CosineMoment(g, static_cast<int>(j));
                      });
  for (int i = 0; i < n; ++i)
    r.Coefficients[i] = p.FirstKind ? ChebyshevTFromMoments(moments.data(), i)
                                    : ChebyshevUFromMoments(moments.data(), i);
  PreferExactRule(
      [&](TArray& rule) {
        if (p.FirstKind) {
          ChebyshevTCoefficients(n, rule, context.Function(0));
        } else {
          ChebyshevUCoefficients(n, rule, context.Function(0));
        }
      },
      g, r.Coefficients);
  // T_1 = x and U_1 = 2x; both continue by the same step.
  PolynomialSums(
      context, p.FirstKind ? 1 : 2,
      [](std::size_t, Extended x, Extended t1, Extended t2) {
        return orthpl::ChebyshevStep(x, t1, t2);
      },
      r);
}

}  // namespace orvelta::detail
