#include <algorithm>
#include <cmath>
#include <new>
#include <thread>
#include <vector>

#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "experiment/Pipelines.h"
#include "experiment/RunControl.h"

namespace orvelta {

namespace {

// E: the largest |S_j − f(x_j)|, going upwards and replacing only on a strictly larger value,
// so the first maximum decides. f is pure, so the chart's values serve here as well.
double DeviationFigure(const std::vector<double>& f, const std::vector<double>& s) {
  double e = 0.0;
  for (std::size_t j = 0; j < s.size(); ++j) {
    const double delta = static_cast<double>(std::fabs(static_cast<Extended>(s[j]) - f[j]));
    RequireFinite(delta);
    if (j == 0 || delta > e) e = delta;
  }
  return e;
}

// f for one worker: its own formula record, and a stop or pause honoured at every evaluation,
// so that a request takes effect even inside a long adaptive integral.
struct TFormulaWorker {
  TMathFunction* formula;
  TRunControl* control;
  Extended operator()(double x) const {
    if (control && (control->StopRequested() || control->Paused())) control->Checkpoint();
    return formula->Evaluate(x, 0.0, 0.0);
  }
};

// Q: Σ c_k², each square in extended precision, the sum held as a double.
double CoefficientFigure(const TArray& c) {
  double q = 0.0;
  for (const Extended ck : c) q = static_cast<double>(q + ck * ck);
  RequireFinite(q);
  return q;
}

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
    r.CoefficientSum = CoefficientFigure(r.Coefficients);
    return r;
  } catch (const std::bad_alloc&) {
    throw ExperimentError(kOutOfMemoryMessage);
  }
}

unsigned DefaultThreadCount() noexcept {
  return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreadCount);
}

}  // namespace orvelta
