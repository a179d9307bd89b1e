#pragma once
// Partial sums of the four closed sine and cosine families on the uniform grid of [0, L] by fast
// transforms: S(x) = Σ_{k<n} c_k·e_k(x) with
//   SineInteger    e_k = sin(kπx/L)          CosineInteger  e_k = cos(kπx/L)
//   SineHalf       e_k = sin((2k+1)πx/(2L))  CosineHalf     e_k = cos((2k+1)πx/(2L))
// At t_j = jL/M every e_k(t_j) is a sine or cosine of a multiple of π/M (or π/(2M)), so the sums
// at all M + 1 points come from one discrete Fourier transform of the coefficients folded onto
// 2M slots (the values repeat in k with period 2M): O(M log M + n) instead of O(n·M).
#include <cstddef>

#include "core/Extended.h"

namespace orvelta {

enum class TTrigFamily : unsigned char { SineInteger, CosineInteger, SineHalf, CosineHalf };

// Fills sums[j] = S(x[j]), j = 0 … M (M ≥ 2), rounded once to double, where x[j] is the double
// nearest to the grid point the caller formed as t[j] = j·L/M in extended precision. The
// transforms give S and S' at t[j]; S(x[j]) = S(t[j]) + S'(t[j])·(x[j] − t[j]), the difference
// being exact and its square far below rounding. omega[k] is the frequency of e_k as the
// coefficients used it. Serial; safe to call from several threads at once.
void ClosedTrigSums(TTrigFamily family, const Extended* c, const Extended* omega, std::size_t n,
                    std::size_t M, const double* x, const Extended* t, double* sums);

}  // namespace orvelta
