#include <cmath>
#include <new>

#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "experiment/PartialSums.h"
#include "experiment/Pipelines.h"

namespace orvelta {

TRunOutcome TExperiment::Calculate(const TEntryTexts& texts) {
  TRunOutcome outcome;
  outcome.Check = CheckParams(texts);
  if (outcome.Check.Ok) outcome.Results = Run();
  return outcome;
}

TRunResults TExperiment::Run() {
  const detail::TRunParams params{FA1,  FB1,        FA2,        FB2,       FOrder,
                                  FLen, FTermCount, FNodeCount, FFirstKind};
  auto evaluate = [this](double x) -> Extended {
    try {
      return FuncValue(x);
    } catch (const EvaluationFault&) {
      throw;
    } catch (const MathError& e) {
      throw EvaluationFault(e.Kind(), x);
    }
  };
  const detail::TRunContext context{TRealFunction(evaluate)};
  try {
    TRunResults r;
    r.Coefficients.assign(static_cast<std::size_t>(params.N), 0.0L);
    r.Grid.assign(static_cast<std::size_t>(params.M) + 1, 0.0);
    r.Sums.assign(r.Grid.size(), 0.0);
    r.Basis = TSeriesBasis{FBasis, FA1, FB1, FA2, FB2, FOrder, FLen, FFirstKind};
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
    for (std::size_t j = 0; j < r.Grid.size(); ++j)
      r.FValues[j] = static_cast<double>(evaluate(r.Grid[j]));
    r.Deviation = DeviationFigure(r.FValues, r.Sums);
    r.CoefficientSum = CoefficientFigure(r.Coefficients, r.Coefficients.size());
    return r;
  } catch (const std::bad_alloc&) {
    throw ExperimentError(kOutOfMemoryMessage);
  }
}

}  // namespace orvelta
