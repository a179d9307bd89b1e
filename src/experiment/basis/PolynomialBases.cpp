// Legendre and Chebyshev bases on [−1, 1]. The coefficients come from one Gauss–Legendre or
// Chebyshev–Gauss computation. At each point the partial sum runs along one pass of the
// three-term recurrence, with the steps of the single-value routines (so the values are the
// same), which keeps the sums at O(N·M) rather than O(N²·M); on the run's grid, where it is
// cheaper, the series is rewritten in T_k and summed through samples in θ = arccos x.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "experiment/CoefficientSampling.h"
#include "experiment/basis/Basis.h"
#include "experiment/basis/CostModel.h"
#include "experiment/basis/Pipelines.h"
#include "experiment/basis/PolynomialSum.h"
#include "numeric/ChebyshevGridSums.h"
#include "numeric/ChebyshevMX.h"
#include "numeric/LegendreMX.h"
#include "numeric/PanelIntegrals.h"
#include "numeric/PanelRule.h"
#include "numeric/PolynomialConversion.h"
#include "numeric/PolynomialSeries.h"
#include "special/OrthplMX.h"
#include "special/OrthplRecurrence.h"

namespace orvelta {

namespace detail {

namespace {

// How closely the discrete rules must match the integrals to stand for them, relative to
// max|f|: the integrals' own accuracy.
constexpr Extended kRuleAgreement = 1e-12L;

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

// The column sums of the Legendre recurrence on all workers; the chunks of nodes depend on the
// nodes and N alone, so the result does not depend on the number of workers.
TLegendreSpread LegendreSpread(const TRunContext& context) {
  return TLegendreSpread{context.Workers(), [&context](std::size_t count, const TBlockBody& body) {
                           context.ParallelFor(TRunStage::Coefficients, count,
                                               [&body](std::size_t begin, std::size_t end,
                                                       unsigned) { body(begin, end); });
                         }};
}

// The N-point rule with f at its nodes taken on the workers and its sums shared among them:
// LegendreCoefficients within rounding, without a serial pass of N² steps.
void LegendreRuleOnWorkers(const TRunContext& context, const TLegendreSpread& spread, int N,
                           TArray& c) {
  TArray X(N), W(N), fx(N);
  GaussLegendreRuleSpread(X, W, spread);
  context.ParallelFor(TRunStage::Coefficients, X.size(),
                      [&](std::size_t begin, std::size_t end, unsigned w) {
                        const TRealFunction f = context.Function(w);
                        for (std::size_t j = begin; j < end; ++j)
                          fx[j] = f(static_cast<double>(X[j]));
                      });
  LegendreRuleCoefficients(X, W, fx.data(), c, spread);
}

// The recurrence of the Legendre polynomials with the ratios (2k−1)/k and (k−1)/k tabulated
// once for all points.
struct TLegendreStep {
  std::vector<Extended> a, b;
  explicit TLegendreStep(std::size_t n) : a(n), b(n) {
    for (std::size_t k = 2; k < n; ++k) {
      a[k] = orthpl::LegendreRatioA(static_cast<long long>(k));
      b[k] = orthpl::LegendreRatioB(static_cast<long long>(k));
    }
  }
  Extended operator()(std::size_t k, Extended x, Extended p1, Extended p2) const {
    return orthpl::LegendreRatioStep(a[k], b[k], x, p1, p2);
  }
};

// T_1 = x and U_1 = 2x; both continue by the same step.
struct TChebyshevStep {
  Extended operator()(std::size_t, Extended x, Extended t1, Extended t2) const {
    return orthpl::ChebyshevStep(x, t1, t2);
  }
};

// Seconds on one worker of the grid sums of n terms at the points, point by point or through
// samples in θ (rewritten = the Legendre series, whose rewriting in T_k costs n²/4 steps).
double RecurrenceSumSeconds(double n, double points) {
  return n * points * cost::kPolynomialValueSeconds;
}
double SampledSumSeconds(double n, double points, bool rewritten) {
  return points * cost::kSampledPointSeconds + n * cost::kSampleTermSeconds +
         (rewritten ? n * n * cost::kRewriteStepSeconds : 0);
}

}  // namespace

bool SumsBySamples(std::size_t n, std::size_t points, bool rewritten) {
  constexpr std::size_t kFewestTerms = 32;
  const double terms = static_cast<double>(n), at = static_cast<double>(points);
  return n >= kFewestTerms &&
         2 * SampledSumSeconds(terms, at, rewritten) < RecurrenceSumSeconds(terms, at);
}

// The grid sums' seconds on the workers for the forecast.
double PolynomialSumSeconds(std::size_t n, std::size_t points, bool rewritten, unsigned workers) {
  const double terms = static_cast<double>(n), at = static_cast<double>(points);
  if (!SumsBySamples(n, points, rewritten)) return RecurrenceSumSeconds(terms, at) / workers;
  // The samples' transform on one worker, the rest on all.
  return (SampledSumSeconds(terms, at, rewritten) - terms * cost::kSampleTermSeconds) / workers +
         terms * cost::kSampleTermSeconds;
}

namespace {

// A family with p_0 = 1, p_1 = first·x and p_k = step(k, x, p_{k−1}, p_{k−2}) on [−1, 1]. The
// partial sum runs along one pass of the recurrence at each point, two points side by side,
// with the steps of the single-value routines (so the values are the same).
template <class Step>
class TRecurrenceTerms : public TSeriesTerms {
 public:
  TRecurrenceTerms(const TSeriesBasis& basis, std::size_t n, Extended first, Step step)
      : TSeriesTerms(basis, n), first_(first), step_(std::move(step)) {}

