#include "experiment/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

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

}  // namespace

unsigned DefaultThreadCount() noexcept {
  return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreadCount);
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

  // The calling thread is worker 0; the others start only when there is a block for them.
  const std::size_t helpers = std::min(workers, queue.blocks) - 1;
  {
    std::vector<std::jthread> pool;
    pool.reserve(helpers);
    for (std::size_t w = 1; w <= helpers; ++w) pool.emplace_back(work, static_cast<unsigned>(w));
    work(0);
  }  // joins every helper
  if (queue.failure) std::rethrow_exception(queue.failure);
  if (control) control->SetProgress(stage, 1.0);
}

}  // namespace orvelta
