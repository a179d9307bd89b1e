#pragma once
// Legendre coefficients of f on [-1, 1] by the N-point Gauss–Legendre rule, and the column sums
// Σ_j w_j·P_i(x_j) behind both that rule and the Legendre moments of a sampled f. Shared among
// workers, the nodes go in chunks fixed by their number and N alone, each into a row of its
// own, and the rows add up in order: the same bits for any number of workers, within rounding
// of the serial sums (which add the terms in node order, as the defining sum does).
#include <cstddef>
#include <functional>

#include "core/Extended.h"
#include "core/RealFunction.h"

namespace orvelta {

// Calls body(begin, end) on blocks covering [0, count), possibly at the same time on several
// threads; returns when all are done, rethrowing an error of a block.
using TBlockBody = std::function<void(std::size_t begin, std::size_t end)>;
using TSpread = std::function<void(std::size_t count, const TBlockBody& body)>;

// How the column sums may be shared: the number of workers and their spread (one worker, or no
// spread, runs on the caller).
struct TLegendreSpread {
  unsigned workers = 1;
  TSpread spread;
};

// sums[i] += Σ_j w[j]·P_i(x[j]), j = 0 … count − 1, for i = 0 … N − 1.
void AddLegendreColumnSums(const Extended* x, const Extended* w, std::size_t count, int N,
                           Extended* sums, const TLegendreSpread& spread = {});

// GaussLegendreRule (OrthplMX.h) with its nodes computed as spread says: the same bits.
void GaussLegendreRuleSpread(TArray& X, TArray& W, const TLegendreSpread& spread);

// Adds the Legendre coefficients c_0..c_{N-1} of f on [-1, 1] (N-point Gauss rule) into C,
// C[i] += P_i(X_j)·(f(X_j)·(2i + 1)·W_j)/2 in node order; f is called once per node, with the
// node rounded to double. Throws std::invalid_argument when C is shorter than N.
void LegendreCoefficients(int N, TArray& C, TRealFunction f);
// The same from the rule (X, W of length N, GaussLegendreRule) and f at its nodes, fx[j] =
// f(X[j]), with the work shared as spread says; without a spread the bits of
// LegendreCoefficients.
void LegendreRuleCoefficients(const TArray& X, const TArray& W, const Extended* fx, TArray& C,
                              const TLegendreSpread& spread = {});

}  // namespace orvelta
