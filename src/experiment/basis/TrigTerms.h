#pragma once
// One eigenfunction of the trigonometric basis in the form its values are computed from, shared
// by the run and the partial sums of fewer terms so that both evaluate it the same way.
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/Extended.h"
#include "core/SinCos.h"

namespace orvelta {
struct TRunResults;
}

namespace orvelta::detail {

struct TTrigTerm {
  enum Kind : unsigned char { Sine, Cosine, Linear, Exponential } kind = Sine;
  Extended omega = 0;     // Sine, Cosine: frequency; Exponential: κ
  Extended phase = 0;     // Sine: the phase φ of sin(ωx + φ)
  Extended p = 0, q = 0;  // Linear: p + q·x; Exponential: p·e^{κx} + q·e^{−κx}
};

inline Extended TermValue(const TTrigTerm& t, Extended x) {
  switch (t.kind) {
    case TTrigTerm::Sine:
      return Sin(t.omega * x + t.phase);
    case TTrigTerm::Cosine:
      return Cos(t.omega * x);
    case TTrigTerm::Linear:
      return t.p + t.q * x;
    case TTrigTerm::Exponential:
      return t.p * std::exp(t.omega * x) + t.q * std::exp(-t.omega * x);
  }
  return 0;
}

// The first n eigenfunctions of a finished trigonometric run, rebuilt from its parameters and
// roots in the forms the run used. Throws std::invalid_argument when it kept fewer roots.
std::vector<TTrigTerm> TrigTerms(const TRunResults& r, std::size_t n);

}  // namespace orvelta::detail
