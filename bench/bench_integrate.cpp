// The adaptive quadratures on smooth integrands at the run's tolerance, over [0, 1]. Filon at
// ω = kπ is the trigonometric coefficient of index k; "evals" counts integrand evaluations.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "numeric/IntegrateMX.h"
#include "numeric/QuadratureSteps.h"

namespace {

using orvelta::Extended;

constexpr double kEps = 1e-6;
const auto kExp = [](double x) -> Extended { return std::exp(Extended(x)); };
const auto kRational = [](double x) -> Extended { return 1 / (1 + Extended(x) * x); };

template <class F>
void Filon(benchmark::State& state, const F& f, double phi = 0) {
  const double omega = static_cast<double>(state.range(0) * std::numbers::pi_v<long double>);
  int evals = 0;
  for (auto _ : state) {
    const orvelta::QuadratureResult r = orvelta::CountedFilonIntegral(f, 0, 1, omega, phi, kEps);
    benchmark::DoNotOptimize(r.value);
    evals = r.evalCount;
  }
  state.counters["evals"] = evals;
}

void BM_FilonExp(benchmark::State& state) {
  Filon(state, kExp);
}
void BM_FilonRational(benchmark::State& state) {
  Filon(state, kRational);
}
// The cosine coefficients of the expansions with the derivative given at 0.
void BM_FilonExpCosine(benchmark::State& state) {
  Filon(state, kExp, 1.5707963267948966);
}
// k = 4 and 8 put every node of the first steps on a zero of the sine.
BENCHMARK(BM_FilonExp)->Arg(1)->Arg(4)->Arg(8)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_FilonExpCosine)->Arg(1)->Arg(2)->Arg(10)->Arg(1000);
BENCHMARK(BM_FilonRational)->Arg(1)->Arg(4)->Arg(8)->Arg(10)->Arg(100)->Arg(1000);

void BM_GaussExp(benchmark::State& state) {
  int evals = 0;
  for (auto _ : state) {
    const orvelta::QuadratureResult r = orvelta::CountedGaussIntegral(kExp, 0, 1, kEps);
    benchmark::DoNotOptimize(r.value);
    evals = r.evalCount;
  }
  state.counters["evals"] = evals;
}
BENCHMARK(BM_GaussExp);

// The Bessel coefficient of index k at the k-th zero of J_0 (about kπ).
void BM_BesselExp(benchmark::State& state) {
  const double c = (state.range(0) - 0.25) * std::numbers::pi;
  int evals = 0;
  for (auto _ : state) {
    const orvelta::QuadratureResult r = orvelta::CountedBesselIntegral(kExp, 0, 1, c, 0, kEps);
    benchmark::DoNotOptimize(r.value);
    evals = r.evalCount;
  }
  state.counters["evals"] = evals;
}
BENCHMARK(BM_BesselExp)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
