// Bessel basis on [0, L]: J_ν(z_k·x/L) with y(0) bounded and a·y(L) + b·y'(L) = 0, orthogonal
// with the weight x. The z_k are the positive roots of a·J_ν(z) + (b/L)·z·J'_ν(z) = 0; when
// a·L/b + ν = 0 the problem also has the eigenvalue 0 with the eigenfunction x^ν, which leads
// the series (for the derivative condition with ν = 0 it is the constant, the mean term).
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "experiment/CoefficientSampling.h"
#include "experiment/EntryChecks.h"
#include "experiment/EntryConversion.h"
#include "experiment/basis/Basis.h"
#include "experiment/basis/CostModel.h"
#include "experiment/basis/Pipelines.h"
#include "numeric/PanelIntegrals.h"
#include "numeric/QuadratureSteps.h"
#include "special/BesselMX.h"
#include "special/BesselModes.h"

namespace orvelta {

namespace detail {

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

enum class TBesselNorm { Value, Derivative, Mixed };

// The squared norm ∫₀^L x·J_ν(z·x/L)² dx of each condition, in the form the coefficient divides
// by (the factor 1/2 is exact, so c = I/norm rounds as 2I/(…) does).
Extended BesselNorm(TBesselNorm norm, double nu, Extended L, Extended zk) {
  switch (norm) {
    case TBesselNorm::Value: {
      // y(L) = 0: (L·J_{ν+1}(z))²/2.
      const Extended j1 = BesselJ(nu + 1, zk);
      return (L * j1) * (L * j1) / 2;
    }
    case TBesselNorm::Derivative: {
      // y'(L) = 0: (L·J_ν(z))²·(1 − (ν/z)²)/2.
      const Extended j = BesselJ(nu, zk);
      const Extended ratio = nu / zk;
      return (L * j) * (L * j) * (1 - ratio * ratio) / 2;
    }
    case TBesselNorm::Mixed:
      break;
  }
  // L²·∫₀¹ t·J_ν(z·t)² dt, in a form that keeps its digits as z → 0 beside the zero mode.
  return L * L * BesselModeNormSquared(nu, zk);
}

// J_ν(z_k·x/L), with x^ν first when the problem has the eigenvalue 0 (its zero is 0).
class TBesselTerms final : public TSeriesTerms {
 public:
  TBesselTerms(const TSeriesBasis& basis, std::vector<double> z, bool powerTerm,
               std::vector<Extended> norms)
      : TSeriesTerms(basis, z.size()),
        z_(std::move(z)),
        powerTerm_(powerTerm),
        norms_(std::move(norms)) {}

  // x is taken as a double, as the run's grid points are: z_k·x is then the product of two
  // doubles, as the run forms it.
  Extended Value(std::size_t k, Extended x) const override {
    const double nu = Basis().Order, xd = static_cast<double>(x);
    if (k == 0 && powerTerm_) return std::pow(Extended(xd), static_cast<Extended>(nu));
    return BesselJ(nu, z_.at(k) * xd / static_cast<Extended>(Basis().Len));
  }
  void Values(Extended x, std::span<Extended> e) const override {
    const double nu = Basis().Order, xd = static_cast<double>(x);
    const Extended L = Basis().Len;
    const std::size_t first = powerTerm_ && !e.empty() ? 1 : 0;
    if (first) e[0] = std::pow(Extended(xd), static_cast<Extended>(nu));
    for (std::size_t k = first; k < e.size(); ++k) e[k] = BesselJ(nu, z_[k] * xd / L);
  }
  // On the uniform grid the values e_k(x_j) are kept, while N·(M + 1) ≤ kKeptValues, from the
  // first sum (the run's) for the re-sums of fewer terms: they then add up the kept values
  // instead of evaluating J_ν again, to the same bits.
  bool SumOnUniformGrid(std::span<const Extended> c, std::span<const double> x,
                        std::span<double> sums, const TWorkerPool& pool) const override {
    const std::size_t count = Count(), n = c.size();
    if (count * x.size() > kKeptValues) return false;
    const std::lock_guard lock(keptLock_);
    if (!kept_.empty() && kept_.size() != count * x.size()) return false;  // another grid
    const bool fill = kept_.empty();
    if (fill) kept_.resize(count * x.size());
    try {
      pool.ParallelFor(TRunStage::Sums, x.size(),
                       [&](std::size_t begin, std::size_t end, unsigned) {
                         for (std::size_t j = begin; j < end; ++j) {
                           Extended* e = kept_.data() + j * count;
                           if (fill) Values(x[j], std::span<Extended>(e, count));
                           double s = 0.0;
                           for (std::size_t k = 0; k < n; ++k)
                             s = static_cast<double>(s + c[k] * e[k]);
                           RequireFinite(s);
                           sums[j] = s;
                         }
                       });
    } catch (...) {
      if (fill) kept_.clear();  // a fault or a stop leaves rows unfilled: keep none
      throw;
    }
    return true;
  }

