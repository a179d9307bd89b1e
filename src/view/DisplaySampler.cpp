#include "view/DisplaySampler.h"

#include <algorithm>
#include <stdexcept>

#include "core/MathError.h"
#include "experiment/Parseval.h"

namespace orvelta {

namespace {

Extended NoFunction(double) {
  return 0;
}

}  // namespace

TDisplaySampler::TDisplaySampler() = default;
TDisplaySampler::~TDisplaySampler() = default;

bool TDisplaySampler::Reset(std::shared_ptr<const TRunResults> results,
                            const std::string& formula) {
  FTerms.reset();
  FCurve = {};
  FPoints = 0;
  FNormSquared.reset();
  FResults = std::move(results);
  if (!FResults || !FResults->Basis.Known) return false;
  try {
    TMathFunction compiled;
    if (compiled.Parse(formula) != prOk) return false;
    FTerms = std::make_unique<TSeriesTerms>(*FResults);
    const unsigned workers = DefaultThreadCount();
    FFormulas.assign(workers, compiled);
    FContext = std::make_unique<detail::TRunContext>(
        std::vector<TRealFunction>(workers, TRealFunction(NoFunction)), nullptr);
    const auto f = [this](double x) -> Extended { return FFormulas[0].Evaluate(x, 0.0, 0.0); };
    try {
      FNormSquared = WeightedNormSquared(f, *FTerms);
    } catch (const std::runtime_error&) {
      ClearFaultFlags();  // f faults somewhere in the interval: no share to show
    }
  } catch (const std::exception&) {
    ClearFaultFlags();
    FTerms.reset();
    return false;
  }
  FN = FTerms->Count();
  return true;
}

bool TDisplaySampler::Resample(double a, double b, std::size_t points) {
  if (!FTerms) return false;
  a = std::max(a, FTerms->Left());
  b = std::min(b, FTerms->Right());
  if (!(a < b)) a = FTerms->Left(), b = FTerms->Right();
  points = std::max<std::size_t>(points, 2);
  // The same range on a plot that shrank is still dense enough: nothing to redraw.
  if (a == FA && b == FB && points <= FPoints && !FCurve.X.empty()) return false;
  FA = a, FB = b, FPoints = points;
  const std::vector<double> x = DisplayPoints(a, b, points);
  FCurve = SampleDisplayFunction(FFormulas, x);
  FCurve.S.assign(FCurve.X.size(), 0.0);
  DisplaySums(*FTerms, FN, FCurve.X, FCurve.S, *FContext);
  return true;
}

void TDisplaySampler::SetTerms(std::size_t n) {
  if (!FTerms) return;
  FN = std::min(n, FTerms->Count());
  if (!FCurve.X.empty()) DisplaySums(*FTerms, FN, FCurve.X, FCurve.S, *FContext);
}

std::vector<double> TDisplaySampler::TermCurve(std::size_t k) const {
  std::vector<double> term;
  if (!FTerms || k >= FTerms->Count()) return term;
  term.reserve(FCurve.X.size());
  std::vector<Extended> e(k + 1);
  const Extended c = FResults->Coefficients[k];
  for (const double x : FCurve.X) {
    FTerms->Values(x, e.data(), k + 1);
    term.push_back(static_cast<double>(c * e[k]));
  }
  return term;
}

}  // namespace orvelta
