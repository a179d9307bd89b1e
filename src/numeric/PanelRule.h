#pragma once
// The fixed rules behind the sampled representation of f: the 16-point Gauss–Legendre rule on
// which f is sampled per panel, its discrete Legendre transform, and the 32-point rule used to
// integrate the panel interpolant against a known weight.
#include <cstddef>

#include "core/Extended.h"

namespace orvelta::panel {

inline constexpr int kSamples = 16;  // f samples per panel
inline constexpr int kFine = 32;     // nodes of the rule for interpolant × weight

struct Rule16 {
  Extended t[kSamples];
  Extended w[kSamples];
  // a_j = Σ_i analysis[j][i]·f_i: the Legendre coefficients of the degree-15 interpolant, exact
  // because Gauss nodes make the discrete transform orthogonal up to degree 2·16 − 1.
  Extended analysis[kSamples][kSamples];
};
struct Rule32 {
  Extended t[kFine];
  Extended w[kFine];
};

const Rule16& SampleRule();
const Rule32& FineRule();

// Σ_j a[j]·P_j(t) by Clenshaw's recurrence (A&S 22.7.10 run backwards).
Extended LegendreSeries(const Extended* a, int count, Extended t);

}  // namespace orvelta::panel
