#pragma once
// TRunControl: what a thread that started a run shares with the run. The starter may ask the run
// to stop or to pause and reads how far it has come; the run polls the flags between blocks of
// work, so a request takes effect within one block.
#include <atomic>
#include <stdexcept>

#include "experiment/RunProgress.h"

namespace orvelta {

// Thrown out of a run that was asked to stop; the run leaves no results behind.
class RunStopped : public std::runtime_error {
 public:
  RunStopped() : std::runtime_error("Расчёт остановлен") {}
};

class TRunControl {
 public:
  void RequestStop() noexcept { stop_.store(true, std::memory_order_relaxed); }
  bool StopRequested() const noexcept { return stop_.load(std::memory_order_relaxed); }
  void SetPaused(bool paused) noexcept { paused_.store(paused, std::memory_order_relaxed); }
  bool Paused() const noexcept { return paused_.load(std::memory_order_relaxed); }

  // The share of the whole run done, 0 … 1 (TRunProgress::Overall), for a progress bar. It
  // never goes back, though workers report out of order.
  double Progress() const noexcept { return progress_.load(std::memory_order_relaxed); }
  // The stage under way and the share of it done.
  TRunProgress StageProgress() const noexcept { return TRunProgress::FromOverall(Progress()); }
  void SetProgress(TRunStage stage, double share) noexcept {
    const double value = TRunProgress{stage, share}.Overall();
    double seen = progress_.load(std::memory_order_relaxed);
    while (value > seen &&
           !progress_.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
    }
  }

  // Called by the run between blocks: throws RunStopped after a stop request and waits while
  // paused (a stop request also ends a pause).
  void Checkpoint() const;

 private:
  std::atomic<bool> stop_{false};
  std::atomic<bool> paused_{false};
  std::atomic<double> progress_{0.0};
};

}  // namespace orvelta
