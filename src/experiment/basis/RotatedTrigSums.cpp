/*
 * Sums sine, cosine, linear and exponential terms over a block of grid points, with one complex
 * multiplication per point in place of a sine. Both public overloads forward to one template and
 * differ in the accumulator type, which sets the rounding after each addition. The template forms
 * one turn per oscillating term, then walks the block segment by segment, and term by term within
 * a segment.
 */
#include "experiment/basis/RotatedTrigSums.h"

#include <algorithm>

#include "core/SinCos.h"

namespace orvelta::detail {

namespace {

// Adds c·sin(θ_j) (Sine) or c·cos(θ_j) over [from, to), θ turned from its value at anchor.
template <bool Sine, class Sum>
void AddSegment(const TTrigTerm& term, Extended c, const TSinCos& step, std::size_t anchor,
                std::size_t from, std::size_t to, const double* x, const Extended* t, Sum* sums) {
  const Extended omega = term.omega;
  // The phase counts for sines alone: PositiveTerm stores φ = π/2 in its cosine terms too, and
  // adding it here would turn the cosine into −sin.
  const TSinCos start = SinCos(omega * t[anchor] + (Sine ? term.phase : 0));
  Extended sn = start.sin, cs = start.cos;
  const auto turn = [&] {
    // The new sine waits in next because the cosine's update still needs the old one.
    const Extended next = sn * step.cos + cs * step.sin;
    cs = cs * step.cos - sn * step.sin;
    sn = next;
  };
  // Replaying the turns from the anchor repeats the roundings of a block that began there: from =
  // 300 has anchor 256 and takes 44 turns first.
  for (std::size_t j = anchor; j < from; ++j) turn();  // a block that starts inside a segment
  for (std::size_t j = from; j < to; ++j) {
    const Extended shift = omega * (static_cast<Extended>(x[j]) - t[j]);
    const Extended value = Sine ? sn + shift * cs : cs - shift * sn;
    sums[j] = static_cast<Sum>(sums[j] + c * value);
    turn();
  }
}

template <class Sum>
void Rotated(const std::vector<TTrigTerm>& terms, const Extended* c, std::size_t n, Extended h,
             const double* x, const Extended* t, std::size_t begin, std::size_t end, Sum* sums) {
  // Nothing outside [begin, end) is written, so workers with disjoint blocks can share one array.
  std::fill(sums + begin, sums + end, Sum(0));
  std::vector<TSinCos> steps(n);
  for (std::size_t k = 0; k < n; ++k)
    if (terms[k].kind == TTrigTerm::Sine || terms[k].kind == TTrigTerm::Cosine)
      steps[k] = SinCos(terms[k].omega * h);
  // Segment by segment, all terms: the segment's sums stay in the first-level cache.
  for (std::size_t from = begin; from < end;) {
    // For begin = 300 and end = 1000 the passes cover [300, 512), [512, 768) and [768, 1000), with
    // anchors 256, 512 and 768.
    const std::size_t anchor = from / kRotationSegment * kRotationSegment;
    const std::size_t to = std::min(end, anchor + kRotationSegment);
    for (std::size_t k = 0; k < n; ++k) {
      const TTrigTerm& term = terms[k];
      switch (term.kind) {
        case TTrigTerm::Sine:
          AddSegment<true, Sum>(term, c[k], steps[k], anchor, from, to, x, t, sums);
          break;
        case TTrigTerm::Cosine:
          AddSegment<false, Sum>(term, c[k], steps[k], anchor, from, to, x, t, sums);
          break;
        case TTrigTerm::Linear:
        case TTrigTerm::Exponential:
          for (std::size_t j = from; j < to; ++j)
            sums[j] = static_cast<Sum>(sums[j] + c[k] * TermValue(term, x[j]));
          break;
      }
    }
    from = to;
  }
}

}  // namespace

void RotatedTrigSums(const std::vector<TTrigTerm>& terms, const Extended* c, std::size_t n,
                     Extended h, const double* x, const Extended* t, std::size_t begin,
                     std::size_t end, double* sums) {
  Rotated(terms, c, n, h, x, t, begin, end, sums);
}

void RotatedTrigSums(const std::vector<TTrigTerm>& terms, const Extended* c, std::size_t n,
                     Extended h, const double* x, const Extended* t, std::size_t begin,
                     std::size_t end, Extended* sums) {
  Rotated(terms, c, n, h, x, t, begin, end, sums);
}

}  // namespace orvelta::detail
