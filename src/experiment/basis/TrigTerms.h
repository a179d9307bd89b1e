#pragma once
// One eigenfunction of the trigonometric basis in the form its values are computed from: the
// run builds them, its TSeriesTerms keep them for every later sum.
#include <cmath>

#include "core/Extended.h"
#include "core/SinCos.h"
#include "numeric/ModeNorms.h"

namespace orvelta::detail {

struct TTrigTerm {
  enum Kind : unsigned char { Sine, Cosine, Linear, Exponential } kind = Sine;
  Extended omega = 0;            // Sine, Cosine: frequency; Exponential: κ
  Extended phase = 0;            // Sine: the phase φ of sin(ωx + φ)
  Extended p = 0, q = 0;         // Linear: p + q·x
  THyperbolicMode hyperbolic{};  // Exponential: the mode of λ = −κ² on [0, length]
  Extended length = 0;
};

// The mode of λ = −(μ/L)² < 0 (see ModeNorms.h for its forms and scale).
inline TTrigTerm ExponentialTerm(Extended mu, Extended a1, Extended b1, Extended a2, Extended b2,
                                 Extended L) {
  TTrigTerm t{TTrigTerm::Exponential, mu / L};
  t.hyperbolic = HyperbolicMode(mu, a1, b1, a2, b2, L);
  t.length = L;
  return t;
}

inline Extended TermValue(const TTrigTerm& t, Extended x) {
  switch (t.kind) {
    case TTrigTerm::Sine:
      return Sin(t.omega * x + t.phase);
    case TTrigTerm::Cosine:
      return Cos(t.omega * x);
    case TTrigTerm::Linear:
      return t.p + t.q * x;
    case TTrigTerm::Exponential:
      return HyperbolicModeValue(t.hyperbolic, t.length, x);
  }
  return 0;
}

}  // namespace orvelta::detail
