// The closed sine sums two ways on one thread: the rotation along k (N·(M + 1) terms) against
// the transform (O(M log M)), which sets kTransformTerms and kTransformIntervals.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/Constants.h"
#include "experiment/basis/Pipelines.h"
#include "numeric/ClosedTrigSums.h"

namespace {

using orvelta::Extended;

orvelta::TRunResults Series(std::size_t n, std::size_t m) {
  orvelta::TRunResults r;
  r.Coefficients.resize(n);
  for (std::size_t k = 0; k < n; ++k) r.Coefficients[k] = 1 / (1 + Extended(k) * k);
  r.Grid.assign(m + 1, 0.0);
  r.Sums.assign(m + 1, 0.0);
  return r;
}

Extended NoFunction(double) {
  return 0;
}

// Args: way (0 rotation, 1 transform), N, M.
void BM_DirichletSums(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(1));
  const auto m = static_cast<std::size_t>(state.range(2));
  orvelta::TRunResults r = Series(n, m);
  std::vector<Extended> omega(n);
  for (std::size_t k = 0; k < n; ++k) omega[k] = k * orvelta::kPi;
  const orvelta::detail::TRunContext alone{orvelta::TRealFunction(NoFunction)};
  std::vector<Extended> t(m + 1);
  for (auto _ : state) {
    if (state.range(0) == 0) {
      orvelta::detail::ProgressionSums(alone, true, omega.data(), orvelta::kPi, 1, r);
    } else {
      // As the run takes it: the extended grid, then the transform.
      for (std::size_t j = 0; j <= m; ++j) {
        t[j] = static_cast<Extended>(j) / m;
        r.Grid[j] = static_cast<double>(t[j]);
      }
      orvelta::ClosedTrigSums(orvelta::TTrigFamily::SineInteger, r.Coefficients.data(),
                              omega.data(), n, m, r.Grid.data(), t.data(), r.Sums.data());
    }
    benchmark::DoNotOptimize(r.Sums.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(n * (m + 1)));
}
BENCHMARK(BM_DirichletSums)
    ->ArgNames({"transform", "N", "M"})
    ->ArgsProduct({{0, 1}, {32, 64, 128}, {1000, 997, 65536, 100000}})
    ->Args({0, 1000, 10000})
    ->Args({1, 1000, 10000})
    ->Args({0, 1000, 100000})
    ->Args({1, 1000, 100000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
