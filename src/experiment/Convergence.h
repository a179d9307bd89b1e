#pragma once
// The convergence of a finished run as the convergence view and the command line report it:
// the error curves against n, the decay laws of the coefficients and of both errors, and the
// one-line diagnosis of what the coefficients say about f.
#include <string>

#include "experiment/ConvergenceDiagnosis.h"
#include "experiment/ConvergencePass.h"
#include "experiment/DecayFit.h"

namespace orvelta {

struct TConvergence {
  TConvergenceCurve Curve;
  double Floor = 0;           // coefficients at or below it count as zero
  long LastNonzero = -1;      // the last k above the floor
  TDecayFit Coefficients;     // of |c_k|·‖φ_k‖, k ≥ 1
  TDecayFit RawCoefficients;  // of |c_k|, k ≥ 1
  TDecayFit MaxErrorFit;      // of max|S_n − f| against n
  TDecayFit L2ErrorFit;       // of ‖S_n − f‖ against n
  std::string Diagnosis;
  std::size_t GridPoints = 0;  // M + 1, the points the curves were taken on
};

// Throws std::invalid_argument for results whose basis is unknown, MathError as the pass does.
// The diagnosis is written in the language given.
TConvergence AnalyseConvergence(const TRunResults& r, const TWorkerPool& pool = TWorkerPool(1),
                                const TDiagnosisLanguage& language = {});

// The same without the error curves and their fits: the floor, the coefficients' laws and the
// diagnosis, which read the coefficients alone and cost O(N) instead of the pass's O(N·M).
TConvergence AnalyseCoefficientDecay(const TRunResults& r, const TDiagnosisLanguage& language = {});

}  // namespace orvelta
