#pragma once
// Partial sums of trigonometric eigenfunctions with arbitrary frequencies and phases (the general
// Robin case) on the uniform grid, by rotation along x: shared by the run and the re-sums of
// fewer terms, so that both form every term the same way.
#include <cstddef>
#include <vector>

#include "core/Extended.h"
#include "experiment/basis/TrigTerms.h"

namespace orvelta::detail {

// Grid points between two exact evaluations of a rotated sine: a rotation step adds about two
// extended units of rounding to the term, so 256 steps keep it within 6e-17 of its value.
inline constexpr std::size_t kRotationSegment = 256;

// sums[j] = Σ_{k<n} c_k·e_k(x_j) for j in [begin, end), the terms added in order of k to a
// running double, as the run's sums are formed. x_j is the stored grid point, t_j = j·h the
// extended value it was rounded from, h = L/M. A sine or cosine turns by e^{iωh} from point to
// point, taken afresh at every multiple of kRotationSegment, which gives it at t_j; the point's
// rounding x_j − t_j (exact) enters through the slope, sin(ωx + φ) = sin(ωt + φ) +
// ω(x − t)·cos(ωt + φ), its square being far below rounding. Linear and exponential terms are
// taken directly. The values do not depend on how [0, M] is cut into blocks.
void RotatedTrigSums(const std::vector<TTrigTerm>& terms, const Extended* c, std::size_t n,
                     Extended h, const double* x, const Extended* t, std::size_t begin,
                     std::size_t end, double* sums);
// The same terms added to running sums in extended precision, which show the terms' own error.
void RotatedTrigSums(const std::vector<TTrigTerm>& terms, const Extended* c, std::size_t n,
                     Extended h, const double* x, const Extended* t, std::size_t begin,
                     std::size_t end, Extended* sums);

}  // namespace orvelta::detail
