#include "experiment/WorkerPool.h"

#include <algorithm>
#include <array>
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
constexpr std::size_t kBlocksPerWorker = 16;
constexpr std::size_t kMinBlocks = 128;

// How long a helper stays awake after its job, and a loop waits awake for its helpers, before
// either sleeps: a fraction of a millisecond of one core against a wake-up in every loop.
constexpr std::chrono::microseconds kSpinTime{500};

// Until the process has helpers, a loop runs alone this long before it starts them: a small run
// (a command line's one quick experiment) then ends without a thread start, which costs more
// than its whole work. While they start, the loop goes on alone, for at most kHelperStartWait: a
// job goes only to the helpers there are when it is posted, so posted to the first one or two a
// long loop would run on them alone.
constexpr std::chrono::microseconds kFirstHelpersAfter{200};
constexpr std::chrono::milliseconds kHelperStartWait{5};

// The shared state of one ParallelFor: the next block to hand out, how many indices are done,
// and the failure of the lowest block seen so far.
struct TBlockQueue {
  std::size_t count, block, blocks;
  // Each on a cache line of its own: every block takes the one and, with a control, adds to the
  // other, from every worker.
  alignas(64) std::atomic<std::size_t> next{0};
  alignas(64) std::atomic<std::size_t> done{0};
  alignas(64) std::atomic<std::size_t> failedBlock;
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
// small run's time; these start once and then wait for work. A loop posts itself as a job:
// it hands the job to as many idle helpers as it can use, each through the helper's own
// mailbox, runs its own share at once and then waits until every helper it was given is done
// with the job, so a helper never sees a finished loop's state. Several loops (two pages, a run
// and a re-sum) may be posted at the same time; each is complete with whatever helpers it gets.
//
// No lock is taken on the way: a run is a few dozen loops, and with a shared lock the helpers of
// each loop queued for it one after another, a fifth of a millisecond a loop on 15 cores. A
// helper stays awake a while after its job and a loop waits awake for its helpers, before either
// sleeps, since waking a sleeping thread costs tens of microseconds.
class THelperThreads {
  struct THelper;

 public:
  static constexpr unsigned kMaxHelpers = kMaxThreadCount - 1;

  struct TJob {
    TJob(void* body_, void (*call_)(void*, unsigned)) : body(body_), call(call_) {}
    void* body;
    void (*call)(void*, unsigned);
    std::atomic<unsigned> active = 0;  // helpers given the job and not yet done with it
    std::array<THelper*, kMaxHelpers> given{};
    unsigned givenCount = 0;          // set before any helper sees the job
    std::atomic<unsigned> woken = 0;  // of given, how many have been woken
  };

  // Never destroyed: helpers wait in it until the process ends.
  static THelperThreads& Shared() {
    static THelperThreads* pool = new THelperThreads;
    return *pool;
  }

  // Whether any helper has registered yet, and whether at least slots (or all there can be) have.
  bool Started() const { return started_.load(std::memory_order_acquire) > 0; }
  bool Registered(unsigned slots) const {
    return started_.load(std::memory_order_acquire) >= std::min(slots, kMaxHelpers);
  }

  // Starts helpers until there are slots of them (or all there can be), without waiting. The
  // caller starts one thread; each new thread starts up to two more, so the caller's time does
  // not grow with the number of cores.
  void Start(unsigned slots) {
    if (Registered(slots)) return;
    const std::lock_guard lock(startLock_);
    if (slots > wanted_) wanted_ = std::min(slots, kMaxHelpers);
    if (starting_ < wanted_) StartOne();
  }

  // Gives the job to up to slots idle helpers, numbered 1, 2, …; they may join later than the
  // caller starts its own share. Waking a sleeping thread is a system call of tens of
  // microseconds, so the caller wakes one and every helper that takes the job wakes two more.
  void Post(TJob& job, unsigned slots) {
    Start(slots);
    const unsigned known = registered_.load(std::memory_order_acquire);
    for (unsigned h = 0; h < known && job.givenCount < slots; ++h) {
      THelper& helper = *helpers_[h].load(std::memory_order_acquire);
      bool idle = true;
      if (!helper.idle.compare_exchange_strong(idle, false, std::memory_order_acq_rel)) continue;
      helper.slot = job.givenCount + 1;
      job.given[job.givenCount++] = &helper;
    }
    job.active.store(job.givenCount, std::memory_order_relaxed);
    for (unsigned i = 0; i < job.givenCount; ++i)
      job.given[i]->mailbox.store(&job, std::memory_order_release);
    WakeNext(job);
  }

  // Returns once no helper given the job is inside it. A helper that has not taken the job yet
  // is taken back instead of waited for: by now every block has been handed out.
  static void Wait(TJob& job) {
    for (unsigned i = 0; i < job.givenCount; ++i) {
      THelper& helper = *job.given[i];
      TJob* expected = &job;
      if (!helper.mailbox.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel))
        continue;
      helper.idle.store(true, std::memory_order_release);
      job.active.fetch_sub(1, std::memory_order_release);
    }
    SpinWhile([&job] { return job.active.load(std::memory_order_acquire) != 0; });
    // A body may run for long: past the spin, look again every 50 µs rather than burn a core.
    while (job.active.load(std::memory_order_acquire) != 0)
      std::this_thread::sleep_for(std::chrono::microseconds(50));
  }