  Extended SquaredNorm(std::size_t k) const override { return norms_.at(k); }
  Extended Weight(Extended x) const override { return x; }
  TInterval Interval() const override { return {0.0, Basis().Len}; }

  // λ = (z/L)², 0 for the x^ν term.
  std::optional<double> Eigenvalue(std::size_t k) const override {
    const Extended zl = z_.at(k) / static_cast<Extended>(Basis().Len);
    return static_cast<double>(zl * zl);
  }
  std::optional<double> Root(std::size_t k) const override { return z_.at(k); }
  TTermMode Mode(std::size_t k) const override {
    return k == 0 && powerTerm_ ? TTermMode::Zero : TTermMode::Oscillating;
  }

  // a·J_ν(z) + (b/L)·z·J'_ν(z) with z·J'_ν = ν·J_ν − z·J_{ν+1} (DLMF 10.6.2).
  TCharacteristicForm CharacteristicForm() const override { return TCharacteristicForm::Bessel; }
  Extended Characteristic(Extended z) const override {
    const TSeriesBasis& b = Basis();
    const Extended nu = b.Order;
    const Extended j = BesselJ(nu, z);
    if (b.B1 == 0) return b.A1 * j;
    return b.A1 * j + (b.B1 / static_cast<Extended>(b.Len)) * (nu * j - z * BesselJ(nu + 1, z));
  }

 private:
  // 2^21 extended values, 32 MiB: N = 1000 terms on 2000 intervals.
  static constexpr std::size_t kKeptValues = std::size_t{1} << 21;

