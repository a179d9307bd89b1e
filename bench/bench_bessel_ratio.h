#pragma once
// The time of our function over Boost.Math's at the same points, measured side by side in one
// benchmark so that both see the same machine load; reported as the counter "ours/boost".
#include <benchmark/benchmark.h>

#include <chrono>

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
