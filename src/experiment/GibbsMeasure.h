#pragma once
// The Gibbs overshoot of a partial sum next to a jump, measured from sampled curves: where f
// jumps inside the interval, or where every basis function vanishes at an end that f does not
// vanish at (the series then converges to the odd extension, which jumps by 2·f there), S
// overshoots the higher side by a share of the jump that tends to (1/π)·Si(π) − 1/2 ≈ 8.95 %
// as n grows, in a first ripple whose width shrinks like 1/n.
#include <functional>
#include <span>
#include <vector>

namespace orvelta {

// (1/π)·Si(π) − 1/2, the limit of the overshoot as a share of the jump (Hewitt & Hewitt 1979).
inline constexpr double kGibbsLimit = 0.08948987223608363;

struct TGibbsMark {
  double JumpX = 0;      // where f jumps (the end itself for a forced zero)
  double Jump = 0;       // the size of the jump, > 0
  double PeakX = 0;      // where S overshoots most on the higher side
  double PeakY = 0;      // S there
  double Overshoot = 0;  // S − f at the peak, towards the outside of the jump
  double Share = 0;      // Overshoot / Jump
  double Width = 0;      // the width of the first ripple: S − f keeps its sign over it
  double Side = 1;       // +1 where S overshoots above f, −1 below
};

// Ends at which every φ_k is 0, where the series' extension jumps if f is not 0 there.
struct TForcedZeros {
  bool Left = false, Right = false;
};

class TSeriesTerms;

// The ends at which every term vanishes, read from the terms themselves (a sine's root falls on
// the end only within rounding, so "vanishes" is below a millionth of the terms' size).
TForcedZeros ForcedZeros(const TSeriesTerms& terms);

// The marks of the jumps of f on the samples x (increasing), f and s, largest jump first. A
// jump is a step of f at least kJumpShare of f's range and eight times either neighbouring
// step, so a steep but resolved slope is not one. A jump closer to an end than a ripple, or
// with no ripple resolved by the samples, gets no mark.
std::vector<TGibbsMark> MeasureGibbs(std::span<const double> x, std::span<const double> f,
                                     std::span<const double> s, TForcedZeros zeros);

inline constexpr double kJumpShare = 1e-3;

// S and f at the points x (f NaN where it faults).
using TCurvesAt =
    std::function<void(std::span<const double> x, std::span<double> s, std::span<double> f)>;

// Moves each mark's peak to the crest of its ripple. Sampled at two points a pixel, the first
// ripple of a thousand terms spans two or three samples, and the largest of them may lie well
// below the crest (7 % of the jump where the crest is at 8.95 %). Each round samples the curves
// densely over two steps of the last round around the best point so far, within [a, b] and on
// the peak's side of the jump; step is the spacing of the samples the marks were found on.
void RefineGibbsPeaks(std::vector<TGibbsMark>& marks, double step, double a, double b,
                      const TCurvesAt& curves);

}  // namespace orvelta
