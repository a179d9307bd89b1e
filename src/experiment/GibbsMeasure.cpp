#include "experiment/GibbsMeasure.h"

#include <algorithm>
#include <cmath>

#include "experiment/basis/Basis.h"

namespace orvelta {

namespace {

// Walks from index start in direction step (+1 or −1) over d_j = sign·(S_j − f_j): past the
// points where S has not yet reached the higher side, then over the first lobe where d > 0.
// Fills the peak and the width; false when no lobe ends within the samples.
bool FirstLobe(std::span<const double> x, std::span<const double> f, std::span<const double> s,
               long start, int step, double sign, TGibbsMark& mark) {
  const long count = static_cast<long>(x.size());
  long j = start;
  while (j >= 0 && j < count && !(sign * (s[j] - f[j]) > 0)) j += step;
  if (j < 0 || j >= count) return false;
  const long lobeStart = j;
  long peak = j;
  while (j >= 0 && j < count && sign * (s[j] - f[j]) > 0) {
    if (sign * (s[j] - f[j]) > sign * (s[peak] - f[peak])) peak = j;
    j += step;
  }
  if (j < 0 || j >= count) return false;  // the lobe runs out of the samples: not resolved
  mark.Side = sign;
  mark.PeakX = x[peak];
  mark.PeakY = s[peak];
  mark.Overshoot = sign * (s[peak] - f[peak]);
  mark.Share = mark.Overshoot / mark.Jump;
  // The lobe's ends by linear interpolation of d between the samples on either side.
  const auto crossing = [&](long inside, long outside) {
    const double di = s[inside] - f[inside], dout = s[outside] - f[outside];
    const double t = di != dout ? di / (di - dout) : 0.5;
    return x[inside] + t * (x[outside] - x[inside]);
  };
  const long before = lobeStart - step;
  const double from = (before >= 0 && before < count) ? crossing(lobeStart, before) : x[lobeStart];
  mark.Width = std::fabs(crossing(j - step, j) - from);
  return true;
}

// Samples a refining round and rounds: the crest within 2·step/(kRefinePoints − 1)^kRefineRounds.
constexpr std::size_t kRefinePoints = 33;
constexpr int kRefineRounds = 3;

// Terms enough to tell: beyond the first few, a family that vanishes at an end keeps doing so.
constexpr std::size_t kProbedTerms = 8;

}  // namespace

TForcedZeros ForcedZeros(const TSeriesTerms& terms) {
  const std::size_t n = std::min(terms.Count(), kProbedTerms);
  if (n == 0) return {};
  const TInterval interval = terms.Interval();
  std::vector<Extended> left(n), right(n), middle(n);
  terms.Values(interval.A, left);
  terms.Values(interval.B, right);
  terms.Values((interval.A + interval.B) / 2 + (interval.B - interval.A) / 7, middle);
  Extended size = 0;
  for (const Extended v : middle) size = std::max(size, std::fabs(v));
  const auto vanishes = [&](const std::vector<Extended>& values) {
    for (const Extended v : values)
      if (!(std::fabs(v) <= 1e-6L * size)) return false;
    return size > 0;
  };
  return {vanishes(left), vanishes(right)};
}

std::vector<TGibbsMark> MeasureGibbs(std::span<const double> x, std::span<const double> f,
                                     std::span<const double> s, TForcedZeros zeros) {
  std::vector<TGibbsMark> marks;
  const std::size_t n = std::min({x.size(), f.size(), s.size()});
  if (n < 4) return marks;
  const auto [low, high] = std::minmax_element(f.begin(), f.begin() + static_cast<long>(n));
  const double range = std::max({*high - *low, std::fabs(*high), std::fabs(*low)});
  if (!(range > 0) || !std::isfinite(range)) return marks;
  const auto step = [&](std::size_t j) { return std::fabs(f[j + 1] - f[j]); };

  for (std::size_t j = 0; j + 1 < n; ++j) {
    const double d = step(j);
    const double left = j > 0 ? step(j - 1) : 0, right = j + 2 < n ? step(j + 1) : 0;
    if (!(d >= kJumpShare * range) || !(d > 8 * left) || !(d > 8 * right)) continue;
    TGibbsMark mark;
    mark.JumpX = (x[j] + x[j + 1]) / 2;
    mark.Jump = d;
    // The higher side is the one the overshoot goes beyond.
    const bool rising = f[j + 1] > f[j];
    const bool found = rising ? FirstLobe(x, f, s, static_cast<long>(j + 1), +1, +1.0, mark)
                              : FirstLobe(x, f, s, static_cast<long>(j), -1, +1.0, mark);
    if (found) marks.push_back(mark);
  }
  // At a forced zero the extension jumps from −f to f: a jump of 2|f|, overshooting outwards.
  const auto end = [&](std::size_t j, int direction) {
    const double value = f[j];
    if (!(std::fabs(value) >= kJumpShare * range)) return;
    TGibbsMark mark;
    mark.JumpX = x[j];
    mark.Jump = 2 * std::fabs(value);
    if (FirstLobe(x, f, s, static_cast<long>(j), direction, value > 0 ? 1.0 : -1.0, mark))
      marks.push_back(mark);
  };
  if (zeros.Left) end(0, +1);
  if (zeros.Right) end(n - 1, -1);
  std::sort(marks.begin(), marks.end(),
            [](const TGibbsMark& a, const TGibbsMark& b) { return a.Jump > b.Jump; });
  return marks;
}

void RefineGibbsPeaks(std::vector<TGibbsMark>& marks, double step, double a, double b,
                      const TCurvesAt& curves) {
  if (!(step > 0) || !(a < b)) return;
  std::vector<double> x(kRefinePoints), s(kRefinePoints), f(kRefinePoints);
  for (TGibbsMark& mark : marks) {
    // f beside the crest; a point whose f is half a jump away from it lies across the jump.
    const double fPeak = mark.PeakY - mark.Side * mark.Overshoot;
    double half = step;
    for (int round = 0; round < kRefineRounds; ++round) {
      const double from = std::max(a, mark.PeakX - half), to = std::min(b, mark.PeakX + half);
      if (!(from < to)) break;
      for (std::size_t i = 0; i < kRefinePoints; ++i)
        x[i] = from + (to - from) * static_cast<double>(i) / (kRefinePoints - 1);
      curves(x, s, f);
      for (std::size_t i = 0; i < kRefinePoints; ++i) {
        const double overshoot = mark.Side * (s[i] - f[i]);
        if (!(std::fabs(f[i] - fPeak) < mark.Jump / 2) || !(overshoot > mark.Overshoot)) continue;
        mark.PeakX = x[i];
        mark.PeakY = s[i];
        mark.Overshoot = overshoot;
      }
      half = 2 * half / (kRefinePoints - 1);
    }
    mark.Share = mark.Overshoot / mark.Jump;
  }
}

}  // namespace orvelta
