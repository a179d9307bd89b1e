// The zero searches against Boost.Math's cyl_bessel_j_zero (long double inside) for the first
// N zeros. Boost has no search for the zeros of J' or of z·J' + h·J, so its J zeros at the same
// order and N are the yardstick for those too.
#include <benchmark/benchmark.h>

#include <boost/math/special_functions/bessel.hpp>
#include <string>
#include <vector>

#include "bench_bessel_ratio.h"
#include "special/BesselMX.h"

namespace {

// Orders of the Fourier–Bessel runs, from the integer and fractional small orders where
// McMahon's expansion starts almost every zero to ν = 50, where the first dozens come from the
// extrapolated earlier zeros.
constexpr double kOrders[] = {0.0, 0.7, 3.0, 20.0, 50.0};
constexpr int kCounts[] = {100, 10000};
// A Robin condition; a negative h, which moves the first root towards 0 (and below −ν removes
// it); and a large one, whose roots hug the zeros of J_ν.
constexpr double kCoefficients[] = {1.5, -0.5, 1e6};

struct Case {
  double nu;
  int count;
};

Case CaseOf(const benchmark::State& state) {
  const Case c{kOrders[state.range(0)], kCounts[state.range(1)]};
  return c;
}

// The mixed searches take h from a third argument.
double CoefficientOf(const benchmark::State& state) {
  return kCoefficients[state.range(2)];
}

void Label(benchmark::State& state, const Case& c, const std::string& more = "") {
  state.SetLabel("nu=" + std::to_string(c.nu) + " N=" + std::to_string(c.count) + more);
}

// TimeRatio's points carry (nu, x); here x is the count of zeros.
struct Point {
  double nu;
  int x;
};

void BoostJZeros(double nu, int count, std::vector<double>& z) {
  boost::math::cyl_bessel_j_zero(nu, 1, count, z.begin());
}

template <class Ours>
void Ratio(benchmark::State& state, Ours ours, const std::string& more = "") {
  const Case c = CaseOf(state);
  Label(state, c, more);
  std::vector<double> mine(c.count), theirs(c.count);
  const Point points[] = {{c.nu, c.count}};
  TimeRatio(
      state, points,
      [&](double nu, int n) {
        ours(nu, n, mine.data());
        return mine[n - 1];
      },
      [&](double nu, int n) {
        BoostJZeros(nu, n, theirs);
        return theirs[n - 1];
      });
}

void BM_RatioJZeros(benchmark::State& state) {
  Ratio(state, orvelta::BesselJZeros);
}
void BM_RatioJDerivZeros(benchmark::State& state) {
  Ratio(state, orvelta::BesselJDerivZeros);
}
void BM_RatioMixedZeros(benchmark::State& state) {
  const double h = CoefficientOf(state);
  Ratio(
      state, [h](double nu, int n, double* z) { orvelta::BesselMixedZeros(nu, h, n, z); },
      " h=" + std::to_string(h));
}

// The absolute times, one search a benchmark.
template <class Search>
void Time(benchmark::State& state, Search search, const std::string& more = "") {
  const Case c = CaseOf(state);
  Label(state, c, more);
  std::vector<double> z(c.count);
  for (auto _ : state) {
    search(c.nu, c.count, z);
    benchmark::DoNotOptimize(z.data());
  }
}

void BM_BesselJZeros(benchmark::State& state) {
  Time(state,
       [](double nu, int n, std::vector<double>& z) { orvelta::BesselJZeros(nu, n, z.data()); });
}
void BM_BesselJDerivZeros(benchmark::State& state) {
  Time(state, [](double nu, int n, std::vector<double>& z) {
    orvelta::BesselJDerivZeros(nu, n, z.data());
  });
}
void BM_BesselMixedZeros(benchmark::State& state) {
  const double h = CoefficientOf(state);
  Time(
      state,
      [h](double nu, int n, std::vector<double>& z) {
        orvelta::BesselMixedZeros(nu, h, n, z.data());
      },
      " h=" + std::to_string(h));
}
void BM_BoostJZeros(benchmark::State& state) {
  Time(state, BoostJZeros);
}

constexpr long kOrderCount = sizeof(kOrders) / sizeof(kOrders[0]);
constexpr long kCountCount = sizeof(kCounts) / sizeof(kCounts[0]);
constexpr long kCoefficientCount = sizeof(kCoefficients) / sizeof(kCoefficients[0]);

void Grid(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({benchmark::CreateDenseRange(0, kOrderCount - 1, 1),
                  benchmark::CreateDenseRange(0, kCountCount - 1, 1)});
  b->Unit(benchmark::kMillisecond);
}

void MixedGrid(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({benchmark::CreateDenseRange(0, kOrderCount - 1, 1),
                  benchmark::CreateDenseRange(0, kCountCount - 1, 1),
                  benchmark::CreateDenseRange(0, kCoefficientCount - 1, 1)});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RatioJZeros)->Apply(Grid);
BENCHMARK(BM_RatioJDerivZeros)->Apply(Grid);
BENCHMARK(BM_RatioMixedZeros)->Apply(MixedGrid);
BENCHMARK(BM_BesselJZeros)->Apply(Grid);
BENCHMARK(BM_BesselJDerivZeros)->Apply(Grid);
BENCHMARK(BM_BesselMixedZeros)->Apply(MixedGrid);
BENCHMARK(BM_BoostJZeros)->Apply(Grid);

}  // namespace
