#pragma once
// The fixed rules behind the sampled representation of f: the 16-point Gauss–Legendre rule on
// which f is sampled per panel, its discrete Legendre transform, and the 32-point rule used to
// integrate the panel interpolant against a known weight (32 points for short pieces, 64 for
// long ones).
#include <cstddef>

#include "core/Extended.h"

namespace orvelta::panel {

inline constexpr int kSamples = 16;  // f samples per panel
inline constexpr int kMedium = 32;   // nodes of the rules for interpolant × weight
inline constexpr int kFine = 64;

struct Rule16 {
  Extended t[kSamples];
  Extended w[kSamples];
  // a_j = Σ_i analysis[j][i]·f_i: the Legendre coefficients of the degree-15 interpolant, exact
  // because Gauss nodes make the discrete transform orthogonal up to degree 2·16 − 1.
  Extended analysis[kSamples][kSamples];
};
template <int N>
struct FixedRule {
  static constexpr int kNodes = N;
  Extended t[N];
  Extended w[N];
};
using Rule32 = FixedRule<kMedium>;
using Rule64 = FixedRule<kFine>;

const Rule16& SampleRule();
const Rule32& MediumRule();
const Rule64& FineRule();

// Σ_j a[j]·P_j(t) by Clenshaw's recurrence (A&S 22.7.10 run backwards).
Extended LegendreSeries(const Extended* a, int count, Extended t);

}  // namespace orvelta::panel
