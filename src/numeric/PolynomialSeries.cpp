// Chebyshev coefficients from cosine moments, Legendre coefficients from one rule in θ.
#include "numeric/PolynomialSeries.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Constants.h"
#include "numeric/PanelIntegrals.h"
#include "special/OrthplRecurrence.h"

namespace orvelta {

Extended CosineMoment(const TSampledFunction& g, int j) {
  // sin(jθ + π/2) = cos(jθ), so a phase of π/2 turns the sine integral into the cosine moment.
  return SineIntegral(g, static_cast<Extended>(j), kHalfPi);
}

Extended ChebyshevTFromMoments(const Extended* F, int i) {
  return (i == 0 ? 1 : 2) * F[i] / kPi;
}

Extended ChebyshevUFromMoments(const Extended* F, int i) {
  // sin((i + 1)θ)·sin θ = (cos iθ − cos((i + 2)θ))/2, and that half cancels the 2 of 2/π.
  return (F[i] - F[i + 2]) / kPi;
}

TLegendreNodes LegendreNodes(const TSampledFunction& g, int N, const TLegendreSpread& spread) {
  const panel::Rule16& coarse = panel::SampleRule();
  // P_i(cos θ)·sin θ is a cosine polynomial of degree at most N (DLMF 14.13.1: P_i(cos θ) is one of
  // degree i), so N is the weight's rate.
  const Extended rate = N;
  // Each panel's nodes: the sample rule where the weight turns little over it, else pieces of a
  // medium or fine rule.
  struct TPanelPlan {
    long pieces;  // 0: the panel's own samples
    bool medium;
  };
  std::vector<TPanelPlan> plans(g.panels.size());
  // Running offsets: panel q owns the output slots first[q] up to first[q + 1], so the panels can
  // be filled in any order without sharing a slot.
  std::vector<std::size_t> first(g.panels.size() + 1, 0);
  for (std::size_t q = 0; q < g.panels.size(); ++q) {
    const TSamplePanel& p = g.panels[q];
    // The angle in radians through which the fastest weight, of degree N, turns across this panel.
    const Extended phase = (p.v - p.u) * rate;
    std::size_t count = panel::kSamples;
    if (phase <= kSamplePanelPhase) {
      plans[q] = {0, false};
    } else {
      // Rounding up keeps the phase of each piece within kSubPanelPhase: a phase 2.5 times that
      // limit gives 3 pieces.
      const long pieces =
          phase > kSubPanelPhase ? static_cast<long>(std::ceil(phase / kSubPanelPhase)) : 1;
      const bool medium = phase / pieces <= kMediumPiecePhase;
      plans[q] = {pieces, medium};
      count = static_cast<std::size_t>(pieces) *
              (medium ? panel::MediumRule().kNodes : panel::FineRule().kNodes);
    }
    first[q + 1] = first[q] + count;
  }
  TLegendreNodes out;
  // Both arrays get their full size before fill runs, since fill writes by index and must not meet
  // a reallocation.
  out.x.resize(first.back());
  out.w.resize(first.back());
  const auto fill = [&](std::size_t begin, std::size_t end) {
    for (std::size_t q = begin; q < end; ++q) {
      const TSamplePanel& p = g.panels[q];
      std::size_t at = first[q];
      auto add = [&](Extended theta, Extended weight) {
        out.x[at] = std::cos(theta);
        out.w[at] = weight * std::sin(theta);
        ++at;
      };
      const Extended u = p.u, v = p.v;
      if (plans[q].pieces == 0) {
        // The stored samples already sit at these nodes, so they are used directly and the
        // interpolant is not evaluated.
        const Extended mid = (u + v) / 2, half = (v - u) / 2;
        for (int i = 0; i < panel::kSamples; ++i)
          add(mid + half * coarse.t[i], coarse.w[i] * half * p.f[i]);
        continue;
      }
      const long pieces = plans[q].pieces;
      auto addPiece = [&](const auto& rule, Extended x0, Extended x1) {
        const Extended mid = (x0 + x1) / 2, half = (x1 - x0) / 2;
        for (int i = 0; i < rule.kNodes; ++i) {
          // These nodes differ from the sample nodes, so g comes from the panel's interpolant
          // through PanelValue; f itself is not called again.
          const Extended theta = mid + half * rule.t[i];
          add(theta, rule.w[i] * half * PanelValue(p, theta));
        }
      };
      for (long k = 0; k < pieces; ++k) {
        const Extended x0 = u + (v - u) * k / pieces;
        // The last piece ends at v itself, not at a rounded product, and the inner ends use the
        // same formula as the next x0, so the pieces meet without gap or overlap.
        const Extended x1 = k + 1 == pieces ? v : u + (v - u) * (k + 1) / pieces;
        if (plans[q].medium) {
          addPiece(panel::MediumRule(), x0, x1);
        } else {
          addPiece(panel::FineRule(), x0, x1);
        }
      }
    }
  };
  if (spread.spread) {
    spread.spread(g.panels.size(), fill);
  } else {
    fill(0, g.panels.size());
  }
  return out;
}

bool RulesAgree(const TArray& rule, const TArray& integral, Extended tolerance) {
  // Written as a negated <= so that a NaN on either side counts as disagreement. The loop runs
  // over rule, so integral must be at least as long; an empty rule agrees.
  for (std::size_t i = 0; i < rule.size(); ++i)
    if (!(std::fabs(rule[i] - integral[i]) <= tolerance)) return false;
  return true;
}

}  // namespace orvelta
