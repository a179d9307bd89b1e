#include "cli/RunMonitor.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>

namespace orvelta::cli {

namespace {

// The control of the run in progress, for the signal handler; a lock-free atomic pointer and
// the control's atomic flag are safe to use from a handler.
std::atomic<TRunControl*> gInterrupted{nullptr};
struct sigaction gPrevious {};

extern "C" void OnInterrupt(int) {
  if (TRunControl* control = gInterrupted.load()) control->RequestStop();
}

constexpr auto kQuietStart = std::chrono::milliseconds(500);
constexpr auto kRefresh = std::chrono::milliseconds(100);

}  // namespace

TRunMonitor::TRunMonitor(TRunControl& control) : control_(control) {
  static_assert(std::atomic<TRunControl*>::is_always_lock_free);
  gInterrupted.store(&control);
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  // A second Ctrl+C meets the default action, so a run that does not stop can still be killed.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, &gPrevious);
  if (isatty(STDERR_FILENO)) progress_ = std::thread([this] { ShowProgress(); });
}

TRunMonitor::~TRunMonitor() {
  {
    const std::lock_guard guard(lock_);
    done_ = true;
  }
  wake_.notify_all();
  if (progress_.joinable()) progress_.join();
  sigaction(SIGINT, &gPrevious, nullptr);
  gInterrupted.store(nullptr);
}

void TRunMonitor::StartRun(double forecastSeconds) {
  const std::lock_guard guard(lock_);
  timeLeft_.emplace(forecastSeconds);
  started_ = std::chrono::steady_clock::now();
}

void TRunMonitor::ShowProgress() {
  std::unique_lock guard(lock_);
  if (wake_.wait_for(guard, kQuietStart, [this] { return done_; })) return;
  do {
    std::fprintf(stderr, "\rprogress: %5.1f%%", 100.0 * control_.Progress());
    if (timeLeft_) {
      const double spent =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
      const double left = timeLeft_->SecondsLeft(spent, control_.StageProgress());
      std::fprintf(stderr, ", about %.0f s left\033[K", std::ceil(left));
    }
    std::fflush(stderr);
  } while (!wake_.wait_for(guard, kRefresh, [this] { return done_; }));
  std::fputs("\r\033[K", stderr);  // leave the terminal's line as it was
  std::fflush(stderr);
}

}  // namespace orvelta::cli
