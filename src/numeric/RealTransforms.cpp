#include "numeric/RealTransforms.h"

#include <fftw3.h>

#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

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

// Plans are kept for reuse: a plan's twiddle factors cost about a quarter of a long-double
// transform, and a run, its forecast and every re-sum of the slider ask for the same sizes.
// The first kPlanCache plans stay until the process ends (FFTW executes one plan on several
// arrays at once, so a kept plan is never destroyed under a caller); later sizes are planned
// and destroyed per call. FFTW_ESTIMATE plans without trial runs, so the data are not touched
// before the run; FFTW_UNALIGNED lets a plan serve any array.
constexpr std::size_t kPlanCache = 8;

struct TKeptPlan {
  int kind;  // an fftwl_r2r_kind, or -1 for the complex transform
  std::size_t n;
  fftwl_plan plan;
};

std::vector<TKeptPlan>& KeptPlans() {
  static std::vector<TKeptPlan>* plans = new std::vector<TKeptPlan>;  // outlives every caller
  return *plans;
}

// Runs execute(plan) with a plan for (kind, n) made by make(flags).
template <class MakePlan, class Execute>
void RunPlan(int kind, std::size_t n, MakePlan make, Execute execute) {
  fftwl_plan plan = nullptr;
  bool kept = false;
  {
    const std::lock_guard lock(PlannerLock());
    for (const TKeptPlan& k : KeptPlans())
      if (k.kind == kind && k.n == n) plan = k.plan;
    kept = plan != nullptr;
    if (!plan) {
      plan = make(FFTW_ESTIMATE | FFTW_UNALIGNED);
      if (!plan) throw std::bad_alloc();
      if (KeptPlans().size() < kPlanCache) {
        KeptPlans().push_back({kind, n, plan});
        kept = true;
      }
    }
  }
  execute(plan);
  if (kept) return;
  const std::lock_guard lock(PlannerLock());
  fftwl_destroy_plan(plan);
}

}  // namespace

void RealTransform(TTransform kind, Extended* data, std::size_t n) {
  if (n == 0) return;
  if (kind == TTransform::CosineI && n < 2)
    throw std::invalid_argument("RealTransform: the type-I cosine transform needs two points");
  static_assert(sizeof(Extended) == sizeof(long double));
  RunPlan(
      Kind(kind), n,
      [&](unsigned flags) {
        return fftwl_plan_r2r_1d(static_cast<int>(n), data, data, Kind(kind), flags);
      },
      [&](fftwl_plan plan) { fftwl_execute_r2r(plan, data, data); });
}

void ComplexTransform(std::complex<Extended>* data, std::size_t n) {
  if (n == 0) return;
  // std::complex<long double> has the layout of fftwl_complex (C++ [complex.numbers]).
  auto* z = reinterpret_cast<fftwl_complex*>(data);
  RunPlan(
      -1, n,
      [&](unsigned flags) {
        return fftwl_plan_dft_1d(static_cast<int>(n), z, z, FFTW_BACKWARD, flags);
      },
      [&](fftwl_plan plan) { fftwl_execute_dft(plan, z, z); });
}

}  // namespace orvelta
