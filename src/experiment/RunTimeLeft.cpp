#include "experiment/RunTimeLeft.h"

#include <algorithm>

namespace orvelta {

namespace {

// Below this share of a stage done, or this much time spent in it, the measured pace says less
// than the forecast.
constexpr double kPaceMinShare = 0.02;
constexpr double kPaceMinSeconds = 0.5;

}  // namespace

double TRunTimeLeft::SecondsLeft(double spent, TRunProgress progress) {
  const int stage = static_cast<int>(progress.Stage);
  const double share = std::clamp(progress.Share, 0.0, 1.0);
  if (stage != stage_) {
    stage_ = stage;
    stageSeenAt_ = spent;
    stageShareSeen_ = share;
  }
  const double forecastLeft = std::max(0.0, forecast_ - spent);
  const double stageShare = share - stageShareSeen_, stageSpent = spent - stageSeenAt_;
  if (stageShare < kPaceMinShare || stageSpent < kPaceMinSeconds) return forecastLeft;
  const double stageLeft = stageSpent * (1 - share) / stageShare;
  // The stages after this one are known only from the forecast.
  return progress.Stage == TRunStage::Values ? stageLeft : std::max(stageLeft, forecastLeft);
}

}  // namespace orvelta
