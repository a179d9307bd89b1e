// BesselJ and BesselY against Boost.Math in long double at typical points.
#include <benchmark/benchmark.h>

#include <boost/math/special_functions/bessel.hpp>

#include "bench_bessel_ratio.h"
#include "special/BesselMX.h"

namespace {

using orvelta::Extended;

struct Point {
  Extended nu;
  Extended x;
};

// One point per path: series, Hankel, forward and backward recurrence, integer and fractional.
constexpr Point kPoints[] = {
    {0.0L, 1.5L},      // integer order, series
    {0.7L, 5.0L},      // fractional order, Steed's CF1 and CF2
    {1.0L, 11.0L},     // series near the switch
    {2.5L, 20.0L},     // Hankel, whose sums end for a half-integer order
    {10.3L, 8.0L},     // backward recurrence
    {10.3L, 100.0L},   // forward recurrence from Hankel seeds
    {0.7L, 500.0L},    // large argument
    {0.3L, 0.5L},      // J by the power series, Y by Temme's series
    {0.7L, 2.5L},      // J: series near its bound; Y: Steed, CF2 near its longest
    {2.5L, 12.0L},     // half-integer order: Hankel's expansion ends after three terms
    {2.3L, 20.0L},     // Steed below the Hankel switch, CF1 at its longest
    {7.3L, 30.0L},     // Hankel seeds just above x = 25, forward recurrence
    {25.5L, 30.0L},    // Hankel seeds at the top of the forward-recurrence share
    {0.5L, 8.0L},      // half-integer order at moderate x
    {10.5L, 8.0L},     // half-integer order beyond (nu+1)^2 <= 2x: Steed
    {0.3L, 1.9L},      // Temme's series at its upper end, the J series near its bound
    {30.7L, 11.0L},    // the J series at a high order, near its bound x^2 = 4(nu+1)
    {50.5L, 1400.0L},  // half-integer order: Hankel's sums at their longest, 51 terms
    {27.3L, 30.0L},    // Steed at x >= 25 above the forward-recurrence share
    {199.3L, 200.0L},  // Steed at the turning point of a large order
    {-0.3L, 5.0L},     // negative order: J and Y of the order 0.3, then the reflection
};

// Small steps in x keep the compiler from hoisting the call.
template <class F>
void Sweep(benchmark::State& state, F f) {
  const Point p = kPoints[state.range(0)];
  state.SetLabel("nu=" + std::to_string(static_cast<double>(p.nu)) +
                 " x=" + std::to_string(static_cast<double>(p.x)));
  Extended step = 0.0L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f(p.nu, p.x + step));
    step = step < 1e-3L ? step + 1e-7L : 0.0L;
  }
}

void BM_BesselJ(benchmark::State& s) {
  Sweep(s, orvelta::BesselJ);
}
void BM_BoostJ(benchmark::State& s) {
  Sweep(s, [](Extended nu, Extended x) { return boost::math::cyl_bessel_j(nu, x); });
}
void BM_BesselY(benchmark::State& s) {
  Sweep(s, orvelta::BesselY);
}
void BM_BoostY(benchmark::State& s) {
  Sweep(s, [](Extended nu, Extended x) { return boost::math::cyl_neumann(nu, x); });
}

// One point at a time, ours beside Boost's.
void BM_RatioJ(benchmark::State& s) {
  const Point p[] = {kPoints[s.range(0)]};
  TimeRatio(s, p, orvelta::BesselJ,
            [](Extended nu, Extended x) { return boost::math::cyl_bessel_j(nu, x); });
}
void BM_RatioY(benchmark::State& s) {
  const Point p[] = {kPoints[s.range(0)]};
  TimeRatio(s, p, orvelta::BesselY,
            [](Extended nu, Extended x) { return boost::math::cyl_neumann(nu, x); });
}

constexpr int kPointCount = sizeof(kPoints) / sizeof(kPoints[0]);
BENCHMARK(BM_RatioJ)->DenseRange(0, kPointCount - 1);
BENCHMARK(BM_RatioY)->DenseRange(0, kPointCount - 1);

// Integer orders: the fitted orders 0 and 1 on each piece (x < 1 with the logarithm for Y, the
// intervals up to 8 with the longest fits near 1, Hankel's P and Q beyond), then the forward
// recurrence for n <= x and Miller's backward recurrence beyond, each at its longest typical run.
constexpr Point kIntegerPoints[] = {
    {0, 0.2L}, {0, 1.5L}, {0, 2.2L},   {0, 5},   {0, 11},      {0, 20},  {0, 40},
    {1, 0.2L}, {1, 1.5L}, {1, 2.2L},   {1, 5},   {1, 11},      {1, 20},  {1, 40},
    {2, 4},    {2, 15},   {3, 4},      {3, 15},  {10, 4},      {10, 15}, {30, 20},
    {30, 45},  {50, 30},  {50, 49.5L}, {50, 60}, {10, 1e-12L},
};
constexpr int kIntegerPointCount = sizeof(kIntegerPoints) / sizeof(kIntegerPoints[0]);

void BM_RatioJInteger(benchmark::State& s) {
  TimeRatioAt(
      s, kIntegerPoints, orvelta::BesselJ,
      [](Extended nu, Extended x) { return boost::math::cyl_bessel_j(nu, x); }, true);
}
void BM_RatioYInteger(benchmark::State& s) {
  TimeRatioAt(
      s, kIntegerPoints, orvelta::BesselY,
      [](Extended nu, Extended x) { return boost::math::cyl_neumann(nu, x); }, true);
}
BENCHMARK(BM_RatioJInteger)->DenseRange(0, kIntegerPointCount - 1);
BENCHMARK(BM_RatioYInteger)->DenseRange(0, kIntegerPointCount - 1);
BENCHMARK(BM_BesselJ)->DenseRange(0, kPointCount - 1);
BENCHMARK(BM_BoostJ)->DenseRange(0, kPointCount - 1);
BENCHMARK(BM_BesselY)->DenseRange(0, kPointCount - 1);
BENCHMARK(BM_BoostY)->DenseRange(0, kPointCount - 1);

}  // namespace
