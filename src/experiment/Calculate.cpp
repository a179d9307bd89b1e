#include <new>
#include <vector>

#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "experiment/FaultMessages.h"
#include "experiment/PartialSums.h"
#include "experiment/RunContext.h"
#include "experiment/RunControl.h"
#include "experiment/basis/Basis.h"
#include "expr/FormulaCopies.h"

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
  if (threads == 0) threads = DefaultThreadCount();
  try {
    // Worker 0 evaluates the page's own formula, every other worker a copy of it: the record
    // holds the values of the last evaluation, so two threads must never share one.
    std::vector<TMathFunction> copies = FormulaCopies(FMathFunction, threads - 1);
    std::vector<TFormulaWorker> workers;
    workers.reserve(threads);
    workers.push_back(TFormulaWorker{&FMathFunction, control});
    for (TMathFunction& copy : copies) workers.push_back(TFormulaWorker{&copy, control});
    std::vector<TRealFunction> functions(workers.begin(), workers.end());
    const detail::TRunContext context(std::move(functions), control);

    TRunResults r;
    const auto points = static_cast<std::size_t>(FNodeCount) + 1;
    r.Coefficients.assign(static_cast<std::size_t>(FTermCount), 0.0L);
    r.Basis = SeriesBasis();
    // The selector offers only its four items; without one the grid and sums stay zero.
    if (const TBasisFamily* family = FindFamily(FBasis)) {
      family->Run(r.Basis, context, r);
      RunGridSums(*family, points - 1, context.Pool(), r);
    } else {
      r.Grid.assign(points, 0.0);
      r.Sums.assign(points, 0.0);
    }
    r.FValues.resize(r.Grid.size());
    context.ParallelFor(TRunStage::Values, r.Grid.size(),
                        [&](std::size_t begin, std::size_t end, unsigned w) {
                          const TRealFunction f = context.Function(w);
                          for (std::size_t j = begin; j < end; ++j)
                            r.FValues[j] = static_cast<double>(f(r.Grid[j]));
                        });
    r.Deviation = DeviationFigure(r.FValues, r.Sums, context.Pool());
    r.CoefficientSum = CoefficientFigure(r.Coefficients, r.Coefficients.size());
    return r;
  } catch (const std::bad_alloc&) {
    throw ExperimentError(kOutOfMemoryMessage);
  } catch (const QuadratureBudgetError& e) {
    throw QuadratureBudgetError(e.BudgetKind(), BudgetMessage(e.BudgetKind()));
  }
}

}  // namespace orvelta
