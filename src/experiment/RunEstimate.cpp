#include "experiment/RunEstimate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Constants.h"
#include "core/MathError.h"
#include "experiment/CoefficientSampling.h"
#include "experiment/basis/Basis.h"
#include "experiment/basis/CostModel.h"
#include "expr/DegreeError.h"
#include "numeric/PanelIntegrals.h"
#include "numeric/SampledFunction.h"

namespace orvelta {

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The sampling stage is run as the run runs it, on the run's workers, for at most this long; a
// dear f that needs longer is counted at the whole sample budget.
constexpr double kSamplingSeconds = 1.0;
// Thrown by a worker's f once the sampling's time is spent.
struct SamplingSpent {};

// A worker's copy of f for the forecast's sampling (copies, since the compiled formula keeps
// its evaluation scratch in the record).
struct TTimedWorker {
  TMathFunction* formula;
  Clock::time_point start;
  Extended operator()(double x) const {
    if (Since(start) > kSamplingSeconds) throw SamplingSpent{};
    return formula->Evaluate(x, 0.0, 0.0);
  }
};

// How the run's sampling stage ends: with the samples (and the time it took), with the sample
// budget passed, or cut short here. The run stops at a fault of f, so a fault ends the
// forecast's sampling the same way.
struct TSampling {
  enum Outcome { Done, OverBudget, CutShort, Fault } outcome = Done;
  TSampledFunction samples;
  double seconds = 0;
};

template <class Map>
TSampling SampleAsTheRun(const TMathFunction& f, unsigned workers, double a, double b, Map map) {
  TSampling out;
  std::vector<TMathFunction> copies(workers, f);
  const auto start = Clock::now();
  std::vector<TTimedWorker> timed;
  for (TMathFunction& copy : copies) timed.push_back(TTimedWorker{&copy, start});
  const detail::TRunContext context(std::vector<TRealFunction>(timed.begin(), timed.end()),
                                    nullptr);
  try {
    out.samples = detail::SampleOnWorkers(context, a, b, map);
  } catch (const SamplingSpent&) {
    out.outcome = TSampling::CutShort;
  } catch (const QuadratureBudgetError&) {
    out.outcome = TSampling::OverBudget;
  } catch (const MathError&) {
    ClearFaultFlags();
    out.outcome = TSampling::Fault;
  } catch (const DegreeError&) {
    out.outcome = TSampling::Fault;
  }
  out.seconds = Since(start);
  return out;
}

}  // namespace

double EstimateRunSeconds(const TExperiment& page, unsigned threads) {
  TMathFunction f = page.FMathFunction;  // the evaluation scratch is the estimate's own
  if (threads == 0) threads = DefaultThreadCount();
  const double workers = threads;
  const double points = page.FNodeCount + 1.0;
  const TBasisFamily* family = FindFamily(page.FBasis);
  if (!family) return 0;  // no basis selected: the run computes nothing
  const bool angle = family->SamplesInAngle();
  const TInterval domain = family->Domain(page.SeriesBasis());
  const double fSeconds =
      cost::SecondsPerCall([&f](double x) { f.Evaluate(x, 0, 0); }, domain.A, domain.B);

  // The stage of the samples, on all workers; the run makes at most the sample budget.
  const TSampling sampling =
      angle ? SampleAsTheRun(
                  f, threads, 0.0, static_cast<double>(kPi),
                  [](double theta) { return static_cast<double>(std::cos(Extended(theta))); })
            : SampleAsTheRun(f, threads, 0.0, page.FLen, [](double x) { return x; });
  double seconds = 0;
  switch (sampling.outcome) {
    case TSampling::Fault:
      return sampling.seconds;
    case TSampling::OverBudget:
    case TSampling::CutShort:
      seconds = static_cast<double>(kSampleBudget) * fSeconds / workers;
      break;
    case TSampling::Done:
      seconds = sampling.seconds;
      break;
  }
  if (sampling.outcome == TSampling::OverBudget) return seconds;
  const bool known = sampling.outcome == TSampling::Done;

  // Then the coefficients from the samples and the partial sums, as the family counts them,
  // and f on the grid, spread over the workers.
  const TBasisFamily::TCost stages =
      family->Cost({page, known ? &sampling.samples : nullptr, fSeconds, workers});
  if (stages.Stops) return seconds + stages.Seconds;
  const double grid = points * fSeconds / workers;
  return seconds + stages.Seconds + grid;
}

std::string RunTooLongMessage(double seconds) {
  return "Расчёт займёт около " + std::to_string(static_cast<long long>(std::ceil(seconds))) +
         " с, больше минуты: уменьшите кол-во членов ряда или кол-во узлов в сетке либо "
         "упростите функцию";
}

}  // namespace orvelta
