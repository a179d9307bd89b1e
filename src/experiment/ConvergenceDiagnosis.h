#pragma once
// What the decay of the coefficients says about f, in one line for the student: a jump, a kink,
// a cusp, so many continuous derivatives, or analyticity with the size of the region it reaches,
// and what that means for the error of the partial sums in the uniform norm and in L².
#include <cstddef>
#include <string>

#include "experiment/DecayFit.h"

namespace orvelta {

struct TSeriesBasis;

// The reader's language of the diagnosis. Translate, when given, takes each fixed Russian
// fragment (with %1, %2 for its numbers) to that language; the numbers take DecimalPoint.
using TDiagnosisTranslate = std::string (*)(const char* fragment);
struct TDiagnosisLanguage {
  TDiagnosisTranslate Translate = nullptr;
  char DecimalPoint = ',';
};

// The diagnosis in the core's message language, as the command line gives it: the fragments
// from the core's catalogue, and the point of English or the comma of Russian.
TDiagnosisLanguage MessageDiagnosisLanguage();

// The law of the coefficients taken with respect to the normalised basis, a_k = |c_k|·‖φ_k‖,
// which is the same for every family (k^−1 at a jump); raw is the fit of |c_k| themselves,
// named in the text when it differs (Legendre and Bessel functions shrink with k).
// lastNonzero is the last k whose coefficient stands above the floor (−1: none does), of the
// run's terms N.
// language says how the text is written for its reader (Russian with a decimal comma unless told).
std::string DiagnosisText(const TDecayFit& normalised, const TDecayFit& raw, long lastNonzero,
                          long terms, const TSeriesBasis& basis,
                          const TDiagnosisLanguage& language = {});

// The nearest multiple of ½ to an exponent, written as the text shows it: "1", "3/2", "1/2".
std::string HalfStepText(double exponent);
// A number with the given digits after the decimal separator ("1,22" or "1.22").
std::string DecimalNumber(double value, int digits, char point);

}  // namespace orvelta
