#pragma once
// The time of our function over Boost.Math's at the same points, measured side by side in one
// benchmark so that both see the same machine load; reported as the counter "ours/boost".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <string>

template <class Points, class Ours, class Theirs>
void TimeRatio(benchmark::State& state, const Points& points, Ours ours, Theirs theirs) {
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, theirsTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const auto& p : points) benchmark::DoNotOptimize(ours(p.nu, p.x));
    const auto t1 = Clock::now();
    for (const auto& p : points) benchmark::DoNotOptimize(theirs(p.nu, p.x));
    const auto t2 = Clock::now();
    oursTime += t1 - t0;
    theirsTime += t2 - t1;
  }
  state.counters["ours/boost"] =
      static_cast<double>(oursTime.count()) / static_cast<double>(theirsTime.count());
}

// The ratio at the one point points[state.range(0)], labelled with its order (as n when the
// table holds integer orders) and argument.
template <class Point, std::size_t N, class Ours, class Theirs>
void TimeRatioAt(benchmark::State& state, const Point (&points)[N], Ours ours, Theirs theirs,
                 bool integerOrders = false) {
  const Point p[] = {points[state.range(0)]};
  const std::string order = integerOrders ? "n=" + std::to_string(static_cast<int>(p[0].nu))
                                          : "nu=" + std::to_string(static_cast<double>(p[0].nu));
  state.SetLabel(order + " x=" + std::to_string(static_cast<double>(p[0].x)));
  TimeRatio(state, p, ours, theirs);
}
