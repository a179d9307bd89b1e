#pragma once
// TRunTimeLeft: the time left of a run in progress, for the window's status line and the command
// line's progress line. Until the stage under way has shown its pace the forecast counts; then
// the pace within that stage (the stages take unequal times for equal shares), never less than
// what the forecast still expects while later stages are known only from the forecast.
#include "experiment/RunProgress.h"

namespace orvelta {

class TRunTimeLeft {
 public:
  explicit TRunTimeLeft(double forecastSeconds) : forecast_(forecastSeconds) {}

  // spent: seconds of work so far, pauses left out; progress: as last read from the control.
  // Remembers where each stage was first seen, so call it with the readings in time order.
  double SecondsLeft(double spent, TRunProgress progress);

 private:
  double forecast_;
  int stage_ = -1;
  double stageSeenAt_ = 0;
  double stageShareSeen_ = 0;
};

}  // namespace orvelta
