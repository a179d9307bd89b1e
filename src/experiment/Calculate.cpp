#include <algorithm>
#include <cmath>
#include <new>
#ifdef __linux__
#include <sched.h>
#endif
#include <thread>
#include <vector>

#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "experiment/PartialSums.h"
#include "experiment/Pipelines.h"
#include "experiment/RunControl.h"

namespace orvelta {

namespace {

// f for one worker: its own formula record, and a stop or pause honoured at every evaluation,
// so that a request takes effect even inside a long adaptive integral. A fault carries the x at
// which it happened, for the message.
struct TFormulaWorker {
  TMathFunction* formula;
  TRunControl* control;
  Extended operator()(double x) const {
    if (control && (control->StopRequested() || control->Paused())) control->Checkpoint();
    try {
      return formula->Evaluate(x, 0.0, 0.0);
    } catch (const EvaluationFault&) {
      throw;
    } catch (const MathError& e) {
      throw EvaluationFault(e.Kind(), x);
    }
  }
};

}  // namespace

TRunOutcome TExperiment::Calculate(const TEntryTexts& texts, TRunControl* control,
                                   unsigned threads) {
  TRunOutcome outcome;
  outcome.Check = CheckParams(texts);
  if (outcome.Check.Ok) outcome.Results = Run(control, threads);
  return outcome;
}

TRunResults TExperiment::Run(TRunControl* control, unsigned threads) {
  const detail::TRunParams params{FA1,  FB1,        FA2,        FB2,       FOrder,
                                  FLen, FTermCount, FNodeCount, FFirstKind};
  if (threads == 0) threads = DefaultThreadCount();
  try {
    // Worker 0 evaluates the page's own formula, every other worker a copy of it: the record
    // holds the values of the last evaluation, so two threads must never share one.
    std::vector<TMathFunction> copies(threads - 1, FMathFunction);
    std::vector<TFormulaWorker> workers;
    workers.reserve(threads);
    workers.push_back(TFormulaWorker{&FMathFunction, control});
    for (TMathFunction& copy : copies) workers.push_back(TFormulaWorker{&copy, control});
    std::vector<TRealFunction> functions(workers.begin(), workers.end());
    const detail::TRunContext context(std::move(functions), control);

    TRunResults r;
    r.Coefficients.assign(static_cast<std::size_t>(params.N), 0.0L);
    r.Grid.assign(static_cast<std::size_t>(params.M) + 1, 0.0);
    r.Sums.assign(r.Grid.size(), 0.0);
    r.Basis = SeriesBasis();
    switch (FBasis) {
      case kTrigonometricBasis:
        detail::RunTrigonometric(params, context, r);
        break;
      case kLegendreBasis:
        detail::RunLegendre(params, context, r);
        break;
      case kChebyshevBasis:
        detail::RunChebyshev(params, context, r);
        break;
      case kBesselBasis:
        detail::RunBessel(params, context, r);
        break;
      default:
        break;  // the selector offers only its four items
    }
    r.FValues.resize(r.Grid.size());
    context.ParallelFor(TRunStage::Values, r.Grid.size(),
                        [&](std::size_t begin, std::size_t end, unsigned w) {
                          const TRealFunction f = context.Function(w);
                          for (std::size_t j = begin; j < end; ++j)
                            r.FValues[j] = static_cast<double>(f(r.Grid[j]));
                        });
    r.Deviation = DeviationFigure(r.FValues, r.Sums);
    r.CoefficientSum = CoefficientFigure(r.Coefficients, r.Coefficients.size());
    return r;
  } catch (const std::bad_alloc&) {
    throw ExperimentError(kOutOfMemoryMessage);
  }
}

// The cores this process may run on: under taskset or a container's CPU set that is fewer than
// the machine has, and more workers would only take turns.
unsigned DefaultThreadCount() noexcept {
  unsigned cores = std::thread::hardware_concurrency();
#ifdef __linux__
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) cores = static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::clamp(cores, 1u, kMaxThreadCount);
}

}  // namespace orvelta
