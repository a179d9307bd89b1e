/*
 * Runs a stage's work in blocks on the calling thread, polling the control before each one, so a
 * stop leaves as RunStopped with the earlier blocks already done.
 */
#include "experiment/RunContext.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace orvelta {

void TRunControl::Checkpoint() const {
  while (Paused() && !StopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Tested after the wait, so a stop requested during a pause still throws.
  if (StopRequested()) throw RunStopped();
}

namespace detail {

TRunContext::TRunContext(std::vector<TRealFunction> functions, TRunControl* control)
    : functions_(std::move(functions)), control_(control) {}

void TRunContext::RunBlocks(TRunStage stage, std::size_t count, void* body,
                            BlockCall call) const {
  // About a hundred blocks: fine enough for the progress bar and for a prompt stop.
  const std::size_t block = std::max<std::size_t>(1, count / 128);
  // A count of 1000 gives blocks of 7, the last being [994, 1000); a count of 0 calls nothing.
  for (std::size_t begin = 0; begin < count; begin += block) {
    if (control_) {
      control_->Checkpoint();
      control_->SetProgress(stage, static_cast<double>(begin) / static_cast<double>(count));
    }
    call(body, begin, std::min(count, begin + block), 0);
  }
  if (control_) control_->SetProgress(stage, 1.0);
}

}  // namespace detail
}  // namespace orvelta
