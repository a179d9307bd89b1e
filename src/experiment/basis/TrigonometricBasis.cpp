// Trigonometric basis: eigenfunctions of y'' + λy = 0 on [0, L] with a1·y(0) − b1·y'(0) = 0 and
// a2·y(L) + b2·y'(L) = 0. The four pure cases have closed-form sines and cosines; every other
// case takes its first N eigenvalues, non-positive ones included, from the eigenvalue solver.
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/SinCos.h"
#include "experiment/CoefficientSampling.h"
#include "experiment/EntryChecks.h"
#include "experiment/basis/Basis.h"
#include "experiment/basis/CostModel.h"
#include "experiment/basis/Pipelines.h"
#include "experiment/basis/RotatedTrigSums.h"
#include "experiment/basis/TrigTerms.h"
#include "numeric/ClosedTrigSums.h"
#include "numeric/EigenMX.h"
#include "numeric/PanelIntegrals.h"
#include "numeric/QuadratureSteps.h"

namespace orvelta {

namespace detail {

namespace {

// π/2 in extended precision: sin(ωx + π/2) is the cosine weight.
constexpr Extended kHalfPi = kPi / 2;

// One coefficient's recipe: the weight its integral takes and the factor that turns the
// integral into the coefficient (1/‖X‖², kept in the form the coefficient takes), with ‖X‖².
struct TTrigIntegral {
  enum Kind : unsigned char { None, SinePhase, Linear, Exponential } kind = None;
  Extended omega = 0, phase = 0;  // SinePhase: ∫ f·sin(ωx + φ)
  Extended factor = 0;
  Extended norm = 0;
};

// λ > 0: X = sin(μx/L + φ) with tan φ = μ·b1/(a1·L) (φ = π/2 when a1 = 0), which meets the
// left condition; its squared norm L·(1 + R)/2 cancels as μ → 0, so it comes from the form
// that does not (ModeNorms.h).
TTrigIntegral PositiveTerm(const TRunParams& p, Extended mu, TTrigTerm& t) {
  const Extended L = p.Len, a1 = p.A1, b1 = p.B1;
  const Extended phase = a1 != 0 ? std::atan(mu * b1 / (a1 * L)) : kHalfPi;
  t = TTrigTerm{a1 != 0 ? TTrigTerm::Sine : TTrigTerm::Cosine, mu / L, phase};
  const Extended norm = SineModeNormSquared(mu, a1, b1, L);
  return {TTrigIntegral::SinePhase, mu / L, phase, 1 / norm, norm};
}

// λ = 0: X = b1 + a1·x; ∫₀^L X² = L·((b1 + a1·L/2)² + a1²·L²/12), a sum of squares.
TTrigIntegral ZeroTerm(const TRunParams& p, TTrigTerm& t) {
  const Extended L = p.Len, a1 = p.A1, b1 = p.B1;
  t = TTrigTerm{TTrigTerm::Linear, 0, 0, b1, a1};
  const Extended centre = b1 + a1 * L / 2;
  const Extended norm = L * (centre * centre + a1 * a1 * L * L / 12);
  return {TTrigIntegral::Linear, 0, 0, 1 / norm, norm};
}

// λ = −κ², κ = μ/L: the centred form near μ = 0, the decaying one beyond (ModeNorms.h).
TTrigIntegral NegativeTerm(const TRunParams& p, Extended mu, TTrigTerm& t) {
  t = ExponentialTerm(mu, p.A1, p.B1, p.A2, p.B2, p.Len);
  const Extended norm = t.hyperbolic.normSquared;
  return {TTrigIntegral::Exponential, t.omega, 0, 1 / norm, norm};
}

// The coefficient from the sampled f: exact moments for the sines and for the decaying
// exponentials (whose rate may be 1e9 over a panel), the panels' own rules for the line and the
// centred hyperbolic mode, which vary by at most e across [0, L].
Extended Coefficient(const TSampledFunction& f, const TTrigIntegral& in, const TTrigTerm& t) {
  switch (in.kind) {
    case TTrigIntegral::None:
      return 0;
    case TTrigIntegral::SinePhase:
      return in.factor * SineIntegral(f, in.omega, in.phase);
    case TTrigIntegral::Exponential:
      if (t.hyperbolic.form == THyperbolicMode::Decaying)
        return in.factor * (t.hyperbolic.p * ExponentialIntegral(f, in.omega) +
                            t.hyperbolic.q * ExponentialIntegral(f, -in.omega));
      break;
    case TTrigIntegral::Linear:
      break;
  }
  auto weight = [&t](Extended x) { return TermValue(t, x); };
  return in.factor * WeightedIntegral(f, weight, in.omega, false);
}

void GeneralCase(const TRunParams& p, std::vector<TTrigTerm>& terms,
                 std::vector<TTrigIntegral>& integrals, std::vector<Extended>& roots,
                 std::vector<TTermMode>& modes, TRunResults& r) {
  const std::vector<Eigenvalue> eigen = LowestEigenvalues(p.N, p.A1, p.B1, p.A2, p.B2, p.Len);
  r.Roots.resize(terms.size());
  r.Eigenvalues.resize(terms.size());
  for (std::size_t k = 0; k < terms.size(); ++k) {
    const Extended mu = eigen[k].mu;
    const Extended kappa = mu / p.Len;
    roots[k] = mu;
    modes[k] = eigen[k].sign == EigenSign::Positive ? TTermMode::Oscillating
               : eigen[k].sign == EigenSign::Zero   ? TTermMode::Zero
                                                    : TTermMode::Negative;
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

// The terms of a trigonometric run in the forms they were computed in. The four pure cases
// have equally spaced frequencies and sum by rotation along k; every other case evaluates each
// term directly.
class TTrigTerms final : public TSeriesTerms {
 public:
  TTrigTerms(const TSeriesBasis& basis, std::vector<TTrigTerm> terms, std::vector<Extended> roots,
             std::vector<TTermMode> modes, std::vector<Extended> norms, bool closedForm)
      : TSeriesTerms(basis, terms.size()),
        terms_(std::move(terms)),
        roots_(std::move(roots)),
        modes_(std::move(modes)),
        norms_(std::move(norms)),
        closedForm_(closedForm) {
    omega_.resize(terms_.size());
    for (std::size_t k = 0; k < terms_.size(); ++k) omega_[k] = terms_[k].omega;
  }

  // The closed cases along k as ProgressionSumAt forms them (a turn by e^{iπx/L} a term, taken
  // afresh every kAnchorSpacing terms): a sum of these values is SumAt's to the bit, and costs a
  // complex multiplication a term instead of a sine. A single term turns from its anchor.
  Extended Value(std::size_t k, Extended x) const override {
    if (!closedForm_) return TermValue(terms_.at(k), x);
    Extended e[kAnchorSpacing];
    const std::size_t first = k / kAnchorSpacing * kAnchorSpacing;
    Progression(x, first, k + 1, e);
    return e[k - first];
  }
  void Values(Extended x, std::span<Extended> e) const override {
    if (!closedForm_) {
      for (std::size_t k = 0; k < e.size(); ++k) e[k] = TermValue(terms_[k], x);
      return;
    }
    Progression(x, 0, e.size(), e.data());
  }
  void SumAt(std::span<const Extended> c, std::span<const double> x, std::span<double> sums,
             std::span<Extended> scratch) const override {
    const std::size_t n = c.size();
    if (closedForm_) {
      const bool sine = terms_.empty() || terms_[0].kind == TTrigTerm::Sine;
      const Extended step = kPi / Basis().Len;
      for (std::size_t j = 0; j < x.size(); ++j)
        sums[j] = ProgressionSumAt(c.data(), n, sine, omega_.data(), step, x[j]);
      return;
    }
    TSeriesTerms::SumAt(c, x, sums, scratch);
  }

  // The closed cases by a transform from kTransformTerms terms on, the general case by rotation
  // along x (RotatedTrigSums.h), both within 1e-16·Σ|c_k| of the direct sums.
  bool SumOnUniformGrid(std::span<const Extended> c, std::span<const double> x,
                        std::span<double> sums, const TWorkerPool& pool) const override {
    const std::size_t n = c.size();
    if (x.size() < 2) return false;
    const std::size_t m = x.size() - 1;
    if (closedForm_ && (n < kTransformTerms || m < kTransformIntervals)) return false;
    // The extended points the grid was rounded from, as UniformGrid forms them.
    const Extended L = Basis().Len;
    std::vector<Extended> t(m + 1);
    for (std::size_t j = 0; j <= m; ++j) t[j] = static_cast<Extended>(j) * L / m;
    if (closedForm_) {
      // The integer families start at ω_0 = 0, the quarter-wave ones at π/(2L).
      const bool sine = terms_[0].kind == TTrigTerm::Sine, half = omega_[0] != 0;
      const TTrigFamily family =
          sine ? (half ? TTrigFamily::SineHalf : TTrigFamily::SineInteger)
               : (half ? TTrigFamily::CosineHalf : TTrigFamily::CosineInteger);
      ClosedTrigSums(family, c.data(), omega_.data(), n, m, x.data(), t.data(), sums.data());
      for (const double s : sums) RequireFinite(s);
      return true;
    }
    const std::size_t segments = (m + kRotationSegment) / kRotationSegment;
    pool.ParallelFor(TRunStage::Sums, segments, [&](std::size_t first, std::size_t last, unsigned) {
      const std::size_t begin = first * kRotationSegment;
      const std::size_t end = std::min(m + 1, last * kRotationSegment);
      RotatedTrigSums(terms_, c.data(), n, L / m, x.data(), t.data(), begin, end, sums.data());
      for (std::size_t j = begin; j < end; ++j) RequireFinite(sums[j]);
    });
    return true;
  }

  Extended SquaredNorm(std::size_t k) const override { return norms_.at(k); }
  Extended Weight(Extended) const override { return 1; }
  TInterval Interval() const override { return {0.0, Basis().Len}; }

  // λ = ±(μ/L)², 0 for the zero mode.
  std::optional<double> Eigenvalue(std::size_t k) const override {
    const Extended kappa = roots_.at(k) / Basis().Len;
    switch (modes_[k]) {
      case TTermMode::Zero:
        return 0.0;
      case TTermMode::Negative:
        return static_cast<double>(-kappa * kappa);
      default:
        return static_cast<double>(kappa * kappa);
    }
  }
  std::optional<double> Root(std::size_t k) const override {
    return static_cast<double>(roots_.at(k));
  }
  TTermMode Mode(std::size_t k) const override { return modes_.at(k); }

  // With X = b1·κ·cos κx + a1·sin κx (κ = μ/L), which meets the left condition, the right one
  // reads a2·X(L) + b2·X'(L) = 0; times L² this is F(μ).
  TCharacteristicForm CharacteristicForm() const override {
    return TCharacteristicForm::SturmLiouville;
  }
  Extended Characteristic(Extended mu) const override {
    const TSeriesBasis& b = Basis();
    const Extended L = b.Len, a1 = b.A1, b1 = b.B1, a2 = b.A2, b2 = b.B2;
    return (a1 * a2 * L * L - b1 * b2 * mu * mu) * std::sin(mu) +
           L * mu * (a1 * b2 + a2 * b1) * std::cos(mu);
  }

 private:
  // φ_k(x) for k in [first, last) into e[k − first], first a multiple of kAnchorSpacing.
  void Progression(Extended x, std::size_t first, std::size_t last, Extended* e) const {
    if (terms_.empty() || last > terms_.size()) throw std::out_of_range("no such term");
    const bool sine = terms_[0].kind == TTrigTerm::Sine;
    const Extended step = kPi / Basis().Len;
    const TSinCos turn = SinCos(step * x);
    for (std::size_t anchor = first; anchor < last; anchor += kAnchorSpacing) {
      const TSinCos start = SinCos(omega_[anchor] * x);
      Extended sn = start.sin, cs = start.cos;
      const std::size_t end = std::min(last, anchor + kAnchorSpacing);
      for (std::size_t k = anchor; k < end; ++k) {
        e[k - first] = sine ? sn : cs;
        const Extended next = sn * turn.cos + cs * turn.sin;
        cs = cs * turn.cos - sn * turn.sin;
        sn = next;
      }
    }
  }

  std::vector<TTrigTerm> terms_;
  std::vector<Extended> omega_;
  std::vector<Extended> roots_;
  std::vector<TTermMode> modes_;
  std::vector<Extended> norms_;
  bool closedForm_;
};

// The four pure cases, in the order the run tests them; General for every other.
enum class TTrigCase { Dirichlet, SineQuarter, Neumann, CosineQuarter, General };

TTrigCase CaseOf(const TSeriesBasis& b) {
  if (b.B1 == 0 && b.B2 == 0) return TTrigCase::Dirichlet;
  if (b.B1 == 0 && b.A2 == 0) return TTrigCase::SineQuarter;
  if (b.A1 == 0 && b.A2 == 0) return TTrigCase::Neumann;
  if (b.A1 == 0 && b.B2 == 0) return TTrigCase::CosineQuarter;
  return TTrigCase::General;
}

// The closed-form terms: frequencies, kinds and norms of the pure case. The k = 0 sine of the
// Dirichlet case vanishes identically (norm 0); the k = 0 cosine of the Neumann case is the
// mean term (norm L). integrals, when given, receive the coefficient recipes.
void ClosedTerms(TTrigCase kind, Extended L, std::vector<TTrigTerm>& terms,
                 std::vector<TTrigIntegral>* integrals) {
  const std::size_t n = terms.size();
  // The closed-form eigenfunctions have the squared norm L/2.
  auto sine = [&](std::size_t k, Extended omega, Extended phase) {
    if (integrals)
      (*integrals)[k] = TTrigIntegral{TTrigIntegral::SinePhase, omega, phase, 2 / L, L / 2};
  };
  switch (kind) {
    case TTrigCase::Dirichlet:
      // y(0) = y(L) = 0: sin(kπx/L); the k = 0 term vanishes identically and c_0 stays 0.
      for (std::size_t k = 0; k < n; ++k) {
        terms[k] = TTrigTerm{TTrigTerm::Sine, k * kPi / L};
        if (k > 0) sine(k, terms[k].omega, 0);
      }
      break;
    case TTrigCase::SineQuarter:
      // y(0) = y'(L) = 0: sin((2k+1)πx/(2L)).
      for (std::size_t k = 0; k < n; ++k) {
        terms[k] = TTrigTerm{TTrigTerm::Sine, (2 * k + 1) * kPi / (2 * L)};
        sine(k, terms[k].omega, 0);
      }
      break;
    case TTrigCase::Neumann:
      // y'(0) = y'(L) = 0: cos(kπx/L); c_0 is the mean value of f.
      for (std::size_t k = 0; k < n; ++k) {
        terms[k] = TTrigTerm{TTrigTerm::Cosine, k * kPi / L};
        sine(k, terms[k].omega, kHalfPi);
      }
      if (n > 0 && integrals) {
        (*integrals)[0].factor = 1 / L;
        (*integrals)[0].norm = L;
      }
      break;
    case TTrigCase::CosineQuarter:
      // y'(0) = y(L) = 0: cos((2k+1)πx/(2L)).
      for (std::size_t k = 0; k < n; ++k) {
        terms[k] = TTrigTerm{TTrigTerm::Cosine, (2 * k + 1) * kPi / (2 * L)};
        sine(k, terms[k].omega, kHalfPi);
      }
      break;
    case TTrigCase::General:
      break;
  }
}

// Roots μ_k = ω_k·L and modes of the closed-form terms.
void ClosedRoots(TTrigCase kind, Extended L, const std::vector<TTrigTerm>& terms,
                 std::vector<Extended>& roots, std::vector<TTermMode>& modes,
                 std::vector<Extended>& norms) {
  for (std::size_t k = 0; k < terms.size(); ++k) {
    roots[k] = terms[k].omega * L;
    modes[k] = kind == TTrigCase::Neumann && k == 0 ? TTermMode::Zero : TTermMode::Oscillating;
    norms[k] = kind == TTrigCase::Dirichlet && k == 0 ? 0
               : kind == TTrigCase::Neumann && k == 0 ? L
                                                      : L / 2;
  }
}

void RunTrigonometric(const TSeriesBasis& basis, const TRunContext& context, TRunResults& r) {
  const std::size_t n = r.Coefficients.size();
  const TRunParams p = RunParams(basis, n);
  std::vector<TTrigTerm> terms(n);
  std::vector<TTrigIntegral> integrals(n);
  std::vector<Extended> roots(n), norms(n);
  std::vector<TTermMode> modes(n);
  TArray& c = r.Coefficients;

  const TTrigCase kind = CaseOf(basis);
  const bool closedForm = kind != TTrigCase::General;
  if (closedForm) {
    ClosedTerms(kind, p.Len, terms, &integrals);
    ClosedRoots(kind, p.Len, terms, roots, modes, norms);
  } else {
    GeneralCase(p, terms, integrals, roots, modes, r);
    for (std::size_t k = 0; k < n; ++k) norms[k] = integrals[k].norm;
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
  r.Terms = std::make_shared<TTrigTerms>(basis, std::move(terms), std::move(roots),
                                         std::move(modes), std::move(norms), closedForm);
}

// The terms from the parameters and the roots a file keeps (the general case only; the closed
// cases need none): the sign of λ_k picks the form, as in the run.
std::shared_ptr<const TSeriesTerms> RebuildTrigonometric(const TSeriesBasis& b, std::size_t n,
                                                         std::span<const double> storedRoots,
                                                         std::span<const double> eigenvalues) {
  const Extended L = b.Len;
  std::vector<TTrigTerm> terms(n);
  std::vector<Extended> roots(n), norms(n);
  std::vector<TTermMode> modes(n);
  const TTrigCase kind = CaseOf(b);
  if (kind != TTrigCase::General) {
    ClosedTerms(kind, L, terms, nullptr);
    ClosedRoots(kind, L, terms, roots, modes, norms);
    return std::make_shared<TTrigTerms>(b, std::move(terms), std::move(roots), std::move(modes),
                                        std::move(norms), true);
  }
  if (storedRoots.size() < n || eigenvalues.size() < n)
    throw std::invalid_argument("PartialSums: the run kept fewer roots than terms");
  const TRunParams p = RunParams(b, n);
  for (std::size_t k = 0; k < n; ++k) {
    const Extended mu = storedRoots[k];
    roots[k] = mu;
    TTrigIntegral in;
    if (eigenvalues[k] > 0) {
      modes[k] = TTermMode::Oscillating;
      in = PositiveTerm(p, mu, terms[k]);
    } else if (eigenvalues[k] == 0) {
      modes[k] = TTermMode::Zero;
      in = ZeroTerm(p, terms[k]);
    } else {
      modes[k] = TTermMode::Negative;
      in = NegativeTerm(p, mu, terms[k]);
    }
    norms[k] = in.norm;
  }
  return std::make_shared<TTrigTerms>(b, std::move(terms), std::move(roots), std::move(modes),
                                      std::move(norms), false);
}

}  // namespace

void ProgressionSums(const TRunContext& context, bool sine, const Extended* omega, Extended step,
                     Extended span, TRunResults& r) {
  const TArray& c = r.Coefficients;
  const std::size_t n = c.size();
  const std::size_t m = r.Grid.size() - 1;
  context.ParallelFor(TRunStage::Sums, m + 1, [&](std::size_t begin, std::size_t end, unsigned) {
    for (std::size_t j = begin; j < end; ++j) {
      const double x = static_cast<double>(static_cast<Extended>(j) * span / m);
      r.Sums[j] = ProgressionSumAt(c.data(), n, sine, omega, step, x);
      r.Grid[j] = x;
    }
  });
}

}  // namespace detail

namespace {

// N·M bounds the partial sums: a rotation along k for the pure cases, a reduced sine otherwise.
constexpr std::int64_t kMaxTrigonometricWork = 100000000;

// The family and conditions of each case, for a student, in the order of TTrigCase.
constexpr const char* kCaseDescriptions[] = {
    "синусы sin(kπx/L), условия Дирихле: y(0) = 0, y(L) = 0",
    "синусы sin((2k+1)πx/(2L)), смешанные условия: y(0) = 0, y′(L) = 0",
    "косинусы cos(kπx/L), условия Неймана: y′(0) = 0, y′(L) = 0",
    "косинусы cos((2k+1)πx/(2L)), смешанные условия: y′(0) = 0, y(L) = 0",
    // One description on two lines.
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
    "собственные функции задачи y″ + λy = 0, условия Робена: a1·y(0) − b1·y′(0) = 0, "
    "a2·y(L) + b2·y′(L) = 0",
};

class TTrigonometricFamily final : public TBasisFamily {
 public:
  TTrigonometricFamily() : TBasisFamily(detail::RunTrigonometric, detail::RebuildTrigonometric) {}

  std::optional<TCheckOutcome> CheckEntries(const TEntryTexts& texts,
                                            TExperiment& page) const override {
    if (auto failure =
            ReadCondition({texts.EditA1, page.FA1, TEntry::EditA1, "a1"},
                          {texts.EditB1, page.FB1, TEntry::EditB1, "b1"}, "a1·y(0) − b1·y′(0) = 0"))
      return failure;
    if (auto failure =
            ReadCondition({texts.EditA2, page.FA2, TEntry::EditA2, "a2"},
                          {texts.EditB2, page.FB2, TEntry::EditB2, "b2"}, "a2·y(L) + b2·y′(L) = 0"))
      return failure;
    return ReadLength(texts.LenEdit, page.FLen, TEntry::LenEdit);
  }
  std::int64_t MaxWork() const override { return kMaxTrigonometricWork; }
  TInterval Domain(const TSeriesBasis& b) const override { return {0.0, b.Len}; }
  bool AnalyticInStrip() const override { return true; }

  // A sine's panel moment per coefficient and panel (the exponential modes' moments cost as
  // much); the sums by rotations, at most a recurrence step's time a term and point, or for the
  // closed cases from the transform's bound on by the transform, on one worker; the general
  // case finds its roots one by one on the run's thread.
  TCost Cost(const TCostInputs& in) const override {
    const TExperiment& page = in.Page;
    const double n = page.FTermCount, points = page.FNodeCount + 1.0;
    const auto work =
        cost::Work(cost::Panels(in.Samples, in.CutShortPanels) * n, kMomentBudget, in.Samples);
    if (!work) return {0, true};
    const bool closedForm = detail::CaseOf(page.SeriesBasis()) != detail::TTrigCase::General;
    const bool transform =
        closedForm && n >= detail::kTransformTerms && points > detail::kTransformIntervals;
    const double roots = closedForm ? 0 : n * cost::kEigenRootSeconds;
    const double sums = transform ? points * cost::kTransformPointSeconds
                                  : n * points * cost::kPolynomialValueSeconds / in.Workers;
    return {roots + *work * cost::kMomentSeconds / in.Workers + sums, false};
  }

  std::string Legend(const TSeriesBasis&, const TNumberText&) const override {
    return "тригонометрические функции";
  }
  std::string Parameters(const TSeriesBasis& b, const TNumberText& number) const override {
    return "a1 = " + number(b.A1) + ", b1 = " + number(b.B1) + ", a2 = " + number(b.A2) +
           ", b2 = " + number(b.B2) + ", L = " + number(b.Len);
  }
  std::string Description(const TSeriesBasis& b, const TNumberText& number) const override {
    const char* kind = kCaseDescriptions[static_cast<int>(detail::CaseOf(b))];
    return std::string(kind) + "; " + Parameters(b, number);
  }
};

}  // namespace

const TBasisFamily& TrigonometricFamily() noexcept {
  static const TTrigonometricFamily family;
  return family;
}

}  // namespace orvelta
