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
#include "expr/FormulaCopies.h"
#include "numeric/PanelIntegrals.h"
#include "numeric/PanelRule.h"
#include "numeric/SampledFunction.h"
#include "numeric/SamplingForecast.h"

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

// Evaluations one worker made, on a cache line of its own so that counting costs nothing.
struct alignas(64) TEvaluationCount {
  std::int64_t value = 0;
};

// A worker's copy of f for the forecast's sampling (copies, since the compiled formula keeps
// its evaluation scratch in the record).
struct TTimedWorker {
  TMathFunction* formula;
  TEvaluationCount* count;
  Clock::time_point start;
  Extended operator()(double x) const {
    if (Since(start) > kSamplingSeconds) throw SamplingSpent{};
    const Extended value = formula->Evaluate(x, 0.0, 0.0);
    ++count->value;
    return value;
  }
};

// How the run's sampling stage ends: with the samples (and the time it took), with the sample
// budget passed, or cut short here. The run stops at a fault of f, so a fault ends the
// forecast's sampling the same way. rounds and evaluations say how far it came.
struct TSampling {
  enum Outcome { Done, OverBudget, CutShort, Fault } outcome = Done;
  TSampledFunction samples;
  double seconds = 0;
  std::vector<TSamplingRound> rounds;
  std::int64_t evaluations = 0;
};

template <class Map>
TSampling SampleAsTheRun(const TMathFunction& f, unsigned workers, double a, double b, Map map) {
  TSampling out;
  std::vector<TMathFunction> copies = FormulaCopies(f, workers);
  std::vector<TEvaluationCount> counts(workers);
  const auto start = Clock::now();
  std::vector<TTimedWorker> timed;
  for (unsigned w = 0; w < workers; ++w)
    timed.push_back(TTimedWorker{&copies[w], &counts[w], start});
  const detail::TRunContext context(std::vector<TRealFunction>(timed.begin(), timed.end()),
                                    nullptr);
  const TSamplingRounds rounds = [&out](std::size_t panels, std::int64_t before) {
    out.rounds.push_back(TSamplingRound{panels, before});
  };
  try {
    out.samples = detail::SampleOnWorkers(context, a, b, map, 1, rounds);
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
  for (const TEvaluationCount& c : counts) out.evaluations += c.value;
  return out;
}

// The run starts `threads` workers, but no more of them run at once than the process has cores.
unsigned EffectiveWorkers(unsigned threads) {
  return std::clamp(threads, 1u, DefaultThreadCount());
}

}  // namespace

double EstimateRunSeconds(const TExperiment& page, unsigned threads) {
  TMathFunction f = page.FMathFunction;  // the evaluation scratch is the estimate's own
  if (threads == 0) threads = DefaultThreadCount();
  const double workers = EffectiveWorkers(threads);
  const double points = page.FNodeCount + 1.0;
  const TBasisFamily* family = FindFamily(page.FBasis);
  if (!family) return 0;  // no basis selected: the run computes nothing
  const bool angle = family->SamplesInAngle();
  const TInterval domain = family->Domain(page.SeriesBasis());
  const double fSeconds =
      cost::SecondsPerCall([&f](double x) { f.Evaluate(x, 0, 0); }, domain.A, domain.B);

  // The stage of the samples, on the run's workers; the run makes at most the sample budget.
  const TSampling sampling =
      angle ? SampleAsTheRun(
                  f, threads, 0.0, static_cast<double>(kPi),
                  [](double theta) { return static_cast<double>(std::cos(Extended(theta))); })
            : SampleAsTheRun(f, threads, 0.0, page.FLen, [](double x) { return x; });
  double seconds = sampling.seconds;
  bool overBudget = sampling.outcome == TSampling::OverBudget;
  // Cut short: the rounds to come extrapolated from those begun, at the pace the workers kept
  // here (which also tells how loaded the machine is); below a dozen evaluations the pace is
  // that of one evaluation per worker.
  double sampledPanels = 0;
  if (sampling.outcome == TSampling::Fault) return seconds;
  if (sampling.outcome == TSampling::CutShort) {
    const TSamplingForecast rest = ExtrapolateSampling(sampling.rounds);
    const double pace = sampling.evaluations >= 12
                            ? sampling.seconds / static_cast<double>(sampling.evaluations)
                            : fSeconds / workers;
    seconds = rest.evaluations * pace;
    overBudget = rest.overBudget;
    sampledPanels = rest.evaluations / panel::kSamples;
  }
  if (overBudget) return seconds;
  const bool known = sampling.outcome == TSampling::Done;

  // Then the coefficients from the samples and the partial sums, as the family counts them,
  // and f on the grid, spread over the workers.
  const TBasisFamily::TCost stages =
      family->Cost({page, known ? &sampling.samples : nullptr, fSeconds, workers, sampledPanels});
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
