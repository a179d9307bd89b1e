// Chebyshev coefficients from cosine moments, Legendre coefficients from one rule in θ.
#include "numeric/PolynomialSeries.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "numeric/PanelIntegrals.h"
#include "special/OrthplRecurrence.h"

namespace orvelta {

// Since sin(jθ + π/2) = cos(jθ), the sine integral with a quarter-turn phase yields ∫ g(θ)·cos(jθ)
// dθ; j must be ≥ 0, as SineIntegral requires of ω.
Extended CosineMoment(const TSampledFunction& g, int j) {
  return SineIntegral(g, static_cast<Extended>(j), kHalfPi);
}

// Over [0, π] the square of cos(iθ) integrates to π for i = 0 and to π/2 otherwise, hence the
// factor 1 or 2.
Extended ChebyshevTFromMoments(const Extended* F, int i) {
  return (i == 0 ? 1 : 2) * F[i] / kPi;
}

// Uses 2·sin θ·sin((i + 1)θ) = cos(iθ) − cos((i + 2)θ), so F must reach two orders past the last
// coefficient wanted.
Extended ChebyshevUFromMoments(const Extended* F, int i) {
  return (F[i] - F[i + 2]) / kPi;
}

TLegendreNodes LegendreNodes(const TSampledFunction& g, int N) {
  const panel::Rule16& coarse = panel::SampleRule();
  // P_i(cos θ)·sin θ is a cosine polynomial of degree at most N (DLMF 14.13.1: P_i(cos θ) is one of
  // degree i), so N is the weight's rate.
  const Extended rate = N;
  TLegendreNodes out;
  // sin θ is the Jacobian of x = cos θ; with the sample of g folded in too, a moment is just Σ
  // w·P_i(x).
  auto add = [&out](Extended theta, Extended weight) {
    out.x.push_back(std::cos(theta));
    out.w.push_back(weight * std::sin(theta));
  };
  for (const TSamplePanel& p : g.panels) {
    const Extended u = p.u, v = p.v;
    const Extended phase = (v - u) * rate;
    if (phase <= kSamplePanelPhase) {
      const Extended mid = (u + v) / 2, half = (v - u) / 2;
      for (int i = 0; i < panel::kSamples; ++i)
        add(mid + half * coarse.t[i], coarse.w[i] * half * p.f[i]);
      continue;
    }
    // With N = 100, a panel of width 0.5 has phase 50 and stays one 64-point piece; width 1 has
    // phase 100 and becomes two pieces of 50, 128 nodes in all.
    const long pieces =
        phase > kSubPanelPhase ? static_cast<long>(std::ceil(phase / kSubPanelPhase)) : 1;
    auto addPiece = [&](const auto& rule, Extended x0, Extended x1) {
      const Extended mid = (x0 + x1) / 2, half = (x1 - x0) / 2;
      for (int i = 0; i < rule.kNodes; ++i) {
        const Extended theta = mid + half * rule.t[i];
        add(theta, rule.w[i] * half * PanelValue(p, theta));
      }
    };
    const bool medium = phase / pieces <= kMediumPiecePhase;
    for (long q = 0; q < pieces; ++q) {
      const Extended x0 = u + (v - u) * q / pieces;
      // The last piece ends at v itself, so rounding leaves no gap or overlap with the next panel.
      const Extended x1 = q + 1 == pieces ? v : u + (v - u) * (q + 1) / pieces;
      if (medium) {
        addPiece(panel::MediumRule(), x0, x1);
      } else {
        addPiece(panel::FineRule(), x0, x1);
      }
    }
  }
  return out;
}

// Adds to sums without clearing it, so the caller zeroes it first and may split the nodes into
// several ranges. N must be at least 1, because sums[0] is written for any node.
void AddLegendreMoments(const TLegendreNodes& nodes, std::size_t begin, std::size_t end, int N,
                        Extended* sums) {
  // The recurrence's ratios once per call rather than two divisions per step; two nodes side by
  // side, since each recurrence is a chain of dependent x87 operations.
  std::vector<Extended> a(static_cast<std::size_t>(std::max(N, 2))), b(a.size());
  for (int i = 2; i < N; ++i) {
    a[i] = orthpl::LegendreRatioA(i);
    b[i] = orthpl::LegendreRatioB(i);
  }
  std::size_t j = begin;
  // Five nodes give two pairs here and leave the fifth to the loop below.
  for (; j + 1 < end; j += 2) {
    const Extended x = nodes.x[j], w = nodes.w[j], y = nodes.x[j + 1], v = nodes.w[j + 1];
    Extended p0 = 1, p1 = x, q0 = 1, q1 = y;
    sums[0] += w + v;
    if (N > 1) sums[1] += w * x + v * y;
    for (int i = 2; i < N; ++i) {
      const Extended pn = orthpl::LegendreRatioStep(a[i], b[i], x, p1, p0);
      const Extended qn = orthpl::LegendreRatioStep(a[i], b[i], y, q1, q0);
      sums[i] += w * pn + v * qn;
      p0 = p1;
      p1 = pn;
      q0 = q1;
      q1 = qn;
    }
  }
  for (; j < end; ++j) {
    const Extended x = nodes.x[j], w = nodes.w[j];
    Extended p0 = 1, p1 = x;
    sums[0] += w;
    if (N > 1) sums[1] += w * x;
    for (int i = 2; i < N; ++i) {
      const Extended next = orthpl::LegendreRatioStep(a[i], b[i], x, p1, p0);
      sums[i] += w * next;
      p0 = p1;
      p1 = next;
    }
  }
}

// The negated comparison makes a NaN count as disagreement. integral must be at least as long as
// rule; an empty rule agrees.
bool RulesAgree(const TArray& rule, const TArray& integral, Extended tolerance) {
  for (std::size_t i = 0; i < rule.size(); ++i)
    if (!(std::fabs(rule[i] - integral[i]) <= tolerance)) return false;
  return true;
}

}  // namespace orvelta
