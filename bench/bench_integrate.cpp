// The adaptive quadratures on smooth integrands at the run's tolerance, over [0, 1]. Filon at
// ω = kπ is the trigonometric coefficient of index k; "evals" counts integrand evaluations.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "numeric/adaptive/IntegrateMX.h"
#include "numeric/PanelIntegrals.h"
#include "numeric/QuadratureSteps.h"
#include "numeric/SampledFunction.h"
#include "special/BesselMX.h"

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

// The run's coefficient quadrature: f sampled once on adaptive panels, then each coefficient
// from the samples. "evals" counts f evaluations, "panels" the panels they fell on.
namespace sampled {

using orvelta::TBatchSampler;
using orvelta::TSampledFunction;

template <class F>
TSampledFunction Sample(const F& f) {
  const TBatchSampler sampler = [&f](const double* x, Extended* fx, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) fx[i] = f(x[i]);
  };
  return orvelta::SampleAdaptively(0, 1, sampler, 1e-14);
}

const auto kJump = [](double x) -> Extended { return x >= 0.3 ? 1 : 0; };
const auto kKinks = [](double x) -> Extended { return std::fabs(std::sin(50 * Extended(x))); };

template <class F>
void Sampling(benchmark::State& state, const F& f) {
  TSampledFunction s;
  for (auto _ : state) {
    s = Sample(f);
    benchmark::DoNotOptimize(s.panels.data());
  }
  state.counters["evals"] = static_cast<double>(s.evaluations);
  state.counters["panels"] = static_cast<double>(s.panels.size());
}
void BM_SampleExp(benchmark::State& state) {
  Sampling(state, kExp);
}
void BM_SampleJump(benchmark::State& state) {
  Sampling(state, kJump);
}
void BM_SampleKinks(benchmark::State& state) {
  Sampling(state, kKinks);
}
BENCHMARK(BM_SampleExp);
BENCHMARK(BM_SampleJump);
BENCHMARK(BM_SampleKinks);

// One trigonometric coefficient, ω = kπ, from the samples of e^x or of |sin 50x|.
template <class F>
void SineMoment(benchmark::State& state, const F& f) {
  const TSampledFunction s = Sample(f);
  const Extended omega = state.range(0) * std::numbers::pi_v<Extended>;
  for (auto _ : state) benchmark::DoNotOptimize(orvelta::SineIntegral(s, omega, 0));
}
void BM_SineMomentExp(benchmark::State& state) {
  SineMoment(state, kExp);
}
void BM_SineMomentKinks(benchmark::State& state) {
  SineMoment(state, kKinks);
}
BENCHMARK(BM_SineMomentExp)->Arg(1)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SineMomentKinks)->Arg(1)->Arg(1000)->Arg(10000);

// One Bessel coefficient integral ∫ x·f·J_0(cx) at the k-th zero (c ≈ kπ), from the samples.
template <class F>
void BesselWeighted(benchmark::State& state, const F& f) {
  const TSampledFunction s = Sample(f);
  const Extended c = (state.range(0) - 0.25L) * std::numbers::pi_v<Extended>;
  auto weight = [c](Extended x) { return x * orvelta::BesselJ(0, c * x); };
  for (auto _ : state) benchmark::DoNotOptimize(orvelta::WeightedIntegral(s, weight, c, false));
  state.counters["J"] = static_cast<double>(orvelta::WeightedNodeCount(s, c, false));
}
void BM_BesselWeightedExp(benchmark::State& state) {
  BesselWeighted(state, kExp);
}
void BM_BesselWeightedKinks(benchmark::State& state) {
  BesselWeighted(state, kKinks);
}
BENCHMARK(BM_BesselWeightedExp)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_BesselWeightedKinks)->Arg(1)->Arg(100)->Arg(1000);

}  // namespace sampled
