#pragma once
// A basis of the series as a type.
//
// TSeriesTerms is what a finished run keeps of its basis (TRunResults::Terms): the terms
// φ_0 … φ_{N−1} in exactly the form the run evaluated them, their norms, weight and interval,
// eigenvalues and roots, so that every later sum (the slider, a display grid, a gallery of
// single terms, a coefficient table) uses the run's own terms instead of rebuilding them.
//
// TBasisFamily is one family's run side, found through its row of the basis table
// (basis/BasisTable.h): checking its entries, the coefficients and terms of a run, the cost for
// the forecast, rebuilding terms for results read back from a file.
//
// A new family is one new file here (its TBasisFamily and TSeriesTerms), one row in
// kBasisTable, and its rows in the generic test table (tests/experiment/BasisGenericTest.cpp).
//
// Everything here is Qt-free; texts are UTF-8 Russian strings, numbers in them come from the
// caller's formatter so the window can use its regional settings.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/Extended.h"
#include "experiment/WorkerPool.h"
#include "experiment/basis/BasisTable.h"

namespace orvelta {

struct TCheckOutcome;
struct TEntryTexts;
struct TRunResults;
struct TSampledFunction;
class TExperiment;
namespace detail {
class TRunContext;
}

// The family and parameters a run expanded in, kept with its results so that the basis can be
// evaluated again without the page's fields.
struct TSeriesBasis {
  std::int32_t Basis = kDefaultBasis;
  double A1 = 0.0, B1 = 0.0, A2 = 0.0, B2 = 0.0, Order = 0.0, Len = 0.0;
  bool FirstKind = true;
  // False for results read back from a file whose entries do not check: their basis is then
  // unknown, and they can be shown but not summed again.
  bool Known = true;
};

// The interval [A, B] on which a basis is orthogonal.
struct TInterval {
  double A = 0, B = 0;
};

// What kind of eigenvalue a term belongs to, where the family has eigenvalues.
enum class TTermMode : unsigned char {
  Oscillating,  // λ > 0: a sine, cosine or J_ν(z·x/L)
  Zero,         // λ = 0: the linear mode b1 + a1·x, or x^ν for the Bessel basis
  Negative,     // λ < 0: the exponential mode
  None,         // polynomials: no eigenvalue
};

// The weight of a basis's inner product in the forms product integration has closed moments
// for; it names the same function as the terms' own Weight(x) (a test keeps the two together).
enum class TWeightKind : unsigned char {
  Unit,             // 1: trigonometric, Legendre
  Radial,           // x: Bessel
  ChebyshevFirst,   // 1/√(1 − x²)
  ChebyshevSecond,  // √(1 − x²)
};

// The equation whose positive zeros are a family's roots, for naming them in captions.
enum class TCharacteristicForm : unsigned char {
  None,            // no roots: the polynomials
  SturmLiouville,  // the Robin equation in μ = L·√λ; its zero mode is b1 + a1·x
  Bessel,          // a·J_ν(z) + (b/L)·z·J′_ν(z) = 0 in z; its zero mode is x^ν
};

// Writes a number into a caption; the default writes it with "." in the shortest form.
using TNumberText = std::function<std::string(double)>;
std::string PlainNumber(double value);

class TSeriesTerms {
 public:
  virtual ~TSeriesTerms() = default;

  const TSeriesBasis& Basis() const noexcept { return basis_; }
  // N, the number of terms the run had.
  std::size_t Count() const noexcept { return count_; }

  // φ_k(x), k < Count(), as the run's sums evaluate it.
  virtual Extended Value(std::size_t k, Extended x) const = 0;
  // φ_0(x) … φ_{n−1}(x) into values, n = values.size() ≤ Count(); allocates nothing.
  virtual void Values(Extended x, std::span<Extended> values) const = 0;

  // S_n(x_i) = Σ_{k<n} c_k·φ_k(x_i) for every point, n = c.size() ≤ Count(): each term formed
  // in extended precision and added in order of k to a running sum held as a double, with the
  // run's own arithmetic, so that on the run's grid it gives the run's sums for N = n to the bit.
  // scratch holds at least n values and is the caller's (one per worker). Throws MathError when a
  // sum is not finite. Use the free SumSeries below for the pool. By default the values at
  // each point, then their sum; a family whose values come cheaper along k sums its own way.
  virtual void SumAt(std::span<const Extended> c, std::span<const double> x, std::span<double> sums,
                     std::span<Extended> scratch) const;

  // S_n on the uniform grid x_j = a + j·(b − a)/M over Interval() (x as UniformGrid lays it
  // out), where the family has a faster way than point by point: the closed sines and cosines
  // by a transform, the Robin case by rotation along x, the Bessel run's own values. False when
  // it has none, and SumAt serves. The way may depend on n and M only, never on the workers, so
  // a re-sum of n terms on the run's grid gives what a run with N = n gave, to the bit.
  virtual bool SumOnUniformGrid(std::span<const Extended> /*c*/, std::span<const double> /*x*/,
                                std::span<double> /*sums*/, const TWorkerPool& /*pool*/) const {
    return false;
  }