  Extended Value(std::size_t k, Extended x) const override {
    Extended p0 = 1, p1 = first_ * x;
    if (k == 0) return p0;
    for (std::size_t i = 2; i <= k; ++i) {
      const Extended next = step_(i, x, p1, p0);
      p0 = p1;
      p1 = next;
    }
    return p1;
  }
  void Values(Extended x, std::span<Extended> e) const override {
    const std::size_t n = e.size();
    if (n > 0) e[0] = 1;
    if (n > 1) e[1] = first_ * x;
    for (std::size_t k = 2; k < n; ++k) e[k] = step_(k, x, e[k - 1], e[k - 2]);
  }
  void SumAt(std::span<const Extended> c, std::span<const double> x, std::span<double> sums,
             std::span<Extended>) const override {
    const std::size_t n = c.size();
    const Step& step = step_;
    std::size_t j = 0;
    for (; j + 1 < x.size(); j += 2) {
      PolynomialSumPair(c, n, first_, step, x[j], x[j + 1], sums[j], sums[j + 1]);
      RequireFinite(sums[j]);
      RequireFinite(sums[j + 1]);
    }
    for (; j < x.size(); ++j) {
      sums[j] = PolynomialSumAt(c, n, first_, step, x[j]);
      RequireFinite(sums[j]);
    }
  }
  // Through samples in θ of the same series in T_k (ChebyshevGridSums.h) where SumsBySamples
  // says so: within a few extended roundings of Σ|c_k|·max|φ_k| of the recurrence's sums.
  bool SumOnUniformGrid(std::span<const Extended> c, std::span<const double> x,
                        std::span<double> sums, const TWorkerPool& pool) const override {
    if (!SumsBySamples(c.size(), x.size(), Rewritten())) return false;
    std::vector<Extended> a(c.size());
    InChebyshevT(c, a, pool);
    TChebyshevSamples samples = ChebyshevSampleTable(a.size());
    pool.ParallelFor(TRunStage::Sums, kChebyshevPhases,
                     [&](std::size_t begin, std::size_t end, unsigned) {
                       for (std::size_t r = begin; r < end; ++r) FillChebyshevPhase(a, r, samples);
                     });
    FinishChebyshevSamples(samples);
    pool.ParallelFor(TRunStage::Sums, x.size(), [&](std::size_t begin, std::size_t end, unsigned) {
      for (std::size_t j = begin; j < end; ++j) {
        sums[j] = static_cast<double>(ChebyshevSeriesAt(samples, x[j]));
        RequireFinite(sums[j]);
      }
    });
    return true;
  }
  TInterval Interval() const override { return {-1.0, 1.0}; }

 protected:
  // Whether the series needs rewriting in T_k at a cost of n²/4 steps (Legendre).
  virtual bool Rewritten() const = 0;
  // a_m with Σ a_m·T_m = Σ c_k·φ_k, a.size() = c.size().
  virtual void InChebyshevT(std::span<const Extended> c, std::span<Extended> a,
                            const TWorkerPool& pool) const = 0;

