// BesselI and BesselK against Boost.Math in long double at typical points of a formula: small
// and moderate orders, arguments on both sides of the series/asymptotic switches.
#include <benchmark/benchmark.h>

#include <boost/math/special_functions/bessel.hpp>

#include "bench_bessel_ratio.h"
#include "special/BesselMX.h"

namespace {

struct Point {
  long double nu;
  long double x;
};

constexpr Point kTypical[] = {{0, 0.5L}, {0, 2},    {0, 7},     {0, 15},    {0, 30},
                              {1, 1},    {1, 5},    {1, 12},    {1, 40},    {0.5L, 3},
                              {0.3L, 1}, {0.3L, 8}, {0.3L, 25}, {2.5L, 4},  {2.5L, 20},
                              {3, 0.5L}, {3, 10},   {5, 2},     {10.3L, 6}, {10.3L, 60}};

template <class F>
void Run(benchmark::State& state, F f) {
  for (auto _ : state) {
    long double sum = 0;
    for (const Point& p : kTypical) sum += f(p.nu, p.x);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * std::size(kTypical));
}

void BM_BesselI(benchmark::State& state) {
  Run(state, orvelta::BesselI);
}
void BM_BoostBesselI(benchmark::State& state) {
  Run(state, [](long double nu, long double x) { return boost::math::cyl_bessel_i(nu, x); });
}
void BM_BesselK(benchmark::State& state) {
  Run(state, orvelta::BesselK);
}
void BM_BoostBesselK(benchmark::State& state) {
  Run(state, [](long double nu, long double x) { return boost::math::cyl_bessel_k(nu, x); });
}

void BM_RatioI(benchmark::State& state) {
  TimeRatio(state, kTypical, orvelta::BesselI,
            [](long double nu, long double x) { return boost::math::cyl_bessel_i(nu, x); });
}
void BM_RatioK(benchmark::State& state) {
  TimeRatio(state, kTypical, orvelta::BesselK,
            [](long double nu, long double x) { return boost::math::cyl_bessel_k(nu, x); });
}

BENCHMARK(BM_RatioI);
BENCHMARK(BM_RatioK);
BENCHMARK(BM_BesselI);
BENCHMARK(BM_BoostBesselI);
BENCHMARK(BM_BesselK);
BENCHMARK(BM_BoostBesselK);

}  // namespace
