/*
 * Holds a paused run in 5 ms sleeps until it is resumed or stopped; a stop throws.
 */
#include "experiment/RunControl.h"

#include <chrono>
#include <thread>

namespace orvelta {

void TRunControl::Checkpoint() const {
  while (Paused() && !StopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (StopRequested()) throw RunStopped();
}

}  // namespace orvelta
