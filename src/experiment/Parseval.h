#pragma once
// Parseval's identity for a partial sum: ‖f‖² = Σ_k c_k²·‖φ_k‖² + ‖f − S_n‖² once the terms
// below n are taken, so the share of ‖f‖² the first n terms carry falls short of 1 by exactly
// the squared relative L² error.
#include <cstddef>

#include "core/Extended.h"
#include "core/RealFunction.h"
#include "experiment/basis/Basis.h"

namespace orvelta {

// ‖f‖² = ∫ w·f² over the basis's interval by adaptive Gauss–Legendre quadrature, to about
// 1e-9 relative; the Chebyshev weights are taken through x = cos θ, where they are smooth.
double WeightedNormSquared(TRealFunction f, const TSeriesTerms& terms);

// Σ_{k<n} c_k²·‖φ_k‖² for the coefficients c of the terms.
double CarriedNormSquared(const TSeriesTerms& terms, const TArray& c, std::size_t n);

}  // namespace orvelta