  // ‖φ_k‖² = ∫ w·φ_k² over Interval().
  virtual Extended SquaredNorm(std::size_t k) const = 0;
  // The weight w(x) of the orthogonality: 1, x, 1/√(1 − x²) or √(1 − x²).
  virtual Extended Weight(Extended x) const = 0;
  virtual TInterval Interval() const = 0;

  // λ_k and the dimensionless root μ_k (trigonometric, closed cases included) or the zero z_k
  // (Bessel; 0 for the x^ν term); nullopt for the polynomials.
  virtual std::optional<double> Eigenvalue(std::size_t /*k*/) const { return std::nullopt; }
  virtual std::optional<double> Root(std::size_t /*k*/) const { return std::nullopt; }
  virtual TTermMode Mode(std::size_t /*k*/) const { return TTermMode::None; }

  // The characteristic function F(μ) whose positive zeros are the roots (trigonometric:
  // (a1·a2·L² − b1·b2·μ²)·sin μ + L·μ·(a1·b2 + a2·b1)·cos μ; Bessel: a·J_ν(z) + (b/L)·z·J′_ν(z)),
  // for plotting the characteristic equation with its roots marked.
  virtual TCharacteristicForm CharacteristicForm() const { return TCharacteristicForm::None; }
  bool HasCharacteristic() const { return CharacteristicForm() != TCharacteristicForm::None; }
  virtual Extended Characteristic(Extended /*mu*/) const { return 0; }

 protected:
  TSeriesTerms(const TSeriesBasis& basis, std::size_t count) : basis_(basis), count_(count) {}

 private:
  TSeriesBasis basis_;
  std::size_t count_;
};

// S_n at arbitrary points on the pool, n = c.size(): the points are shared among the workers,
// the result is the same for any number of them. Allocates one row of n values a worker.
void SumSeries(const TSeriesTerms& terms, std::span<const Extended> c, std::span<const double> x,
               std::span<double> sums, const TWorkerPool& pool);
// The same, by the terms' uniform-grid sums where x is the uniform grid over their interval (the
// run's grid, and the slider's) and the family has them.
void SumSeriesOnGrid(const TSeriesTerms& terms, std::span<const Extended> c,
                     std::span<const double> x, std::span<double> sums, const TWorkerPool& pool);
// The uniform grid x_j = a + j·(b − a)/(P − 1), j = 0 … P − 1, formed as the run forms its grid
// (in extended precision, rounded to double); P = 1 gives a alone.
void UniformGrid(double a, double b, std::span<double> x);
// The same on the pool's workers, and whether x is that grid point for point.
void UniformGrid(double a, double b, std::span<double> x, const TWorkerPool& pool);
bool IsUniformGrid(double a, double b, std::span<const double> x, const TWorkerPool& pool);
// S_n on the uniform grid of P = x.size() points over [a, b]: writes the points and the sums.
void SumOnGrid(const TSeriesTerms& terms, std::span<const Extended> c, double a, double b,
               std::span<double> x, std::span<double> sums, const TWorkerPool& pool);

// Captions of a basis, also for results without terms. Legend: "тригонометрические функции",
// "полиномы Лежандра", "многочлены Чебышева 1-го рода", "функции Бесселя J_ν, ν = 0.7".
std::string BasisLegend(const TSeriesBasis& basis, const TNumberText& number = PlainNumber);
// The spectrum chart's title: "Спектр: <legend>, N = <n>", or "Спектр коэффициентов" for an
// unknown basis.
std::string SpectrumTitle(const TSeriesBasis& basis, std::size_t n,
                          const TNumberText& number = PlainNumber);
// The parameters as the results note shows them: "a1 = 1, b1 = 0, a2 = 1, b2 = 0, L = 1",
// "a = 1, b = 0, L = 1, ν = 0.7", "[−1, 1]".
std::string BasisParameters(const TSeriesBasis& basis, const TNumberText& number = PlainNumber);
// A short description for a student: the family and its conditions, for instance
// "синусы: условия Дирихле y(0) = 0, y(L) = 0; L = 1" or
// "функции Бесселя J_ν(z_k·x/L), ν = 0.7: y(0) ограничено, 1·y(L) + 0·y′(L) = 0, L = 1".
std::string BasisDescription(const TSeriesBasis& basis, const TNumberText& number = PlainNumber);

// One family's run side. The families are stateless singletons reached through kBasisTable.
class TBasisFamily {
 public:
  // The family's run and its rebuilding of terms, plain functions of its file.
  using TRunFunction = void (*)(const TSeriesBasis&, const detail::TRunContext&, TRunResults&);
  using TRebuildFunction = std::shared_ptr<const TSeriesTerms> (*)(const TSeriesBasis&, std::size_t,
                                                                   std::span<const double>,
                                                                   std::span<const double>);

