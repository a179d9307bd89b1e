// Adaptive sampling of f on panels of 16 Gauss nodes, the rule Chebfun-like constructors use:
// a panel is resolved once the coefficients of its interpolant have decayed to the tolerance.
#include "numeric/SampledFunction.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orvelta {

namespace {

// Three trailing coefficients, since an even or odd f has every other one zero on a symmetric
// panel.
constexpr int kTail = 3;
// Must equal 2^-kSamplingDepth; the assertion below stops the build if one is changed without the
// other.
constexpr double kMinShare = 0x1p-40;
static_assert(kMinShare == 1.0 / (std::int64_t{1} << kSamplingDepth));

}  // namespace

QuadratureBudgetError::QuadratureBudgetError(Kind kind)
    : std::runtime_error(kind == Samples ? "sampling budget of " + std::to_string(kSampleBudget) +
                                               " evaluations of f exceeded"
                                         : "coefficient work budget exceeded"),
      kind_(kind) {}

void RequireWithinBudget(long double work, long double budget) {
  // Work equal to the budget passes; the negated comparison also makes a NaN throw.
  if (!(work <= budget)) throw QuadratureBudgetError(QuadratureBudgetError::Work);
}

Extended PanelValue(const TSamplePanel& p, Extended x) {
  // Maps [u, v] onto [−1, 1]: on the panel [1, 3], x = 2.5 gives (5 − 1 − 3)/2 = 0.5. The panel
  // must have nonzero width.
  const Extended t = (2 * x - p.u - p.v) / (Extended(p.v) - p.u);
  return panel::LegendreSeries(p.a, panel::kSamples, t);
}

TSampledFunction SampleAdaptively(double a, double b, const TBatchSampler& f, double tolerance,
                                  int initial, const TSamplingRounds& rounds) {
  const panel::Rule16& rule = panel::SampleRule();
  TSampledFunction out;
  out.a = a;
  out.b = b;
  const Extended span = Extended(b) - a;
  const double minWidth = static_cast<double>(std::fabs(span) * kMinShare);

  std::vector<TSamplePanel> pending;
  for (int i = 0; i < initial; ++i) {
    const double u = static_cast<double>(a + span * i / initial);
    // The last panel ends at b exactly, and each inner end is computed by the same expression as
    // the next panel's start, so neighbours share their ends.
    const double v = i + 1 == initial ? b : static_cast<double>(a + span * (i + 1) / initial);
    pending.push_back(TSamplePanel{u, v, {}, {}});
  }
  std::vector<double> x;
  std::vector<Extended> fx;
  // Each pass is one round: all pending panels are sampled in a single call of f, then each is
  // either kept or replaced by its two halves for the next round.
  while (!pending.empty()) {
    if (rounds) rounds(pending.size(), out.evaluations);
    const std::size_t count = pending.size() * panel::kSamples;
    // Checked before f is called, so a round that would pass the budget costs no evaluations.
    if (out.evaluations + static_cast<std::int64_t>(count) > kSampleBudget)
      throw QuadratureBudgetError(QuadratureBudgetError::Samples);
    x.resize(count);
    fx.resize(count);
    for (std::size_t p = 0; p < pending.size(); ++p) {
      const Extended mid = (Extended(pending[p].u) + pending[p].v) / 2;
      const Extended half = (Extended(pending[p].v) - pending[p].u) / 2;
      for (int i = 0; i < panel::kSamples; ++i)
        x[p * panel::kSamples + i] = static_cast<double>(mid + half * rule.t[i]);
    }
    f(x.data(), fx.data(), count);
    out.evaluations += static_cast<std::int64_t>(count);
    // The scale takes in the whole round before any panel is judged, so the verdicts do not depend
    // on the order of the panels within it.
    for (const Extended v : fx) out.scale = std::max(out.scale, std::fabs(v));

    std::vector<TSamplePanel> next;
    for (std::size_t p = 0; p < pending.size(); ++p) {
      TSamplePanel& panel = pending[p];
      const Extended* values = fx.data() + p * panel::kSamples;
      for (int i = 0; i < panel::kSamples; ++i) panel.f[i] = values[i];
      for (int j = 0; j < panel::kSamples; ++j) {
        Extended sum = 0;
        for (int i = 0; i < panel::kSamples; ++i) sum += rule.analysis[j][i] * values[i];
        panel.a[j] = sum;
      }
      Extended tail = 0;
      for (int j = panel::kSamples - kTail; j < panel::kSamples; ++j)
        tail = std::max(tail, std::fabs(panel.a[j]));
      // A narrow panel may keep a larger tail, as its error counts over less of the interval: at
      // an eighth of the span, the tail may reach 8 times tolerance·scale.
      const Extended share = (Extended(panel.v) - panel.u) / span;
      const double width = panel.v - panel.u;
      const double mid = static_cast<double>((Extended(panel.u) + panel.v) / 2);
      // The comparison admits equality so that an f that is zero everywhere, with tail and scale
      // both 0, is resolved in the first round.
      const bool resolved = tail * share <= tolerance * out.scale;
      // When no double lies strictly between the ends, the midpoint rounds onto one of them;
      // splitting would then reproduce the same panel, so it is kept.
      if (resolved || width < minWidth || mid <= panel.u || mid >= panel.v) {
        out.panels.push_back(panel);
      } else {
        // The halves start without samples: their Gauss nodes are new points, and the parent's 16
        // values are dropped, though they still count in evaluations and scale.
        next.push_back(TSamplePanel{panel.u, mid, {}, {}});
        next.push_back(TSamplePanel{mid, panel.v, {}, {}});
      }
    }
    pending.swap(next);
  }
  // Panels were stored in the order they were accepted, wide ones from early rounds first, so they
  // are sorted to give the increasing order that TSampledFunction promises.
  std::sort(out.panels.begin(), out.panels.end(),
            [](const TSamplePanel& l, const TSamplePanel& r) { return l.u < r.u; });
  return out;
}

}  // namespace orvelta
