/*
 * Samples f and the partial sum S_n on a uniform grid over the visible range, for redrawing at
 * screen resolution. Reset has to succeed first: a null FTerms marks the sampler as unusable, and
 * the other methods then do nothing or give empty or NaN results. Resample lays the grid, samples
 * f and sums; SetTerms changes n and updates only the sums. FSumsHold tells whether those sums can
 * be built upon.
 */
#include "view/DisplaySampler.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "core/MathError.h"
#include "experiment/Parseval.h"
#include "experiment/PartialSums.h"
#include "expr/FormulaCopies.h"

namespace orvelta {

TDisplaySampler::TDisplaySampler(std::chrono::milliseconds normTimeLimit)
    : FNormTimeLimit(normTimeLimit) {}
TDisplaySampler::~TDisplaySampler() = default;

bool TDisplaySampler::Reset(std::shared_ptr<const TRunResults> results,
                            const std::string& formula) {
  // Cleared before any check, so a failed Reset keeps no curve of the previous run. The empty
  // curve also makes the next Resample work even if its range is unchanged.
  FTerms.reset();
  FCurve = {};
  FSumsHold = false;
  FLastTerm.clear();
  FPoints = 0;
  FNormSquared.reset();
  FResults = std::move(results);
  if (!FResults || !FResults->Basis.Known) return false;
  try {
    TMathFunction compiled;
    if (compiled.Parse(formula) != prOk) return false;
    FTerms = orvelta::SeriesTerms(*FResults);
    if (!FTerms) return false;
    FFormulas = FormulaCopies(compiled, FPool.Workers());
    // ‖f‖² by quadrature within FNormTimeLimit (a high-degree polynomial of x may need longer).
    struct TTooDear {};
    const auto start = std::chrono::steady_clock::now();
    long evaluations = 0;
    const auto f = [&](double x) -> Extended {
      // Reading the clock only at every 64th call keeps its cost small beside the formula's.
      // TTooDear has no base class, so the handler for faults does not take it.
      if (++evaluations % 64 == 0 && std::chrono::steady_clock::now() - start > FNormTimeLimit)
        throw TTooDear{};
      return FFormulas[0].Evaluate(x, 0.0, 0.0);
    };
    try {
      FNormSquared = WeightedNormSquared(f, *FTerms);
    } catch (const std::runtime_error&) {
      ClearFaultFlags();  // f faults somewhere in the interval: no share to show
    } catch (const TTooDear&) {
    }
  } catch (const std::exception&) {
    ClearFaultFlags();
    FTerms.reset();
    return false;
  }
  // All terms are summed until SetTerms says otherwise.
  FN = FTerms->Count();
  return true;
}

bool TDisplaySampler::Resample(double a, double b, std::size_t points) {
  if (!FTerms) return false;
  const TInterval interval = FTerms->Interval();
  a = std::max(a, interval.A);
  b = std::min(b, interval.B);
  // A view wholly outside the interval, such as [5, 7] against [0, 1], clips to a = 5, b = 1 and
  // falls back to the whole interval.
  if (!(a < b)) a = interval.A, b = interval.B;
  points = std::max<std::size_t>(points, 2);
  // The same range on a plot that shrank is still dense enough: nothing to redraw.
  if (a == FA && b == FB && points <= FPoints && !FCurve.X.empty()) return false;
  FA = a, FB = b, FPoints = points;
  std::vector<double> x(points);
  UniformGrid(a, b, x);
  FCurve = SampleDisplayFunction(FFormulas, x);
  Sum();
  return true;
}

void TDisplaySampler::SetTerms(std::size_t n) {
  if (!FTerms) return;
  n = std::min(n, FTerms->Count());
  // One step on, as the play goes: only the new term, not all n again.
  if (n == FN + 1 && FSumsHold && !FCurve.X.empty()) {
    // Lowered while S is being changed: if AddTerm throws, the next step sums afresh instead of
    // building on a half-updated S.
    FSumsHold = false;
    FLastTerm.resize(FCurve.X.size());
    FN = n;
    // S_n holds terms 0 to n − 1, so going from 4 to 5 adds term 4.
    AddTerm(*FTerms, n - 1, FResults->Coefficients[n - 1], FCurve.X, FCurve.S, FLastTerm, FPool);
    FLastTermIndex = n - 1;
    FSumsHold = true;
    return;
  }
  FN = n;
  Sum();
}

void TDisplaySampler::Sum() {
  FSumsHold = false;
  FLastTerm.clear();
  FCurve.S.assign(FCurve.X.size(), 0.0);
  if (!FTerms || FCurve.X.empty()) return;
  const std::span<const Extended> c(FResults->Coefficients.data(), FN);
  SumSeries(*FTerms, c, FCurve.X, FCurve.S, FPool);
  FSumsHold = true;
}

void TDisplaySampler::CurvesAt(std::span<const double> x, std::span<double> s,
                               std::span<double> f) {
  // Points that are not computed stay NaN. A fault in f costs only its own point, a fault in the
  // sum costs all of s.
  std::fill(s.begin(), s.end(), std::numeric_limits<double>::quiet_NaN());
  std::fill(f.begin(), f.end(), std::numeric_limits<double>::quiet_NaN());
  if (!FTerms || FFormulas.empty()) return;
  for (std::size_t j = 0; j < x.size(); ++j) {
    try {
      f[j] = FFormulas[0].Evaluate(x[j], 0.0, 0.0);
    } catch (const std::runtime_error&) {
      ClearFaultFlags();
    }
  }
  try {
    SumSeries(*FTerms, std::span<const Extended>(FResults->Coefficients.data(), FN), x, s, FPool);
  } catch (const std::runtime_error&) {
    ClearFaultFlags();
    std::fill(s.begin(), s.end(), std::numeric_limits<double>::quiet_NaN());
  }
}

std::vector<double> TDisplaySampler::TermCurve(std::size_t k) const {
  std::vector<double> term;
  if (!FTerms || k >= FTerms->Count()) return term;
  // Sum clears FLastTerm, so a matching size means that it belongs to the present grid.
  if (k == FLastTermIndex && FLastTerm.size() == FCurve.X.size()) return FLastTerm;
  term.reserve(FCurve.X.size());
  const Extended c = FResults->Coefficients[k];
  for (const double x : FCurve.X) term.push_back(static_cast<double>(c * FTerms->Value(k, x)));
  return term;
}

}  // namespace orvelta