  std::vector<double> z_;
  bool powerTerm_;
  std::vector<Extended> norms_;
  mutable std::mutex keptLock_;
  mutable std::vector<Extended> kept_;  // e_k(x_j) at [j·N + k], empty until the first sum
};

// The x^ν term's norm ∫₀^L x^{2ν+1} dx = L^{2ν+2}/(2ν+2).
Extended PowerTermNorm(Extended nu, Extended L) {
  return std::pow(L, 2 * nu + 2) / (2 * nu + 2);
}

TBesselNorm NormOf(double a, double b, bool powerTerm) {
  if (b == 0) return TBesselNorm::Value;
  if (a == 0 && !powerTerm) return TBesselNorm::Derivative;
  return TBesselNorm::Mixed;
}

// The eigenvalue 0 occurs when a·L/b + ν = 0 as typed; validation has refused it below 0.
bool HasPowerTerm(const TSeriesBasis& basis) {
  return basis.B1 != 0 &&
         BesselZeroSide(basis.A1, basis.B1, basis.Len, basis.Order) == TBesselZeroSide::Zero;
}

}  // namespace

void RunBessel(const TSeriesBasis& basis, const TRunContext& context, TRunResults& r) {
  const TRunParams p = RunParams(basis, r.Coefficients.size());
  const double a = p.A1, b = p.B1, nu = p.Order;
  const Extended L = p.Len;
  const int n = p.N;
  TArray& c = r.Coefficients;
  std::vector<double> z(static_cast<std::size_t>(n), 0.0);
  const bool powerTerm = HasPowerTerm(basis);
  // The zero mode's condition is h = −ν exactly, whatever the doubles make of a·L/b.
  const double h = powerTerm ? -nu : b != 0 ? static_cast<double>(a * L / b) : 0.0;
  const int first = powerTerm ? 1 : 0;

  // The zeros first (they fix the norms), then f sampled once, then each coefficient from the
  // samples alone, so the workers share the coefficients by index.
  const TBesselNorm norm = NormOf(a, b, powerTerm);
  if (norm == TBesselNorm::Value) {
    // y(L) = 0: zeros of J_ν.
    BesselJZeros(nu, n, z.data());
  } else if (norm == TBesselNorm::Derivative) {
    // y'(L) = 0 with ν > 0: zeros of J'_ν.
    BesselJDerivZeros(nu, n, z.data());
  } else {
    // The mixed condition, z·J'_ν(z) + h·J_ν(z) = 0 with h = a·L/b (also y'(L) = 0, ν = 0,
    // after its constant term).
    if (n > first && a == 0) BesselJDerivZeros(nu, n - first, z.data() + first);
    if (n > first && a != 0) BesselMixedZeros(nu, h, n - first, z.data() + first);
  }
  const TSampledFunction samples = SampleOnWorkers(context, 0.0, p.Len, [](double x) { return x; });
  long double work = 0;
  for (int k = first; k < n; ++k) work += WeightedNodeCount(samples, z[k] / L, FractionalOrder(nu));
  RequireWithinBudget(work, kBesselWeightBudget);
  if (powerTerm) c[0] = PowerTermCoefficient(samples, p);
  std::vector<Extended> norms(static_cast<std::size_t>(n));
  if (powerTerm) norms[0] = PowerTermNorm(nu, L);
  auto coefficient = [&](int k) -> Extended {
    const Extended integral = BesselMoment(samples, p, z[k]);
    norms[k] = BesselNorm(norm, nu, L, z[k]);
    return integral / norms[k];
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

  r.Terms = std::make_shared<TBesselTerms>(basis, std::move(z), powerTerm, std::move(norms));
}

std::shared_ptr<const TSeriesTerms> RebuildBessel(const TSeriesBasis& basis, std::size_t n,
                                                  std::span<const double> roots,
                                                  std::span<const double>) {
  if (roots.size() < n)
    throw std::invalid_argument("PartialSums: the run kept fewer zeros than terms");
  std::vector<double> z(roots.begin(), roots.begin() + static_cast<std::ptrdiff_t>(n));
  const bool powerTerm = !z.empty() && z[0] == 0;
  const Extended nu = basis.Order, L = basis.Len;
  const TBesselNorm norm = NormOf(basis.A1, basis.B1, powerTerm);
  std::vector<Extended> norms(n);
  for (std::size_t k = 0; k < n; ++k)
    norms[k] = k == 0 && powerTerm ? PowerTermNorm(nu, L) : BesselNorm(norm, nu, L, z[k]);
  return std::make_shared<TBesselTerms>(basis, std::move(z), powerTerm, std::move(norms));
}

}  // namespace detail

namespace {

// The Bessel coefficients cost one J_ν-weighted integral each, and the zeros grow dear; N·M
// bounds the J_ν values of the partial sums.
constexpr std::int32_t kMaxBesselTermCount = 1000;
constexpr std::int64_t kMaxBesselWork = 10000000;
// A J_ν costs about ν/50 times more above ν = 50 (its recurrences run up to the order), so
// above that order both bounds shrink by the factor ν/50; orders beyond 1000 are refused.
constexpr double kMaxBesselOrder = 1000;
constexpr double kBesselOrderCostUnit = 50;

// Above the cost unit the Bessel bounds shrink with the order, so a run of a high order ends
// within seconds as a low-order one does.
std::optional<TCheckOutcome> CheckBesselCost(std::int32_t n, std::int32_t m, double order) {
  const double scale = order / kBesselOrderCostUnit;
  if (scale <= 1.0) return std::nullopt;
  const auto terms = static_cast<std::int32_t>(kMaxBesselTermCount / scale);
  if (n > terms)
    return Fail(
        "Ошибка. Для функций Бесселя этого порядка кол-во членов ряда должно быть не "
        "больше " +
            std::to_string(terms),
        TEntry::CountEdit);
  const auto work = static_cast<std::int64_t>(static_cast<double>(kMaxBesselWork) / scale);
  return CheckWork(n, m, work);
}

class TBesselFamily final : public TBasisFamily {
 public:
  TBesselFamily() : TBasisFamily(detail::RunBessel, detail::RebuildBessel) {}

