#pragma once
// How an adaptive sampling (SampleAdaptively from one panel) that was stopped part way would
// have gone on, from the rounds it began: a forecast measures f for a second at most and must
// say how long the whole sampling takes, not assume the worst.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvelta {

// One round as SampleAdaptively announces it: the panels it samples, the evaluations before it.
struct TSamplingRound {
  std::size_t panels;
  std::int64_t evaluationsBefore;
};

struct TSamplingForecast {
  double evaluations = 0;   // all that the sampling makes, up to its end or its budget error
  bool overBudget = false;  // it ends with the budget error after those evaluations
};

// Every round after the last one seen holds `growth` times the panels of the one before:
// growth is the ratio of the last two rounds, at least 1 (a count that fell may rise again at a
// finer feature) and at most 2 (a panel splits in two); 2 when only one round was seen. The
// rounds end at the depth limit, or with the budget error when a round would pass the budget,
// as the sampling's own rules say. With no round seen nothing is known: the budget is assumed.
TSamplingForecast ExtrapolateSampling(const std::vector<TSamplingRound>& rounds);

}  // namespace orvelta
