#include "numeric/RealTransforms.h"

#include <fftw3.h>

#include <mutex>
#include <new>
#include <stdexcept>

namespace orvelta {

namespace {

// FFTW's planner is not reentrant; executing a plan is (FFTW manual, "Thread safety").
std::mutex& PlannerLock() {
  static std::mutex lock;
  return lock;
}

fftwl_r2r_kind Kind(TTransform kind) {
  switch (kind) {
    case TTransform::CosineI:
      return FFTW_REDFT00;
    case TTransform::SineI:
      return FFTW_RODFT00;
    case TTransform::CosineII:
      return FFTW_REDFT10;
    case TTransform::SineII:
      return FFTW_RODFT10;
  }
  return FFTW_REDFT10;
}

}  // namespace

void RealTransform(TTransform kind, Extended* data, std::size_t n) {
  if (n == 0) return;
  if (kind == TTransform::CosineI && n < 2)
    throw std::invalid_argument("RealTransform: the type-I cosine transform needs two points");
  static_assert(sizeof(Extended) == sizeof(long double));
  fftwl_plan plan = nullptr;
  {
    const std::lock_guard lock(PlannerLock());
    // FFTW_ESTIMATE plans without trial runs, so the data are not touched; FFTW_UNALIGNED lets
    // the plan serve a caller's array as it is.
    plan = fftwl_plan_r2r_1d(static_cast<int>(n), data, data, Kind(kind),
                             FFTW_ESTIMATE | FFTW_UNALIGNED);
  }
  if (!plan) throw std::bad_alloc();
  fftwl_execute(plan);
  const std::lock_guard lock(PlannerLock());
  fftwl_destroy_plan(plan);
}

}  // namespace orvelta
