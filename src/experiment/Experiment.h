#pragma once
// TExperiment: one experiment page without its window. It holds the parameter fields, fills and
// checks them from the entry texts (CheckParams) and runs the expansion (Calculate). The window
// is a view: it gathers the texts into TEntryTexts, calls Calculate, and on success replaces
// its chart and figures with the returned results; on a failure it shows the message and keeps
// what it showed before.
//
// How outcomes travel:
// - rejected input (the validation's messages, the limits below) comes back as a TCheckOutcome
//   with Ok = false, the exact text and the entry to focus;
// - an arithmetic fault is thrown as MathError (also from the compilation of a literal beyond
//   the single-precision range), a fractional polynomial degree as DegreeError, an exhausted
//   memory as ExperimentError; a zero search that does not converge is MathError (invalid op.);
//   a coefficient stage that would exceed its evaluation or work budget is QuadratureBudgetError;
//   all derive from std::runtime_error and carry the text to show.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Extended.h"
#include "core/MathError.h"
#include "experiment/EntryTable.h"
#include "experiment/WorkerPool.h"
#include "experiment/basis/Basis.h"
#include "expr/MathParser.h"

namespace orvelta {

class TRunControl;

// Limits that keep a run within a few seconds and well within memory on a small machine;
// larger inputs are rejected by the validation like any other bad entry. Each family bounds
// N·M further by what its basis values cost (TBasisFamily::MaxWork); this bound serves where
// no family is selected.
inline constexpr std::int32_t kMaxTermCount = 10000;
inline constexpr std::int32_t kMaxNodeCount = 1000000;
inline constexpr std::int64_t kMaxPolynomialWork = 100000000;

struct TCheckOutcome {
  bool Ok = true;
  std::string Message;               // the message box text when Ok is false
  std::string Detail;                // a line under it: what the entry accepts, what was found
  TEntry Focus = TEntry::Unchanged;  // the entry that receives the focus afterwards
};

// What a successful run yields. Grid, FValues and Sums have M + 1 points, Coefficients N.
struct TRunResults {
  std::vector<double> Grid;
  std::vector<double> FValues;  // f at the grid points, for the chart
  std::vector<double> Sums;     // partial sums S at the grid points
  TArray Coefficients;
  // Trigonometric general case: the roots μ_k (λ_k = ±(μ_k/L)², 0 for a zero eigenvalue);
  // Bessel basis: the zeros z_k of the eigenfunctions J_ν(z_k·x/L), 0 for the x^ν term.
  // Empty for the closed-form trigonometric cases and the polynomial bases.
  std::vector<double> Roots;
  std::vector<double> Eigenvalues;  // λ_k beside each root
  double Deviation = 0.0;           // the largest |S − f| on the grid, first maximum kept
  double CoefficientSum = 0.0;      // Σ c_k², not a norm of f − S
  TSeriesBasis Basis;               // what the coefficients belong to
  // The run's own terms, for every sum after the run (null for results read back from a file:
  // PartialSums then rebuilds them from Basis, Roots and Eigenvalues).
  std::shared_ptr<const TSeriesTerms> Terms;
};

struct TRunOutcome {
  TCheckOutcome Check;
  std::optional<TRunResults> Results;  // present exactly when Check.Ok
};

// A run that cannot proceed for a reason of its own (memory); the text is for the user.
class ExperimentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An arithmetic fault while f itself was evaluated, with the point it was evaluated at, so the
// report can say where the formula fails (1/x at x = 0).
class EvaluationFault : public MathError {
 public:
  EvaluationFault(MathFault kind, double x) : MathError(kind), X(x) {}
  double X;
};

inline constexpr const char* kOutOfMemoryMessage =
    "Недостаточно памяти для расчёта: уменьшите кол-во членов ряда или кол-во узлов в сетке";

class TExperiment {
 public:
  // Parameter fields; CheckParams writes them up to its first failing step, the run reads them.
  double FA1 = 0.0;  // trigonometric a1; Bessel a (coefficient of y(L))
  double FB1 = 0.0;  // trigonometric b1; Bessel b (coefficient of y'(L))
  double FA2 = 0.0;
  double FB2 = 0.0;
  double FOrder = 0.0;  // Bessel order ν
  double FLen = 0.0;    // interval length L
  std::int32_t FBasis = kDefaultBasis;
  TMathFunction FMathFunction;
  std::int32_t FTermCount = 0;  // N
  std::int32_t FNodeCount = 0;  // M
  bool FFirstKind = true;       // Chebyshev kind, taken with the other selections

  // f(x) from the compiled formula with t = z = 0; valid after a successful CheckParams.
  Extended FuncValue(double x) { return FMathFunction.Evaluate(x, 0.0, 0.0); }

  // Compiles the formula and reads the entries of the selected basis, stopping at the first
  // failure. Throws MathError for a literal beyond the single-precision range.
  TCheckOutcome CheckParams(const TEntryTexts& texts);

  // CheckParams, then Run when it passes.
  TRunOutcome Calculate(const TEntryTexts& texts, TRunControl* control = nullptr,
                        unsigned threads = 0);

  // The expansion on the fields as they stand (CheckParams must have passed): coefficients,
  // grid, partial sums and both figures. Leaves no trace in the object except the formula's
  // evaluation scratch. threads workers share the work (0: one per core), each on its own copy
  // of the formula; the results are the same to the bit for any number. control, when given,
  // can stop the run (RunStopped) or pause it, and receives the share done.
  TRunResults Run(TRunControl* control = nullptr, unsigned threads = 0);

  // The basis the fields describe (CheckParams must have passed), as a run records it.
  TSeriesBasis SeriesBasis() const {
    return TSeriesBasis{FBasis, FA1, FB1, FA2, FB2, FOrder, FLen, FFirstKind};
  }
};

}  // namespace orvelta
