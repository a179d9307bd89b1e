#pragma once
// What the command line adds to a run: Ctrl+C asks the run to stop (it then ends with
// RunStopped), and a run that lasts over half a second shows its share done on stderr when
// stderr is a terminal.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "experiment/RunControl.h"

namespace orvelta::cli {

class TRunMonitor {
 public:
  // Installs the SIGINT handler for control and starts the progress line's thread.
  explicit TRunMonitor(TRunControl& control);
  // Clears the progress line and restores the previous SIGINT handler.
  ~TRunMonitor();
  TRunMonitor(const TRunMonitor&) = delete;
  TRunMonitor& operator=(const TRunMonitor&) = delete;

 private:
  void ShowProgress();

  TRunControl& control_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread progress_;
};

}  // namespace orvelta::cli