  TBasisFamily(TRunFunction run, TRebuildFunction rebuild) : run_(run), rebuild_(rebuild) {}
  virtual ~TBasisFamily() = default;

  // N and M within the family's bounds (N·M bounds the cost of the partial sums); the failure
  // or nullopt. The default checks N·M against MaxWork().
  virtual std::optional<TCheckOutcome> CheckSize(std::int32_t n, std::int32_t m) const;
  // Reads and checks the family's own entries into the page's fields, after CheckSize has
  // passed; the failure, with its exact message and focus, or nullopt when they pass.
  virtual std::optional<TCheckOutcome> CheckEntries(const TEntryTexts& texts,
                                                    TExperiment& page) const = 0;
  // The bound on N·M that keeps the partial sums within seconds for this family.
  virtual std::int64_t MaxWork() const = 0;
  // The interval of the run's grid.
  virtual TInterval Domain(const TSeriesBasis& basis) const = 0;

  // The coefficients (r.Coefficients, sized N and zeroed by the caller), the roots and
  // eigenvalues as the results keep them (empty for the closed trigonometric cases and the
  // polynomials), and r.Terms. The run then lays out the grid over Domain and sums through
  // r.Terms (RunGridSums).
  void Run(const TSeriesBasis& basis, const detail::TRunContext& context, TRunResults& r) const {
    run_(basis, context, r);
  }

  // The terms of results read back from a file: from the parameters and the stored roots and
  // eigenvalues (doubles, so within rounding of the run's own terms). Throws
  // std::invalid_argument when they keep fewer roots than n terms need.
  std::shared_ptr<const TSeriesTerms> Rebuild(const TSeriesBasis& basis, std::size_t n,
                                              std::span<const double> roots,
                                              std::span<const double> eigenvalues) const {
    return rebuild_(basis, n, roots, eigenvalues);
  }

  // The forecast of the stages after the sampling of f: the coefficients from the samples, the
  // family's own work (the Bessel zeros) and the partial sums, in seconds on this machine.
  struct TCostInputs {
    const TExperiment& Page;          // the checked fields
    const TSampledFunction* Samples;  // null when the forecast's sampling was cut short
    double FSeconds;                  // one evaluation of f
    double Workers;                   // the run's workers
    double CutShortPanels = 0;        // without Samples: the panels the sampling would reach
  };
  struct TCost {
    double Seconds = 0;
    bool Stops = false;  // the run stops on its work budget after Seconds
  };
  virtual TCost Cost(const TCostInputs& in) const = 0;
  // True when f is sampled as g(θ) = f(cos θ) on [0, π] rather than on Domain.
  virtual bool SamplesInAngle() const { return false; }

  // The weight of the inner product (Chebyshev: by the kind in basis).
  virtual TWeightKind WeightKind(const TSeriesBasis& /*basis*/) const { return TWeightKind::Unit; }
  // True for polynomials on [−1, 1]: rounding in their recurrences grows like √n, and geometric
  // decay of their coefficients places f's singularities outside a Bernstein ellipse.
  virtual bool IsPolynomial() const { return false; }
  // True when geometric decay c_k ~ ρ^−k means f is analytic in a strip |Im x| < L·ln ρ/π
  // (the eigenfrequencies grow like kπ/L).
  virtual bool AnalyticInStrip() const { return false; }
  // True when the results keep one root for every term, without which its terms cannot be
  // rebuilt (the Bessel zeros); results read back with fewer are not summed again.
  virtual bool KeepsRootPerTerm() const { return false; }

  // Captions (see BasisLegend, BasisParameters, BasisDescription).
  virtual std::string Legend(const TSeriesBasis& basis, const TNumberText& number) const = 0;
  virtual std::string Parameters(const TSeriesBasis& basis, const TNumberText& number) const = 0;
  virtual std::string Description(const TSeriesBasis& basis, const TNumberText& number) const = 0;

 private:
  TRunFunction run_;
  TRebuildFunction rebuild_;
};

// The grid x_j over the family's domain and the partial sums S_j of all N terms, through
// r.Terms, for a run whose coefficients and terms are in place; the grid points are shared
// among the pool's workers as the stage TRunStage::Sums.
void RunGridSums(const TBasisFamily& family, std::size_t m, const TWorkerPool& pool,
                 TRunResults& r);

// The family of a selector index; nullptr for an index no item has (such as −1).
const TBasisFamily* FindFamily(std::int32_t index) noexcept;

}  // namespace orvelta
