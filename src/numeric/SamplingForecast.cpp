#include "numeric/SamplingForecast.h"

#include <algorithm>

#include "numeric/PanelRule.h"
#include "numeric/SampledFunction.h"

namespace orvelta {

TSamplingForecast ExtrapolateSampling(const std::vector<TSamplingRound>& rounds) {
  const double budget = static_cast<double>(kSampleBudget);
  if (rounds.empty()) return {budget, true};
  const TSamplingRound& last = rounds.back();
  double growth = 2;
  if (rounds.size() >= 2 && rounds[rounds.size() - 2].panels > 0)
    growth =
        static_cast<double>(last.panels) / static_cast<double>(rounds[rounds.size() - 2].panels);
  growth = std::clamp(growth, 1.0, 2.0);

  // Round r (from 0) holds panels of width 2^-r of the interval; those of round
  // kSamplingDepth + 1 are below the smallest width and are kept without a further round.
  double done = static_cast<double>(last.evaluationsBefore);
  double panels = static_cast<double>(last.panels);
  for (std::size_t round = rounds.size() - 1;; ++round) {
    const double count = panels * panel::kSamples;
    if (done + count > budget) return {done, true};
    done += count;
    if (round >= static_cast<std::size_t>(kSamplingDepth) + 1) break;
    panels *= growth;
  }
  return {done, false};
}

}  // namespace orvelta
