#include "experiment/Convergence.h"

#include <cmath>

#include "experiment/ConvergenceDiagnosis.h"
#include "experiment/SpectrumFloor.h"

namespace orvelta {

TConvergence AnalyseConvergence(const TRunResults& r, const detail::TRunContext* context) {
  const TSeriesTerms terms(r);
  TConvergence result;
  result.Curve = ConvergenceCurve(terms, context);
  result.GridPoints = r.Grid.size();
  const TArray& c = r.Coefficients;
  result.Floor = SpectrumFloor(c, terms.RoundingGrowth());
  // k = 0 is left out of the fits: the mean or the leading term says nothing about the decay.
  std::vector<double> normalised, raw;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const bool above = AboveFloor(c[k], result.Floor);
    if (above) result.LastNonzero = static_cast<long>(k);
    if (k == 0) continue;
    const Extended magnitude = above ? std::fabs(c[k]) : 0;
    raw.push_back(static_cast<double>(magnitude));
    normalised.push_back(static_cast<double>(magnitude * std::sqrt(terms.NormSquared(k))));
  }
  result.Coefficients = FitDecay(normalised, 1);
  result.RawCoefficients = FitDecay(raw, 1);
  result.MaxErrorFit = FitDecay(result.Curve.MaxError, 1);
  result.L2ErrorFit = FitDecay(result.Curve.L2Error, 1);
  result.Diagnosis =
      DiagnosisText(result.Coefficients, result.RawCoefficients, result.LastNonzero, r.Basis);
  return result;
}

}  // namespace orvelta
