#include "experiment/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#ifdef __linux__
#include <sched.h>
#endif
#include <thread>
#include <vector>

#include "core/MathError.h"

namespace orvelta {

namespace {

// Blocks per worker: enough for an even spread when block costs differ, a smooth progress bar
// and a stop within one block, few enough that handing them out costs nothing.
constexpr std::size_t kBlocksPerWorker = 64;
constexpr std::size_t kMinBlocks = 128;

// The shared state of one ParallelFor: the next block to hand out, how many indices are done,
// and the failure of the lowest block seen so far.
struct TBlockQueue {
  std::size_t count, block, blocks;
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::atomic<std::size_t> failedBlock;
  std::mutex failureLock;
  std::exception_ptr failure;

  TBlockQueue(std::size_t count_, std::size_t block_)
      : count(count_), block(block_), blocks((count_ + block_ - 1) / block_), failedBlock(blocks) {}

  void Fail(std::size_t index, std::exception_ptr error) {
    const std::lock_guard lock(failureLock);
    if (index < failedBlock.load(std::memory_order_relaxed)) {
      failedBlock.store(index, std::memory_order_relaxed);
      failure = std::move(error);
    }
  }
};

// Helper threads shared by every ParallelFor of the process. Starting threads anew for each loop
// cost a run dozens of thread starts (one round of samples is one loop), which was most of a
// small run's time; these start once and then wait for work. A loop posts itself as a job with
// the number of helpers it can use and runs its own share at once; helpers join while the job
// is posted, and the loop retracts it and waits for those inside before it returns, so a helper
// never sees a finished loop's state. Several loops (two pages, a run and a re-sum) may be
// posted at the same time; each is complete with whatever helpers it gets.
class THelperThreads {
 public:
  struct TJob {
    TJob(void* body_, void (*call_)(void*, unsigned), unsigned slots_)
        : body(body_), call(call_), slots(slots_) {}
    void* body;
    void (*call)(void*, unsigned);
    unsigned slots;       // helpers the loop can use, numbered 1..slots
    unsigned taken = 0;   // slots handed out
    unsigned active = 0;  // helpers inside the body
    std::condition_variable left;
  };

  // Never destroyed: helpers wait in it until the process ends.
  static THelperThreads& Shared() {
    static THelperThreads* pool = new THelperThreads;
    return *pool;
  }

  void Post(TJob& job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(&job);
      if (job.slots > wanted_) wanted_ = job.slots;
      // The caller starts one thread; each new thread starts up to two more, so the caller's
      // time does not grow with the number of cores.
      if (started_ < wanted_) Start();
    }
    posted_.notify_all();
  }

  void Retract(TJob& job) {
    std::unique_lock lock(mutex_);
    Unlist(job);
    job.left.wait(lock, [&job] { return job.active == 0; });
  }

 private:
  // Under mutex_.
  void Start() {
    ++started_;
    std::thread([this] { Serve(); }).detach();
  }

  void Unlist(TJob& job) {
    const auto at = std::find(jobs_.begin(), jobs_.end(), &job);
    if (at != jobs_.end()) jobs_.erase(at);
  }

  void Serve() {
    std::unique_lock lock(mutex_);
    for (int more = 0; more < 2 && started_ < wanted_; ++more) Start();
    for (;;) {
      posted_.wait(lock, [this] { return !jobs_.empty(); });
      TJob& job = *jobs_.front();
      const unsigned slot = ++job.taken;
      ++job.active;
      if (job.taken == job.slots) Unlist(job);
      lock.unlock();
      // A fresh thread's fault flags are clear; a helper must not carry over those of the
      // last job into how this one classifies its faults.
      ClearFaultFlags();
      job.call(job.body, slot);
      lock.lock();
      // Notified under the lock: once active is 0 the loop may return and the job be gone.
      if (--job.active == 0) job.left.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable posted_;
  std::vector<TJob*> jobs_;  // posted jobs with free slots
  unsigned started_ = 0, wanted_ = 0;
};

}  // namespace

// The cores this process may run on: under taskset or a container's CPU set that is fewer than
// the machine has, and more workers would only take turns.
unsigned DefaultThreadCount() noexcept {
  unsigned cores = std::thread::hardware_concurrency();
#ifdef __linux__
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) cores = static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::clamp(cores, 1u, kMaxThreadCount);
}

TWorkerPool::TWorkerPool(unsigned workers, TRunControl* control)
    : workers_(workers == 0 ? DefaultThreadCount() : workers), control_(control) {}

// Blocks are handed out in increasing order, so when block b fails every lower block has
// already been taken and will finish or fail too: the failure kept is that of the lowest
// failing block, the same as in a serial loop. Blocks above a failure are not started.
void TWorkerPool::RunBlocks(TRunStage stage, std::size_t count, void* body, BlockCall call) const {
  if (count == 0) return;
  const std::size_t workers = std::max<std::size_t>(1, workers_);
  const std::size_t wanted = std::max(kMinBlocks, workers * kBlocksPerWorker);
  TBlockQueue queue(count, std::max<std::size_t>(1, count / wanted));
  TRunControl* const control = control_;

  auto work = [&](unsigned worker) {
    for (;;) {
      const std::size_t b = queue.next.fetch_add(1, std::memory_order_relaxed);
      if (b >= queue.blocks || b > queue.failedBlock.load(std::memory_order_relaxed)) return;
      const std::size_t begin = b * queue.block;
      const std::size_t end = std::min(count, begin + queue.block);
      try {
        if (control) control->Checkpoint();
        call(body, begin, end, worker);
      } catch (...) {
        queue.Fail(b, std::current_exception());
        return;
      }
      const std::size_t done = queue.done.fetch_add(end - begin, std::memory_order_relaxed);
      if (control)
        control->SetProgress(stage,
                             static_cast<double>(done + end - begin) / static_cast<double>(count));
    }
  };

  // The calling thread is worker 0; helpers are asked for only when there are blocks for them.
  const std::size_t helpers = std::min(workers, queue.blocks) - 1;
  if (helpers == 0) {
    work(0);
  } else {
    THelperThreads::TJob job{&work,
                          [](void* w, unsigned slot) { (*static_cast<decltype(work)*>(w))(slot); },
                          static_cast<unsigned>(helpers)};
    THelperThreads& pool = THelperThreads::Shared();
    pool.Post(job);
    work(0);
    pool.Retract(job);
  }
  if (queue.failure) std::rethrow_exception(queue.failure);
  if (control) control->SetProgress(stage, 1.0);
}

}  // namespace orvelta