 private:
  Extended first_;
  Step step_;
};

class TLegendreTerms final : public TRecurrenceTerms<TLegendreStep> {
 public:
  TLegendreTerms(const TSeriesBasis& basis, std::size_t n)
      : TRecurrenceTerms(basis, n, 1, TLegendreStep(n)) {}
  Extended SquaredNorm(std::size_t k) const override { return 2 / (2 * Extended(k) + 1); }
  Extended Weight(Extended) const override { return 1; }

 protected:
  bool Rewritten() const override { return true; }
  void InChebyshevT(std::span<const Extended> c, std::span<Extended> a,
                    const TWorkerPool& pool) const override {
    const std::vector<Extended> lambda = HalfRisingRatios(c.size());
    pool.ParallelFor(TRunStage::Sums, c.size(), [&](std::size_t begin, std::size_t end, unsigned) {
      for (std::size_t m = begin; m < end; ++m) a[m] = ChebyshevOfLegendre(c, lambda, m);
    });
  }
};

class TChebyshevTerms final : public TRecurrenceTerms<TChebyshevStep> {
 public:
  TChebyshevTerms(const TSeriesBasis& basis, std::size_t n)
      : TRecurrenceTerms(basis, n, basis.FirstKind ? 1 : 2, TChebyshevStep{}) {}
  // ∫ T_k² dx/√(1 − x²) = π for k = 0, π/2 after; ∫ U_k² √(1 − x²) dx = π/2.
  Extended SquaredNorm(std::size_t k) const override {
    return Basis().FirstKind && k == 0 ? kPi : kPi / 2;
  }
  Extended Weight(Extended x) const override {
    const Extended s = std::sqrt((1 - x) * (1 + x));
    return Basis().FirstKind ? 1 / s : s;
  }

 protected:
  bool Rewritten() const override { return false; }
  void InChebyshevT(std::span<const Extended> c, std::span<Extended> a,
                    const TWorkerPool&) const override {
    if (Basis().FirstKind) {
      std::copy(c.begin(), c.end(), a.begin());
    } else {
      ChebyshevOfSecondKind(c, a);
    }
  }
};

}  // namespace

void RunLegendre(const TSeriesBasis& basis, const TRunContext& context, TRunResults& r) {
  const std::size_t count = r.Coefficients.size();
  const TRunParams p = RunParams(basis, count);
  const TSampledFunction g = SampleInAngle(context);
  const TLegendreSpread spread = LegendreSpread(context);
  const TLegendreNodes nodes = LegendreNodes(g, p.N, spread);
  RequireWithinBudget(static_cast<long double>(nodes.x.size()) * p.N, kRecurrenceBudget);
  TArray integral(count, 0.0L);
  AddLegendreColumnSums(nodes.x.data(), nodes.w.data(), nodes.x.size(), p.N, integral.data(),
                        spread);
  for (std::size_t i = 0; i < count; ++i) integral[i] *= (2 * static_cast<Extended>(i) + 1) / 2;
  r.Coefficients = integral;
  PreferExactRule([&](TArray& rule) { LegendreRuleOnWorkers(context, spread, p.N, rule); }, g,
                  r.Coefficients);
  r.Terms = std::make_shared<TLegendreTerms>(basis, count);
}

void RunChebyshev(const TSeriesBasis& basis, const TRunContext& context, TRunResults& r) {
  const TRunParams p = RunParams(basis, r.Coefficients.size());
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
  r.Terms = std::make_shared<TChebyshevTerms>(basis, r.Coefficients.size());
}

// The polynomials need only the basis to be rebuilt.
template <class Terms>
std::shared_ptr<const TSeriesTerms> RebuildPolynomial(const TSeriesBasis& basis, std::size_t n,
                                                      std::span<const double>,
                                                      std::span<const double>) {
  return std::make_shared<Terms>(basis, n);
}
constexpr TBasisFamily::TRebuildFunction RebuildLegendre = RebuildPolynomial<TLegendreTerms>;
constexpr TBasisFamily::TRebuildFunction RebuildChebyshev = RebuildPolynomial<TChebyshevTerms>;

}  // namespace detail

namespace {

constexpr const char* kInterval = "[−1, 1]";

class TPolynomialFamily : public TBasisFamily {
 public:
  using TBasisFamily::TBasisFamily;
  std::optional<TCheckOutcome> CheckEntries(const TEntryTexts&, TExperiment&) const override {
    return std::nullopt;  // the polynomials read no entry of their own
  }
  std::int64_t MaxWork() const override { return kMaxPolynomialWork; }
  TInterval Domain(const TSeriesBasis&) const override { return {-1.0, 1.0}; }
  bool SamplesInAngle() const override { return true; }
  bool IsPolynomial() const override { return true; }
  std::string Parameters(const TSeriesBasis&, const TNumberText&) const override {
    return kInterval;
  }

