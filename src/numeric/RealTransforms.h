#pragma once
// Discrete cosine, sine and Fourier transforms of extended-precision data, by FFTW's long-double
// plans: O(n log n) for any n, with an error of a few extended units of rounding times log n
// relative to Σ|data| (FFTW's own accuracy figures). The definitions are FFTW's, unnormalised:
//   CosineI  (REDFT00, n ≥ 2):  Y_k = X_0 + (−1)^k X_{n−1} + 2 Σ_{j=1}^{n−2} X_j cos(πjk/(n−1))
//   SineI    (RODFT00):         Y_k = 2 Σ_{j=0}^{n−1} X_j sin(π(j+1)(k+1)/(n+1))
//   CosineII (REDFT10):         Y_k = 2 Σ_{j=0}^{n−1} X_j cos(π(2j+1)k/(2n))
//   SineII   (RODFT10):         Y_k = 2 Σ_{j=0}^{n−1} X_j sin(π(2j+1)(k+1)/(2n))
#include <complex>
#include <cstddef>

#include "core/Extended.h"

namespace orvelta {

enum class TTransform : unsigned char { CosineI, SineI, CosineII, SineII };

// Transforms data[0 … n−1] in place. Safe to call from several threads at once.
void RealTransform(TTransform kind, Extended* data, std::size_t n);

// The backward complex DFT in place, Y_k = Σ_{j<n} X_j·e^{2πi·jk/n} (FFTW_BACKWARD).
void ComplexTransform(std::complex<Extended>* data, std::size_t n);

}  // namespace orvelta
