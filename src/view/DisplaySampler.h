#pragma once
// TDisplaySampler: the curves of the series view at screen resolution. It keeps its own copies
// of the run's formula (one per core, since an evaluation writes into its record) to sample f
// on a display grid over the visible range, and sums S_n there from the run's coefficients.
// Moving n sums again (one step on adds the new term only); a new range (a zoom, a pan) samples f
// again.
#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "experiment/DisplayCurve.h"
#include "experiment/WorkerPool.h"
#include "experiment/basis/Basis.h"
#include "expr/MathParser.h"

namespace orvelta {

class TDisplaySampler {
 public:
  // ‖f‖² is found on the window's thread, so its quadrature gets normTimeLimit: a formula dear
  // enough to need longer leaves the share unknown rather than the window waiting.
  static constexpr std::chrono::milliseconds kNormTimeLimit{150};
  explicit TDisplaySampler(std::chrono::milliseconds normTimeLimit = kNormTimeLimit);
  ~TDisplaySampler();

  // Takes the results shown and the formula they ran with; false when they cannot be sampled
  // (their basis is unknown, the formula does not compile), and the view then draws the grid.
  bool Reset(std::shared_ptr<const TRunResults> results, const std::string& formula);
  bool Valid() const { return FTerms != nullptr; }

  // The display grid over [a, b] ∩ the basis's interval with points ≥ 2 points. Returns true
  // when the curves changed: a new range, or more points than the curves have.
  bool Resample(double a, double b, std::size_t points);
  // S_n on the display grid: from S_{n−1} by its one new term when n is one more than the n
  // summed (a frame of the play), else summed afresh.
  void SetTerms(std::size_t n);
  // The sums of the display grid for the n set.
  void Sum();
  std::size_t Terms() const { return FN; }

  const TDisplayCurve& Curve() const { return FCurve; }
  // S_n and f at the points (f NaN where it faults): a closer look than the display grid's.
  void CurvesAt(std::span<const double> x, std::span<double> s, std::span<double> f);
  // c_k·φ_k on the display grid.
  std::vector<double> TermCurve(std::size_t k) const;
  const TSeriesTerms* SeriesTerms() const { return FTerms.get(); }
  // ‖f‖² under the basis's weight, once per run; nullopt when its quadrature faults or runs out
  // of time.
  std::optional<double> NormSquared() const { return FNormSquared; }
  double Left() const { return FTerms ? FTerms->Interval().A : 0; }
  double Right() const { return FTerms ? FTerms->Interval().B : 1; }

 private:
  std::shared_ptr<const TRunResults> FResults;
  std::shared_ptr<const TSeriesTerms> FTerms;
  std::vector<TMathFunction> FFormulas;
  TWorkerPool FPool;
  TDisplayCurve FCurve;
  double FA = 0, FB = 0;
  std::size_t FPoints = 0, FN = 0;
  bool FSumsHold = false;         // FCurve.S is S_FN on FCurve.X
  std::vector<double> FLastTerm;  // c_k·φ_k on FCurve.X from the last step, k = FLastTermIndex
  std::size_t FLastTermIndex = 0;
  std::optional<double> FNormSquared;
  std::chrono::milliseconds FNormTimeLimit;
};

}  // namespace orvelta
