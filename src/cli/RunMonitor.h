#pragma once
// What the command line adds to a run: Ctrl+C asks the run to stop (it then ends with
// RunStopped), and a run that lasts over half a second shows its share done on stderr when
// stderr is a terminal, with the time left once the run's forecast is known.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "experiment/RunControl.h"
#include "experiment/RunTimeLeft.h"

namespace orvelta::cli {

class TRunMonitor {
 public:
  // Installs the SIGINT handler for control and starts the progress line's thread.
  explicit TRunMonitor(TRunControl& control);
  // Clears the progress line and restores the previous SIGINT handler.
  ~TRunMonitor();
  TRunMonitor(const TRunMonitor&) = delete;
  TRunMonitor& operator=(const TRunMonitor&) = delete;

  // The run starts now and is forecast to take seconds: the progress line adds the time left.
  void StartRun(double forecastSeconds);

 private:
  void ShowProgress();

  TRunControl& control_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool done_ = false;
  std::optional<TRunTimeLeft> timeLeft_;
  std::chrono::steady_clock::time_point started_;
  std::thread progress_;
};

}  // namespace orvelta::cli