  std::optional<TCheckOutcome> CheckSize(std::int32_t n, std::int32_t m) const override {
    if (n > kMaxBesselTermCount)
      return Fail("Ошибка. Для функций Бесселя кол-во членов ряда должно быть не больше " +
                      std::to_string(kMaxBesselTermCount),
                  TEntry::CountEdit);
    return TBasisFamily::CheckSize(n, m);
  }
  std::optional<TCheckOutcome> CheckEntries(const TEntryTexts& texts,
                                            TExperiment& page) const override {
    if (auto failure =
            ReadCondition({texts.Edit4, page.FA1, TEntry::Edit4, "a"},
                          {texts.Edit5, page.FB1, TEntry::Edit5, "b"}, "a·y(L) + b·y′(L) = 0"))
      return failure;
    if (auto failure = ReadLength(texts.LabeledEdit3, page.FLen, TEntry::LabeledEdit3))
      return failure;
    if (!ReadRealEntry(texts.LabeledEdit4, page.FOrder))
      return Fail(kError, TEntry::LabeledEdit4, RealDetail(texts.LabeledEdit4, "Порядок ν"));
    if (page.FOrder < 0.0)
      return Fail(kError, TEntry::LabeledEdit4, "Порядок функций ν должен быть не меньше 0.");
    if (page.FOrder > kMaxBesselOrder)
      return Fail("Ошибка. Порядок функций должен быть не больше 1000", TEntry::LabeledEdit4);
    if (auto failure = CheckBesselCost(page.FTermCount, page.FNodeCount, page.FOrder))
      return failure;
    // With a·L/b + ν < 0 the problem has a negative eigenvalue, whose eigenfunction is I_ν
    // rather than J_ν; the basis of this page has no such member.
    if (page.FB1 != 0.0) {
      if (BesselZeroSide(page.FA1, page.FB1, page.FLen, page.FOrder) == TBesselZeroSide::Below)
        return Fail(
            "Ошибка. При a·L/b + ν < 0 у задачи есть отрицательное собственное "
            "значение; такие граничные условия не поддерживаются",
            TEntry::Edit4);
    }
    return std::nullopt;
  }
  std::int64_t MaxWork() const override { return kMaxBesselWork; }
  TInterval Domain(const TSeriesBasis& b) const override { return {0.0, b.Len}; }
  TWeightKind WeightKind(const TSeriesBasis&) const override { return TWeightKind::Radial; }
  bool KeepsRootPerTerm() const override { return true; }

  // z_k ≈ (k + ν/2 + 3/4)·π (McMahon, DLMF 10.21.19) serves every condition: the J_ν values of
  // the weights, the zero searches on one worker and the N·(M + 1) values of the sums.
  TCost Cost(const TCostInputs& in) const override {
    const TExperiment& page = in.Page;
    const double n = page.FTermCount, points = page.FNodeCount + 1.0;
    const double L = page.FLen;
    const double nu = page.FOrder;
    auto zero = [nu](double k) { return static_cast<double>((k + nu / 2 + 0.75L) * kPi); };
    const double jSeconds = cost::SecondsPerCall(
        [nu](double z) {
          volatile Extended sink = BesselJ(nu, z);
          (void)sink;
        },
        0.0, zero(n));
    double values = 0;
    if (in.Samples) {
      const bool fractional = nu != std::floor(nu);
      for (int k = 0; k < page.FTermCount; ++k)
        values += static_cast<double>(WeightedNodeCount(*in.Samples, zero(k) / L, fractional));
    } else {
      values = static_cast<double>(kBesselWeightBudget);
    }
    const double zeros = n * cost::kZeroSearchValues * jSeconds;
    const auto work = cost::Work(values, kBesselWeightBudget, in.Samples != nullptr);
    if (!work) return {zeros, true};
    return {zeros + (*work + n * points) * jSeconds / in.Workers, false};
  }

  std::string Legend(const TSeriesBasis& b, const TNumberText& number) const override {
    return "функции Бесселя J_ν, ν = " + number(b.Order);
  }
  std::string Parameters(const TSeriesBasis& b, const TNumberText& number) const override {
    return "a = " + number(b.A1) + ", b = " + number(b.B1) + ", L = " + number(b.Len) +
           ", ν = " + number(b.Order);
  }
  std::string Description(const TSeriesBasis& b, const TNumberText& number) const override {
    const char* condition = b.B1 == 0   ? "условие y(L) = 0"
                            : b.A1 == 0 ? "условие y′(L) = 0"
                                        : "смешанное условие a·y(L) + b·y′(L) = 0";
    return "функции Бесселя J_ν(z_k·x/L), вес x: y(0) ограничено, " + std::string(condition) +
           "; " + Parameters(b, number);
  }
};

}  // namespace

const TBasisFamily& BesselFamily() noexcept {
  static const TBesselFamily family;
  return family;
}

}  // namespace orvelta
