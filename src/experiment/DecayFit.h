#pragma once
// How a sequence falls off with its index: algebraically (a_k ~ k^−p) or geometrically
// (a_k ~ ρ^−k). Used on the coefficients, which say how smooth f is, and on the error curves,
// which show how fast the series converges.
#include <cstddef>
#include <span>

namespace orvelta {

enum class TDecayKind : unsigned char {
  None,       // too few values above zero to say (a finite sum, or nothing at all)
  Algebraic,  // a_k ~ k^−Rate
  Geometric,  // a_k ~ Rate^−k, Rate = ρ > 1
};

struct TDecayFit {
  TDecayKind Kind = TDecayKind::None;
  double Rate = 0;        // p for the algebraic fit, ρ for the geometric one
  double Exponent = 0;    // the algebraic p whichever kind won, for the report
  std::size_t First = 0;  // the range of indices the fit used
  std::size_t Last = 0;   // the last index with a value above zero
};

// Fits values[i] (index k = i + offset, so that offset = 1 makes values[0] belong to k = 1) on
// the tail of the sequence, up to its last positive value. The fit follows the upper envelope
// max_{j ≥ k} a_j, so sequences with zeros or a periodic pattern (the sine series of a step,
// nonzero only at odd k and at k ≡ 2 mod 4) give the rate of their largest terms. Both models
// are fitted by least squares on the logarithms; the one with the smaller residual wins.
// Values that are 0 (below the rounding floor, counted as zero by the caller) are skipped.
TDecayFit FitDecay(std::span<const double> values, std::size_t offset);

}  // namespace orvelta
