// Evaluate against the same formulas written as native long double C++ with the same
// roundings (every stored value rounded to double). Each pair runs over the same grid of x;
// the ratio Evaluate/native is the figure of interest.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "core/Constants.h"
#include "expr/MathParser.h"
#include "special/BesselMX.h"

namespace {

using orvelta::Extended;

constexpr double kPi = orvelta::kPiDouble;

// 1001 points on [0, 1], the experiment's default grid.
const std::vector<double>& Grid() {
  static const std::vector<double> grid = [] {
    std::vector<double> points(1001);
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = i / 1000.0;
    return points;
  }();
  return grid;
}

void RunEvaluate(benchmark::State& state, const char* text) {
  orvelta::TMathFunction f;
  if (f.Parse(text) != orvelta::prOk) {
    state.SkipWithError("the formula does not compile");
    return;
  }
  const std::vector<double>& grid = Grid();
  std::size_t i = 0;
  for (auto _ : state) {
    const double value = f.Evaluate(grid[i], 0, 0);
    benchmark::DoNotOptimize(value);
    if (++i == grid.size()) i = 0;
  }
}

template <double (*Native)(double)>
void RunNative(benchmark::State& state) {
  const std::vector<double>& grid = Grid();
  std::size_t i = 0;
  for (auto _ : state) {
    const double value = Native(grid[i]);
    benchmark::DoNotOptimize(value);
    if (++i == grid.size()) i = 0;
  }
}

double D(Extended v) {
  return static_cast<double>(v);
}

// Sin(pi*x)
double NativeSine(double x) {
  return D(std::sin(Extended{D(Extended{kPi} * x)}));
}

// 1+2*x+3*x^2+4*x^3, nested to the right as compiled; x^3 by square-and-multiply is x·(x·x).
double NativePolynomial(double x) {
  const Extended X = x;
  const double x2 = D(X * X);
  const double x3 = D(X * (X * X));
  const double s1 = D(Extended{D(3 * Extended{x2})} + D(4 * Extended{x3}));
  const double s2 = D(Extended{D(2 * X)} + s1);
  return D(1 + Extended{s2});
}

// Exp(-x^2)*Cos(5*x)
double NativeGauss(double x) {
  const Extended X = x;
  const double e = D(std::exp(-Extended{D(X * X)}));
  const double c = D(std::cos(Extended{D(5 * X)}));
  return D(Extended{e} * c);
}

// if(0.5,x,1-x): both branches are computed.
double NativeIf(double x) {
  const double otherwise = D(1 - Extended{x});
  return x < 0.5 ? x : otherwise;
}

// BesselJ(0.5,x)
double NativeBessel(double x) {
  return D(orvelta::BesselJ(0.5L, x));
}

// Evaluate and its native twin over the whole grid in turns within one run, so that the ratio
// compares the two under the same machine load: counters ns (Evaluate), native_ns and ratio.
template <double (*Native)(double)>
void RunRatio(benchmark::State& state, const char* text) {
  using Clock = std::chrono::steady_clock;
  orvelta::TMathFunction f;
  if (f.Parse(text) != orvelta::prOk) {
    state.SkipWithError("the formula does not compile");
    return;
  }
  const std::vector<double>& grid = Grid();
  Clock::duration ours{}, native{};
  for (auto _ : state) {
    const auto start = Clock::now();
    for (double x : grid) {
      const double value = f.Evaluate(x, 0, 0);
      benchmark::DoNotOptimize(value);
    }
    const auto middle = Clock::now();
    for (double x : grid) {
      const double value = Native(x);
      benchmark::DoNotOptimize(value);
    }
    native += Clock::now() - middle;
    ours += middle - start;
  }
  const double evaluations = static_cast<double>(state.iterations()) * grid.size();
  const double oursNs = std::chrono::duration<double, std::nano>(ours).count() / evaluations;
  const double nativeNs = std::chrono::duration<double, std::nano>(native).count() / evaluations;
  state.counters["ns"] = oursNs;
  state.counters["native_ns"] = nativeNs;
  state.counters["ratio"] = oursNs / nativeNs;
}

void RatioPolynomial(benchmark::State& state) {
  RunRatio<NativePolynomial>(state, "1+2*x+3*x^2+4*x^3");
}
void RatioIf(benchmark::State& state) {
  RunRatio<NativeIf>(state, "if(0.5,x,1-x)");
}
void RatioGauss(benchmark::State& state) {
  RunRatio<NativeGauss>(state, "Exp(-x^2)*Cos(5*x)");
}

BENCHMARK(RatioPolynomial)->Name("RunRatio/Polynomial");
BENCHMARK(RatioIf)->Name("RunRatio/If");
BENCHMARK(RatioGauss)->Name("RunRatio/Gauss");
// The fixed cost of one call, which no formula avoids: a single leaf.
BENCHMARK_CAPTURE(RunEvaluate, Leaf, "x");
BENCHMARK_CAPTURE(RunEvaluate, Sine, "Sin(pi*x)");
BENCHMARK(RunNative<NativeSine>)->Name("RunNative/Sine");
BENCHMARK_CAPTURE(RunEvaluate, Polynomial, "1+2*x+3*x^2+4*x^3");
BENCHMARK(RunNative<NativePolynomial>)->Name("RunNative/Polynomial");
BENCHMARK_CAPTURE(RunEvaluate, Gauss, "Exp(-x^2)*Cos(5*x)");
BENCHMARK(RunNative<NativeGauss>)->Name("RunNative/Gauss");
BENCHMARK_CAPTURE(RunEvaluate, If, "if(0.5,x,1-x)");
BENCHMARK(RunNative<NativeIf>)->Name("RunNative/If");
BENCHMARK_CAPTURE(RunEvaluate, Bessel, "BesselJ(0.5,x)");
BENCHMARK(RunNative<NativeBessel>)->Name("RunNative/Bessel");

}  // namespace