 private:
  // Each on a cache line of its own: a helper polls its mailbox while it waits.
  struct alignas(64) THelper {
    std::atomic<bool> idle = false;
    std::atomic<TJob*> mailbox = nullptr;
    unsigned slot = 0;  // written before the mailbox, read after it
  };

  static void WakeNext(TJob& job) {
    const unsigned i = job.woken.fetch_add(1, std::memory_order_relaxed);
    if (i < job.givenCount) job.given[i]->mailbox.notify_one();
  }

  // Calls busy() until it is false or kSpinTime has passed.
  template <class Busy>
  static void SpinWhile(Busy busy) {
    const auto until = std::chrono::steady_clock::now() + kSpinTime;
    while (busy() && std::chrono::steady_clock::now() < until) {
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
  }

  // Under startLock_.
  void StartOne() {
    ++starting_;
    std::thread([this] { Serve(); }).detach();
  }

  void Serve() {
    THelper* self = new THelper;  // lives as long as the process, as its thread does
    {
      const std::lock_guard lock(startLock_);
      for (int more = 0; more < 2 && starting_ < wanted_; ++more) StartOne();
      const unsigned index = registered_.load(std::memory_order_relaxed);
      helpers_[index].store(self, std::memory_order_release);
      self->idle.store(true, std::memory_order_release);
      registered_.store(index + 1, std::memory_order_release);
      started_.store(index + 1, std::memory_order_release);
    }
    for (;;) {
      TJob* job = nullptr;
      // Polled by reading, taken by exchange only once something is there: a spin of writes
      // would keep the line busy for the loop that posts to it.
      SpinWhile([&] {
        return self->mailbox.load(std::memory_order_relaxed) == nullptr ||
               (job = self->mailbox.exchange(nullptr, std::memory_order_acquire)) == nullptr;
      });
      while (!job) {
        self->mailbox.wait(nullptr, std::memory_order_acquire);
        job = self->mailbox.exchange(nullptr, std::memory_order_acquire);
      }
      WakeNext(*job);
      WakeNext(*job);
      // A fresh thread's fault flags are clear; a helper must not carry over those of the
      // last job into how this one classifies its faults.
      ClearFaultFlags();
      job->call(job->body, self->slot);
      // Idle before done: the loop may post its next job the moment it sees no helper left.
      self->idle.store(true, std::memory_order_release);
      job->active.fetch_sub(1, std::memory_order_release);  // the job may be gone after this
    }
  }

  std::mutex startLock_;  // starting threads only
  unsigned starting_ = 0, wanted_ = 0;
  std::atomic<unsigned> started_ = 0, registered_ = 0;
  std::array<std::atomic<THelper*>, kMaxHelpers> helpers_{};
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

  // Takes blocks until none is left for this worker (true) or, given a time, until it has passed
  // or enough helpers have registered (false: blocks remain).
  using TClock = std::chrono::steady_clock;
  struct TUntil {
    TClock::time_point time;
    unsigned helpers = 0;  // 0: the time alone
  };
  auto work = [&](unsigned worker, const TUntil* until) {
    for (;;) {
      if (until && (TClock::now() >= until->time ||
                    (until->helpers > 0 && THelperThreads::Shared().Registered(until->helpers))))
        return false;
      const std::size_t b = queue.next.fetch_add(1, std::memory_order_relaxed);
      if (b >= queue.blocks || b > queue.failedBlock.load(std::memory_order_relaxed)) return true;
      const std::size_t begin = b * queue.block;
      const std::size_t end = std::min(count, begin + queue.block);
      try {
        if (control) control->Checkpoint();
        call(body, begin, end, worker);
      } catch (...) {
        queue.Fail(b, std::current_exception());
        return true;
      }
      if (!control) continue;
      const std::size_t done = queue.done.fetch_add(end - begin, std::memory_order_relaxed);
      control->SetProgress(stage,
                           static_cast<double>(done + end - begin) / static_cast<double>(count));
    }
  };

  // The calling thread is worker 0; helpers are asked for only when there are blocks for them.
  const std::size_t helpers = std::min(workers, queue.blocks) - 1;
  bool done = false;
  if (helpers == 0) {
    done = work(0, nullptr);
  } else if (!THelperThreads::Shared().Registered(static_cast<unsigned>(helpers))) {
    THelperThreads& shared = THelperThreads::Shared();
    if (!shared.Started()) {
      const TUntil alone{TClock::now() + kFirstHelpersAfter};
      done = work(0, &alone);
    }
    if (!done) {
      shared.Start(static_cast<unsigned>(helpers));
      const TUntil started{TClock::now() + kHelperStartWait, static_cast<unsigned>(helpers)};
      done = work(0, &started);
    }
  }
  if (!done) {
    THelperThreads::TJob job{
        &work, [](void* w, unsigned slot) { (*static_cast<decltype(work)*>(w))(slot, nullptr); }};
    THelperThreads::Shared().Post(job, static_cast<unsigned>(helpers));
    work(0, nullptr);
    THelperThreads::Wait(job);
  }
  if (queue.failure) std::rethrow_exception(queue.failure);
  if (control) control->SetProgress(stage, 1.0);
}

}  // namespace orvelta