 protected:
  // The coefficient stage's work (units of unitSeconds, within budget) on the workers, the grid
  // sums the way SumsBySamples picks, then the exact N-node rule's N values of f and its own
  // steps on one worker.
  static TCost PolynomialCost(const TCostInputs& in, double work, long double budget,
                              double unitSeconds, double ruleSteps, bool rewritten) {
    const double n = in.Page.FTermCount;
    const auto counted = cost::Work(work, budget, in.Samples != nullptr);
    if (!counted) return {0, true};
    const double sums = detail::PolynomialSumSeconds(
        static_cast<std::size_t>(in.Page.FTermCount),
        static_cast<std::size_t>(in.Page.FNodeCount) + 1, rewritten, in.Workers);
    return {*counted * unitSeconds / in.Workers + sums + n * in.FSeconds +
                ruleSteps * cost::kPolynomialValueSeconds,
            false};
  }
};

class TLegendreFamily final : public TPolynomialFamily {
 public:
  TLegendreFamily() : TPolynomialFamily(detail::RunLegendre, detail::RebuildLegendre) {}

  // The rule's nodes times N recurrence steps; the exact N-node rule, which runs only for an f
  // that may be a polynomial of low degree, is counted always (N values of f, N² steps).
  TCost Cost(const TCostInputs& in) const override {
    const double n = in.Page.FTermCount;
    const double nodes = in.Samples
                             ? static_cast<double>(WeightedNodeCount(*in.Samples, n, false))
                             : in.CutShortPanels * (panel::kSamples + panel::kFine) +
                                   panel::kFine * n * static_cast<double>(kPi / kSubPanelPhase);
    return PolynomialCost(in, nodes * n, kRecurrenceBudget, cost::kRecurrenceSeconds, n * n, true);
  }
  std::string Legend(const TSeriesBasis&, const TNumberText&) const override {
    return "полиномы Лежандра";
  }
  std::string Description(const TSeriesBasis&, const TNumberText&) const override {
    return "полиномы Лежандра P_k(x) на [−1, 1], вес 1";
  }
};

class TChebyshevFamily final : public TPolynomialFamily {
 public:
  TChebyshevFamily() : TPolynomialFamily(detail::RunChebyshev, detail::RebuildChebyshev) {}
  TWeightKind WeightKind(const TSeriesBasis& b) const override {
    return b.FirstKind ? TWeightKind::ChebyshevFirst : TWeightKind::ChebyshevSecond;
  }

  // The cosine moments F_0 … F_{N+1} from the panels, then the N-node rule's N values of f.
  TCost Cost(const TCostInputs& in) const override {
    const double panels = cost::Panels(in.Samples, in.CutShortPanels);
    return PolynomialCost(in, panels * (in.Page.FTermCount + 2.0), kMomentBudget,
                          cost::kMomentSeconds, 0, false);
  }
  std::string Legend(const TSeriesBasis& b, const TNumberText&) const override {
    return b.FirstKind ? "многочлены Чебышева 1-го рода" : "многочлены Чебышева 2-го рода";
  }
  std::string Description(const TSeriesBasis& b, const TNumberText&) const override {
    return b.FirstKind ? "многочлены Чебышева 1-го рода T_k(x) = cos(k·arccos x) на [−1, 1], "
                         "вес 1/√(1 − x²)"
                       : "многочлены Чебышева 2-го рода U_k(x) = sin((k + 1)·arccos x)/√(1 − x²) "
                         "на [−1, 1], вес √(1 − x²)";
  }
};

}  // namespace

const TBasisFamily& LegendreFamily() noexcept {
  static const TLegendreFamily family;
  return family;
}

const TBasisFamily& ChebyshevFamily() noexcept {
  static const TChebyshevFamily family;
  return family;
}

}  // namespace orvelta
