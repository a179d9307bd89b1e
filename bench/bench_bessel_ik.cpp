// BesselI and BesselK against Boost.Math in long double at typical points of a formula: small
// and moderate orders, arguments on both sides of the series/asymptotic switches, and one point
// per path (the order-0/1 kernels, integer orders, fractional orders just off an integer).
#include <benchmark/benchmark.h>

#include <boost/math/special_functions/bessel.hpp>

#include "bench_bessel_ratio.h"
#include "special/BesselMX.h"

namespace {

struct Point {
  long double nu;
  long double x;
};

// The mix the aggregate ratio has always been taken over.
constexpr Point kTypical[] = {{0, 0.5L}, {0, 2},    {0, 7},     {0, 15},    {0, 30},
                              {1, 1},    {1, 5},    {1, 12},    {1, 40},    {0.5L, 3},
                              {0.3L, 1}, {0.3L, 8}, {0.3L, 25}, {2.5L, 4},  {2.5L, 20},
                              {3, 0.5L}, {3, 10},   {5, 2},     {10.3L, 6}, {10.3L, 60}};

// Every point measured alone: the typical mix first, then integer orders at small, moderate and
// large x, and fractional orders just off an integer.
constexpr Point kPoints[] = {
    {0, 0.5L},    {0, 2},         {0, 7},       {0, 15},       {0, 30},    {1, 1},      {1, 5},
    {1, 12},      {1, 40},        {0.5L, 3},    {0.3L, 1},     {0.3L, 8},  {0.3L, 25},  {2.5L, 4},
    {2.5L, 20},   {3, 0.5L},      {3, 10},      {5, 2},        {10.3L, 6}, {10.3L, 60}, {0, 0.01L},
    {0, 1.9L},    {0, 2.1L},      {0, 9},       {0, 200},      {1, 0.01L}, {1, 1.9L},   {1, 3},
    {1, 300},     {2, 0.1L},      {2, 3},       {2, 30},       {5, 0.5L},  {5, 10},     {5, 45},
    {20, 1},      {20, 15},       {20, 60},     {50, 5},       {50, 40},   {50, 150},   {0.999L, 3},
    {1.001L, 12}, {2.001L, 0.7L}, {4.999L, 30}, {0.7L, 0.01L}, {0.7L, 50}};

template <class F>
void Run(benchmark::State& state, F f) {
  for (auto _ : state) {
    long double sum = 0;
    for (const Point& p : kTypical) sum += f(p.nu, p.x);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * std::size(kTypical));
}

long double BoostI(long double nu, long double x) {
  return boost::math::cyl_bessel_i(nu, x);
}
long double BoostK(long double nu, long double x) {
  return boost::math::cyl_bessel_k(nu, x);
}

void BM_BesselI(benchmark::State& state) {
  Run(state, orvelta::BesselI);
}
void BM_BoostBesselI(benchmark::State& state) {
  Run(state, BoostI);
}
void BM_BesselK(benchmark::State& state) {
  Run(state, orvelta::BesselK);
}
void BM_BoostBesselK(benchmark::State& state) {
  Run(state, BoostK);
}

// The whole typical mix in one ratio.
void BM_RatioAllI(benchmark::State& state) {
  TimeRatio(state, kTypical, orvelta::BesselI, BoostI);
}
void BM_RatioAllK(benchmark::State& state) {
  TimeRatio(state, kTypical, orvelta::BesselK, BoostK);
}

// One point at a time, ours beside Boost's.
void BM_RatioI(benchmark::State& state) {
  TimeRatioAt(state, kPoints, orvelta::BesselI, BoostI);
}
void BM_RatioK(benchmark::State& state) {
  TimeRatioAt(state, kPoints, orvelta::BesselK, BoostK);
}

constexpr int kPointCount = sizeof(kPoints) / sizeof(kPoints[0]);
BENCHMARK(BM_RatioI)->DenseRange(0, kPointCount - 1);
BENCHMARK(BM_RatioK)->DenseRange(0, kPointCount - 1);
BENCHMARK(BM_RatioAllI);
BENCHMARK(BM_RatioAllK);
BENCHMARK(BM_BesselI);
BENCHMARK(BM_BoostBesselI);
BENCHMARK(BM_BesselK);
BENCHMARK(BM_BoostBesselK);

}  // namespace
