#pragma once
// TRunContext: how a pipeline reaches f and spreads its work. f is given once per worker (the
// compiled formula keeps evaluation scratch in its record, so workers must not share one), and
// ParallelFor hands out blocks of an index range. Whatever the number of workers, each index is
// computed by the same code on the same inputs, so the results are the same to the bit.
#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/RealFunction.h"
#include "experiment/RunControl.h"

namespace orvelta::detail {

class TRunContext {
 public:
  // One function per worker; control may be null (no stop, no pause, no progress).
  TRunContext(std::vector<TRealFunction> functions, TRunControl* control);
  // A single worker on f, for callers and tests that need no threads.
  explicit TRunContext(TRealFunction f) : TRunContext(std::vector<TRealFunction>{f}, nullptr) {}

  unsigned Workers() const noexcept { return static_cast<unsigned>(functions_.size()); }
  TRealFunction Function(unsigned worker) const { return functions_[worker]; }
  TRunControl* Control() const noexcept { return control_; }

  // Calls body(begin, end, worker) on blocks covering [0, count), between blocks polling the
  // control and reporting the share done for stage. An exception ends the loop and is rethrown:
  // the one of the lowest block, so the outcome does not depend on the scheduling.
  template <class Body>
  void ParallelFor(TRunStage stage, std::size_t count, Body&& body) const {
    RunBlocks(stage, count, &body, [](void* b, std::size_t begin, std::size_t end, unsigned w) {
      (*static_cast<std::remove_reference_t<Body>*>(b))(begin, end, w);
    });
  }

 private:
  using BlockCall = void (*)(void*, std::size_t, std::size_t, unsigned);
  void RunBlocks(TRunStage stage, std::size_t count, void* body, BlockCall call) const;

  std::vector<TRealFunction> functions_;
  TRunControl* control_;
};

}  // namespace orvelta::detail
