// Saving and opening an experiment file with results, at the page's initial inputs and at the
// largest grid a run allows (M = 1000000, about 50 MB of text). The window reads a file on its
// own thread, so the large figure is how long "Открыть" of such a file holds the window.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "experiment/ExperimentFile.h"

namespace {

using orvelta::TExperimentFile;

// A file as a run of M intervals leaves it (Legendre, N = 10, the cheapest family to run).
TExperimentFile RunFile(int nodes) {
  TExperimentFile file;
  file.Texts.Basis = orvelta::kLegendreBasis;
  file.Texts.GraphEdit = std::to_string(nodes);
  orvelta::TExperiment page;
  file.Results = *page.Calculate(file.Texts).Results;
  return file;
}

std::string BenchPath() {
  return (std::filesystem::temp_directory_path() / "orvelta-bench-file.qnd").string();
}

void BM_SaveExperimentFile(benchmark::State& state) {
  const TExperimentFile file = RunFile(static_cast<int>(state.range(0)));
  const std::string path = BenchPath();
  for (auto _ : state) {
    if (!orvelta::WriteExperimentFile(path, file).empty()) state.SkipWithError("not written");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveExperimentFile)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_OpenExperimentFile(benchmark::State& state) {
  const std::string path = BenchPath();
  if (!orvelta::WriteExperimentFile(path, RunFile(static_cast<int>(state.range(0)))).empty())
    state.SkipWithError("not written");
  for (auto _ : state) {
    const auto read = orvelta::ReadExperimentFile(path);
    if (!read.File) state.SkipWithError(read.Message.c_str());
    benchmark::DoNotOptimize(read);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenExperimentFile)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
