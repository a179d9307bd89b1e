#pragma once
// TRunContext: a run's worker pool together with its f, given once per worker (the compiled
// formula keeps evaluation scratch in its record, so workers must not share one). Pipelines
// reach f through Function(worker) and spread their work through ParallelFor; anything that
// needs no f takes the TWorkerPool alone.
#include <cstddef>
#include <utility>
#include <vector>

#include "core/RealFunction.h"
#include "experiment/RunControl.h"
#include "experiment/WorkerPool.h"

namespace orvelta::detail {

class TRunContext {
 public:
  // One function per worker; control may be null (no stop, no pause, no progress).
  TRunContext(std::vector<TRealFunction> functions, TRunControl* control)
      : functions_(std::move(functions)),
        pool_(static_cast<unsigned>(functions_.empty() ? 1 : functions_.size()), control) {}
  // A single worker on f, for callers and tests that need no threads.
  explicit TRunContext(TRealFunction f) : TRunContext(std::vector<TRealFunction>{f}, nullptr) {}

  const TWorkerPool& Pool() const noexcept { return pool_; }
  unsigned Workers() const noexcept { return static_cast<unsigned>(functions_.size()); }
  TRealFunction Function(unsigned worker) const { return functions_[worker]; }
  TRunControl* Control() const noexcept { return pool_.Control(); }

  template <class Body>
  void ParallelFor(TRunStage stage, std::size_t count, Body&& body) const {
    pool_.ParallelFor(stage, count, std::forward<Body>(body));
  }

 private:
  std::vector<TRealFunction> functions_;
  TWorkerPool pool_;
};

}  // namespace orvelta::detail
