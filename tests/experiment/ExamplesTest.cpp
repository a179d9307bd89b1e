// The examples shipped in examples/: each is a file the program reads, carries its note and the
// results it was saved with, and a run of its entries today gives those results again, so an
// example that opens already run shows what a fresh run would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "experiment/Experiment.h"
#include "experiment/ExperimentFile.h"

namespace orvelta {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ExampleFiles() {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(ORVELTA_EXAMPLES_DIR))
    if (entry.path().extension() == ".qnd") files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

// The stored numbers are a run's own; a build with other flags may differ in the last bits.
void ExpectClose(double got, double want, const char* what, std::size_t index = 0) {
  EXPECT_NEAR(got, want, 1e-12 + 1e-10 * std::fabs(want)) << what << ' ' << index;
}

// The menu lists the examples in the order of index.txt, which must name each file once.
TEST(Examples, AtLeastTwelveAreShippedAndTheIndexNamesEach) {
  EXPECT_GE(ExampleFiles().size(), 12u);
  std::ifstream index(fs::path(ORVELTA_EXAMPLES_DIR) / "index.txt");
  std::vector<std::string> listed;
  for (std::string line; std::getline(index, line);)
    if (!line.empty()) listed.push_back(line);
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, ExampleFiles());
}

class Example : public ::testing::TestWithParam<std::string> {};

TEST_P(Example, OpensWithItsNoteAndRunsToItsStoredResults) {
  const std::string path = (fs::path(ORVELTA_EXAMPLES_DIR) / GetParam()).string();
  const TExperimentReadOutcome read = ReadExperimentFile(path);
  ASSERT_TRUE(read.File) << read.Message;
  const TExperimentFile& file = *read.File;
  EXPECT_FALSE(file.Note.empty());
  EXPECT_FALSE(file.Title.empty());
  ASSERT_TRUE(file.Results) << "results are stored by scripts/make-examples.sh";
  TExperiment page;
  const TRunOutcome run = page.Calculate(file.Texts);
  ASSERT_TRUE(run.Check.Ok) << run.Check.Message;
  const TRunResults& got = *run.Results;
  const TRunResults& want = *file.Results;
  ExpectClose(got.Deviation, want.Deviation, "deviation");
  ExpectClose(got.CoefficientSum, want.CoefficientSum, "coefficient sum");
  ASSERT_EQ(got.Coefficients.size(), want.Coefficients.size());
  for (std::size_t k = 0; k < got.Coefficients.size(); ++k)
    ExpectClose(static_cast<double>(got.Coefficients[k]), static_cast<double>(want.Coefficients[k]),
                "c", k);
  ASSERT_EQ(got.Roots.size(), want.Roots.size());
  for (std::size_t k = 0; k < got.Roots.size(); ++k)
    ExpectClose(got.Roots[k], want.Roots[k], "root", k);
  EXPECT_EQ(got.Grid, want.Grid);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Example, ::testing::ValuesIn(ExampleFiles()),
                         [](const auto& info) {
                           std::string name = fs::path(info.param).stem().string();
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace orvelta
