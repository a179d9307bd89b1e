// Chebyshev coefficients from cosine moments, Legendre coefficients from one rule in θ.
#include "numeric/PolynomialSeries.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "numeric/PanelIntegrals.h"
#include "special/OrthplRecurrence.h"

namespace orvelta {

Extended CosineMoment(const TSampledFunction& g, int j) {
  return SineIntegral(g, static_cast<Extended>(j), kHalfPi);
}

Extended ChebyshevTFromMoments(const Extended* F, int i) {
  return (i == 0 ? 1 : 2) * F[i] / kPi;
}

Extended ChebyshevUFromMoments(const Extended* F, int i) {
  return (F[i] - F[i + 2]) / kPi;
}

TLegendreNodes LegendreNodes(const TSampledFunction& g, int N) {
  const panel::Rule16& coarse = panel::SampleRule();
  // P_i(cos θ)·sin θ is a cosine polynomial of degree at most N (DLMF 14.13.1: P_i(cos θ) is one of
  // degree i), so N is the weight's rate.
  const Extended rate = N;
  TLegendreNodes out;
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

bool RulesAgree(const TArray& rule, const TArray& integral, Extended tolerance) {
  for (std::size_t i = 0; i < rule.size(); ++i)
    if (!(std::fabs(rule[i] - integral[i]) <= tolerance)) return false;
  return true;
}

}  // namespace orvelta
