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
#include "expr/DegreeError.h"
#include "numeric/PanelIntegrals.h"
#include "numeric/PanelRule.h"
#include "numeric/SampledFunction.h"
#include "numeric/SamplingForecast.h"
#include "special/BesselMX.h"

namespace orvelta {

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The sampling stage is run as the run runs it, on the run's workers, for at most this long; a
// dear f that needs longer is counted at the whole sample budget.
constexpr double kSamplingSeconds = 1.0;
// Each work budget of the coefficient stage is about half a minute of one core, which gives the
// unit costs: a sine's panel moment, a cosine moment, a Legendre recurrence step.
constexpr double kBudgetSeconds = 30;
constexpr double kMomentSeconds = kBudgetSeconds / static_cast<double>(kMomentBudget);
constexpr double kRecurrenceSeconds = kBudgetSeconds / static_cast<double>(kRecurrenceBudget);
// Per basis value of the partial sums, measured with margin: a polynomial recurrence step or a
// rotation of the closed-form sines (10⁸ in about a second), an extended-precision sine or
// cosine of the general case (10⁷ in about 2.5 s).
constexpr double kPolynomialValueSeconds = 1e-8;
constexpr double kTrigValueSeconds = 3e-7;
// A zero of the Bessel basis takes a few tens of J_ν values (bracket, then Newton steps).
constexpr double kZeroSearchValues = 40;

// Seconds per call of g at points spread over (a, b): the median of the means of several
// sweeps, so that a sweep the system interrupted does not count. Sweeps go on until a
// millisecond has passed and three are done, so a cheap g is timed well above the clock's
// resolution; a dear g stops after 50 ms, and one dear enough stops after its first sweep.
// A fault at a point costs what it costs and is no result.
template <class G>
double SecondsPerCall(G&& g, double a, double b) {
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
    sweeps.push_back(Since(sweepStart) / kPoints);
    elapsed = Since(start);
  } while ((elapsed < 1e-3 || sweeps.size() < 3) && elapsed < 0.05 && sweeps.size() < kMaxSweeps);
  std::nth_element(sweeps.begin(), sweeps.begin() + sweeps.size() / 2, sweeps.end());
  return sweeps[sweeps.size() / 2];
}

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
  std::vector<TMathFunction> copies(workers, f);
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

// The coefficient stage's work in its units, or nothing when the run stops on its budget
// before doing it. Without samples (sampling cut short) the work is bounded by the budget.
std::optional<double> Work(double work, long double budget, bool known) {
  if (!known) return std::min(work, static_cast<double>(budget));
  if (!(work <= budget)) return std::nullopt;
  return work;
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
  const double n = page.FTermCount, points = page.FNodeCount + 1.0;
  const bool polynomial = page.FBasis == kLegendreBasis || page.FBasis == kChebyshevBasis;
  const double a = polynomial ? -1.0 : 0.0, b = polynomial ? 1.0 : page.FLen;
  const double fSeconds = SecondsPerCall([&f](double x) { f.Evaluate(x, 0, 0); }, a, b);

  // The stage of the samples, on the run's workers; the run makes at most the sample budget.
  const TSampling sampling =
      polynomial ? SampleAsTheRun(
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
  const TSampledFunction& g = sampling.samples;
  const double panels = known ? static_cast<double>(g.panels.size()) : sampledPanels;

  // Then the coefficients from the samples, the partial sums and f on the grid, all spread
  // over the workers; the Legendre rule and the Bessel zeros run on one.
  const double grid = points * fSeconds / workers;
  if (page.FBasis == kChebyshevBasis) {
    const auto work = Work(panels * (n + 2), kMomentBudget, known);
    if (!work) return seconds;
    return seconds + (*work * kMomentSeconds + n * points * kPolynomialValueSeconds) / workers +
           n * fSeconds + grid;
  }
  if (page.FBasis == kLegendreBasis) {
    // The rule's nodes times N recurrence steps; the exact N-node rule, which runs only for an
    // f that may be a polynomial of low degree, is counted always (N values of f, N² steps).
    const double nodes = known ? static_cast<double>(WeightedNodeCount(g, n, false))
                               : panels * (panel::kSamples + panel::kFine) +
                                     panel::kFine * n * static_cast<double>(kPi / kSubPanelPhase);
    const auto work = Work(nodes * n, kRecurrenceBudget, known);
    if (!work) return seconds;
    return seconds + (*work * kRecurrenceSeconds + n * points * kPolynomialValueSeconds) / workers +
           n * fSeconds + n * n * kPolynomialValueSeconds + grid;
  }

  const double L = page.FLen;
  if (page.FBasis == kTrigonometricBasis) {
    const auto work = Work(panels * n, kMomentBudget, known);
    if (!work) return seconds;
    // The four pure cases sum by rotations; every other case forms each sine anew.
    const bool closedForm = (page.FB1 == 0 && (page.FB2 == 0 || page.FA2 == 0)) ||
                            (page.FA1 == 0 && (page.FA2 == 0 || page.FB2 == 0));
    const double value = closedForm ? kPolynomialValueSeconds : kTrigValueSeconds;
    return seconds + (*work * kMomentSeconds + n * points * value) / workers + grid;
  }

  // Bessel basis: z_k ≈ (k + ν/2 + 3/4)·π (McMahon, DLMF 10.21.19) serves every condition.
  const double nu = page.FOrder;
  auto zero = [nu](double k) { return static_cast<double>((k + nu / 2 + 0.75L) * kPi); };
  const double jSeconds = SecondsPerCall(
      [nu](double z) {
        volatile Extended sink = BesselJ(nu, z);
        (void)sink;
      },
      0.0, zero(n));
  double values = 0;
  if (known) {
    const bool fractional = nu != std::floor(nu);
    for (int k = 0; k < page.FTermCount; ++k)
      values += static_cast<double>(WeightedNodeCount(g, zero(k) / L, fractional));
  } else {
    values = static_cast<double>(kBesselWeightBudget);
  }
  const double zeros = n * kZeroSearchValues * jSeconds;
  const auto work = Work(values, kBesselWeightBudget, known);
  if (!work) return seconds + zeros;
  return seconds + zeros + (*work + n * points) * jSeconds / workers + grid;
}

std::string RunTooLongMessage(double seconds) {
  return "Расчёт займёт около " + std::to_string(static_cast<long long>(std::ceil(seconds))) +
         " с, больше минуты: уменьшите кол-во членов ряда или кол-во узлов в сетке либо "
         "упростите функцию";
}

}  // namespace orvelta
