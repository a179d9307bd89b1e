#pragma once
// TWorkerPool: a number of workers and, optionally, the control of a run. ParallelFor hands out
// blocks of an index range to the workers; it knows no formula, so a view can sum a series or
// tabulate terms on it without building a stand-in run. Whatever the number of workers, each
// index is computed by the same code on the same inputs, so the results are the same to the bit.
// The workers are helper threads started once per process, shared by every ParallelFor.
#include <cstddef>
#include <type_traits>

#include "experiment/RunControl.h"

namespace orvelta {

// The workers of a run when the caller names no number: one per core the process may run on,
// at most kMaxThreadCount.
inline constexpr unsigned kMaxThreadCount = 256;
unsigned DefaultThreadCount() noexcept;

class TWorkerPool {
 public:
  // workers = 0: DefaultThreadCount(). control may be null (no stop, no pause, no progress).
  explicit TWorkerPool(unsigned workers = 0, TRunControl* control = nullptr);

  unsigned Workers() const noexcept { return workers_; }
  TRunControl* Control() const noexcept { return control_; }

  // Calls body(begin, end, worker) on blocks covering [0, count), worker < Workers(); between
  // blocks polls the control and reports the share done for stage. An exception ends the loop
  // and is rethrown: the one of the lowest block, so the outcome does not depend on the
  // scheduling. The calling thread is worker 0.
  template <class Body>
  void ParallelFor(TRunStage stage, std::size_t count, Body&& body) const {
    RunBlocks(stage, count, &body, [](void* b, std::size_t begin, std::size_t end, unsigned w) {
      (*static_cast<std::remove_reference_t<Body>*>(b))(begin, end, w);
    });
  }
  // The same for work outside a run's stages (a view's sums): no progress is reported.
  template <class Body>
  void ParallelFor(std::size_t count, Body&& body) const {
    TWorkerPool quiet(workers_, nullptr);
    quiet.ParallelFor(TRunStage::Sums, count, body);
  }

 private:
  using BlockCall = void (*)(void*, std::size_t, std::size_t, unsigned);
  void RunBlocks(TRunStage stage, std::size_t count, void* body, BlockCall call) const;

  unsigned workers_;
  TRunControl* control_;
};

}  // namespace orvelta
