#pragma once
// The unit costs of the forecast, shared by the families' Cost and the forecast's own stages.
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "core/MathError.h"
#include "expr/DegreeError.h"
#include "numeric/SampledFunction.h"

namespace orvelta::cost {

// Each work budget of the coefficient stage is about half a minute of one core, which gives the
// unit costs: a sine's panel moment, a cosine moment, a Legendre recurrence step.
inline constexpr double kBudgetSeconds = 30;
inline constexpr double kMomentSeconds = kBudgetSeconds / static_cast<double>(kMomentBudget);
inline constexpr double kRecurrenceSeconds =
    kBudgetSeconds / static_cast<double>(kRecurrenceBudget);
// Per basis value of the partial sums, measured with margin: a polynomial recurrence step, a
// rotation of the sines along k (closed cases) or along x (general case), 10⁸ in about a
// second; the closed cases' transform is cheaper still.
inline constexpr double kPolynomialValueSeconds = 1e-8;
// The polynomial families' grid sums through samples in θ (bench_polynomial_grid_sums, with
// margin): a point's interpolation about 0.22 µs, the samples' transform about 3 µs a term at
// N = 10⁴, the Legendre series rewritten in T_k about 1 ns per N².
inline constexpr double kSampledPointSeconds = 4e-7;
inline constexpr double kSampleTermSeconds = 4e-6;
inline constexpr double kRewriteStepSeconds = 2e-9;
// A root of the trigonometric general case: about 1 µs measured (a few Newton steps of a few
// arctangents), counted at ten times that for a root that needs its bisection safeguard.
inline constexpr double kEigenRootSeconds = 1e-5;
// Per grid point of the closed cases' transform, on one worker (bench_trig_sums: 0.3 µs at
// M = 10⁵, more where 2M has a large prime factor).
inline constexpr double kTransformPointSeconds = 3e-7;
// A zero of the Bessel basis takes a few tens of J_ν values (bracket, then Newton steps).
inline constexpr double kZeroSearchValues = 40;

// The coefficient stage's work in its units, or nothing when the run stops on its budget
// before doing it. Without samples (sampling cut short) the work is bounded by the budget.
inline std::optional<double> Work(double work, long double budget, bool known) {
  if (!known) return std::min(work, static_cast<double>(budget));
  if (!(work <= budget)) return std::nullopt;
  return work;
}

// The panels of the samples, or those the cut-short sampling was extrapolated to reach.
inline double Panels(const TSampledFunction* g, double cutShortPanels) {
  return g ? static_cast<double>(g->panels.size()) : cutShortPanels;
}

// Seconds per call of g at points spread over (a, b): the median of the means of several
// sweeps, so that a sweep the system interrupted does not count. Sweeps go on until a
// millisecond has passed and three are done, so a cheap g is timed well above the clock's
// resolution; a dear g stops after 50 ms, and one dear enough stops after its first sweep.
// A fault at a point costs what it costs and is no result.
template <class G>
double SecondsPerCall(G&& g, double a, double b) {
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  constexpr int kPoints = 8;
  constexpr int kMaxSweeps = 512;
  const auto start = Clock::now();
  std::vector<double> sweeps;
  double elapsed = 0;
  do {
    const auto sweepStart = Clock::now();
    for (int i = 0; i < kPoints; ++i) {
      const double x = a + (b - a) * (i + 0.5) / kPoints;
      try {
        g(x);
      } catch (const MathError&) {
        ClearFaultFlags();
      } catch (const DegreeError&) {
      }
    }
    sweeps.push_back(since(sweepStart) / kPoints);
    elapsed = since(start);
  } while ((elapsed < 1e-3 || sweeps.size() < 3) && elapsed < 0.05 && sweeps.size() < kMaxSweeps);
  std::nth_element(sweeps.begin(), sweeps.begin() + sweeps.size() / 2, sweeps.end());
  return sweeps[sweeps.size() / 2];
}

}  // namespace orvelta::cost
