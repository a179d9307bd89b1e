/*
 * Builds the convergence report of a finished run. Both entry points obtain the series terms and
 * share one pass over the coefficients, which sets the floor, fits the decay laws and words the
 * diagnosis; the full analysis then adds the error curves and fits those too.
 */
#include "experiment/Convergence.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "experiment/CoefficientFloor.h"
#include "experiment/ConvergenceDiagnosis.h"
#include "experiment/PartialSums.h"

namespace orvelta {

namespace {

// The run's terms; results read back from a file rebuild them, so this is taken once a call.
std::shared_ptr<const TSeriesTerms> KnownTerms(const TRunResults& r) {
  std::shared_ptr<const TSeriesTerms> terms = SeriesTerms(r);
  if (!terms) throw std::invalid_argument("AnalyseConvergence: the run's basis is unknown");
  return terms;
}

TConvergence CoefficientDecay(const TRunResults& r, const TSeriesTerms& terms,
                              const TDiagnosisLanguage& language) {
  TConvergence result;
  result.GridPoints = r.Grid.size();
  const TArray& c = r.Coefficients;
  result.Floor = SpectrumFloor(c, RoundingGrowth(r.Basis, c.size()));
  // k = 0 is left out of the fits: the mean or the leading term says nothing about the decay.
  std::vector<double> normalised, raw;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const bool above = AboveFloor(c[k], result.Floor);
    // Taken before k = 0 is skipped, so a series with only its leading term gives 0, not −1.
    if (above) result.LastNonzero = static_cast<long>(k);
    if (k == 0) continue;
    // Noise enters the fits as an exact 0 instead of being dropped, which keeps each later value
    // at its own k.
    const Extended magnitude = above ? std::fabs(c[k]) : 0;
    raw.push_back(static_cast<double>(magnitude));
    normalised.push_back(static_cast<double>(magnitude * std::sqrt(terms.SquaredNorm(k))));
  }
  // The first element belongs to k = 1, hence the starting index 1.
  result.Coefficients = FitDecay(normalised, 1);
  result.RawCoefficients = FitDecay(raw, 1);
  result.Diagnosis = DiagnosisText(result.Coefficients, result.RawCoefficients, result.LastNonzero,
                                   static_cast<long>(c.size()), r.Basis, language);
  return result;
}

}  // namespace

TConvergence AnalyseCoefficientDecay(const TRunResults& r, const TDiagnosisLanguage& language) {
  // The temporary shared pointer lives until the full expression ends, so the reference stays
  // valid throughout the call.
  return CoefficientDecay(r, *KnownTerms(r), language);
}

TConvergence AnalyseConvergence(const TRunResults& r, const TWorkerPool& pool,
                                const TDiagnosisLanguage& language) {
  const std::shared_ptr<const TSeriesTerms> terms = KnownTerms(r);
  TConvergence result = CoefficientDecay(r, *terms, language);
  result.Curve = ConvergenceCurve(r, *terms, pool);
  // Element 0 is the error after one term, so n also starts at 1 here, although no term was left
  // out.
  result.MaxErrorFit = FitDecay(result.Curve.MaxError, 1);
  result.L2ErrorFit = FitDecay(result.Curve.L2Error, 1);
  return result;
}

}  // namespace orvelta
