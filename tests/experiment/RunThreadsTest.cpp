// Runs spread over worker threads: the results do not depend on the number of workers, a
// failure is the one a serial loop would meet first, and a stop or a pause takes effect.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "experiment/RunContext.h"
#include "experiment/RunControl.h"
#include "support/CaseNames.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

using namespace std::chrono_literals;

// Whole runs go through Calculate on a TExperiment page, while the ParallelFor tests drive a
// TRunContext directly. Texts turns a ThreadCase row into page entries, RunOn computes them on a
// given number of workers, and Bits makes the doubles comparable bit by bit. The RunControl tests
// start the run on another thread with std::async and share a TRunControl with it, through which
// the test thread pauses it, stops it or reads its progress.
struct ThreadCase {
  const char* why;
  std::int32_t basis;
  bool firstKind;
  const char* a1;
  const char* b1;
  const char* a2;
  const char* b2;
  const char* m;
  // Last, so a row can leave it out and get 40 terms; two rows set it, to 100 and 300.
  const char* n = "40";
};

using testing_support::PrintTo;

TEntryTexts Texts(const ThreadCase& c) {
  TEntryTexts t;
  t.FuncEdit = "Exp(x)*Sin(3*x)+Abs(x-0.3)";
  t.Basis = c.basis;
  t.FirstKind = c.firstKind;
  t.CountEdit = c.n;
  t.GraphEdit = c.m;
  // A Bessel row uses only the pair a1, b1, so a2 and b2 are empty in the table and are not passed
  // on.
  if (c.basis == kBesselBasis) {
    t.Edit4 = c.a1;
    t.Edit5 = c.b1;
  } else {
    t.EditA1 = c.a1;
    t.EditB1 = c.b1;
    t.EditA2 = c.a2;
    t.EditB2 = c.b2;
  }
  return t;
}

// Each call uses a fresh page, so no state passes between the runs compared. A run without results
// gives an empty TRunResults after a nonfatal failure, and callers must not take two empty results
// for agreement.
TRunResults RunOn(const TEntryTexts& t, unsigned threads) {
  TExperiment page;
  TRunOutcome outcome = page.Calculate(t, nullptr, threads);
  EXPECT_TRUE(outcome.Check.Ok) << outcome.Check.Message;
  return outcome.Results.value_or(TRunResults{});
}

// Comparing bit patterns is stricter than == on doubles: 0.0 and -0.0 differ here, and a NaN
// matches a NaN with the same bits.
std::vector<std::uint64_t> Bits(const std::vector<double>& values) {
  std::vector<std::uint64_t> bits;
  for (const double v : values) bits.push_back(std::bit_cast<std::uint64_t>(v));
  return bits;
}

class ThreadCountTest : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(ThreadCountTest, EightWorkersGiveTheBitsOfOne) {
  const TEntryTexts t = Texts(GetParam());
  const TRunResults one = RunOn(t, 1);
  const TRunResults eight = RunOn(t, 8);
  // Without this, two runs that both failed would compare equal, empty against empty.
  ASSERT_FALSE(one.Grid.empty());
  EXPECT_EQ(Bits(eight.Grid), Bits(one.Grid));
  EXPECT_EQ(Bits(eight.Sums), Bits(one.Sums));
  EXPECT_EQ(Bits(eight.FValues), Bits(one.FValues));
  EXPECT_EQ(eight.Coefficients, one.Coefficients);
  EXPECT_EQ(Bits(eight.Roots), Bits(one.Roots));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(eight.Deviation),
            std::bit_cast<std::uint64_t>(one.Deviation));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(eight.CoefficientSum),
            std::bit_cast<std::uint64_t>(one.CoefficientSum));
}

// Odd and even M: the polynomial sums pair grid points, and an even M leaves a single one.
INSTANTIATE_TEST_SUITE_P(
    EveryBasis, ThreadCountTest,
    ::testing::Values(
        ThreadCase{"sines, Dirichlet", kTrigonometricBasis, true, "1", "0", "1", "0", "2001"},
        ThreadCase{"cosines, Neumann", kTrigonometricBasis, true, "0", "1", "0", "1", "2000"},
        ThreadCase{"general Robin case", kTrigonometricBasis, true, "1", "1", "1", "1", "2000"},
        // Enough terms for the sums by a transform, and for the Legendre sums in chunks of nodes.
        ThreadCase{"quarter-wave sines by the transform", kTrigonometricBasis, true, "1", "0", "0",
                   "1", "2001", "100"},
        ThreadCase{"Legendre, many terms", kLegendreBasis, true, "1", "0", "1", "0", "999", "300"},
        ThreadCase{"Legendre, odd M", kLegendreBasis, true, "1", "0", "1", "0", "2001"},
        ThreadCase{"Legendre, even M", kLegendreBasis, true, "1", "0", "1", "0", "2000"},
        ThreadCase{"Chebyshev T", kChebyshevBasis, true, "1", "0", "1", "0", "2000"},
        ThreadCase{"Chebyshev U", kChebyshevBasis, false, "1", "0", "1", "0", "2001"},
        ThreadCase{"Bessel, zeros of J", kBesselBasis, true, "1", "0", "", "", "500"},
        ThreadCase{"Bessel, zeros of J'", kBesselBasis, true, "0", "1", "", "", "501"}));

// M = 1 gives two grid points, so at least six of the eight workers have no point of their own.
TEST(ThreadCount, FewerPointsThanWorkersStillFillEveryPoint) {
  TEntryTexts t;
  t.GraphEdit = "1";
  const TRunResults r = RunOn(t, 8);
  ASSERT_EQ(r.Grid.size(), 2u);
  EXPECT_EQ(r.Grid[1], 1.0);
  EXPECT_EQ(Bits(r.Sums), Bits(RunOn(t, 1).Sums));
}

// The failure of the lowest failing index wins, whichever worker meets which block first, so a
// run reports the same fault on any machine.
TEST(ParallelFor, RethrowsTheFailureOfTheLowestBlock) {
  auto f = [](double x) -> Extended { return x; };
  std::vector<TRealFunction> functions(8, TRealFunction(f));
  const detail::TRunContext context(functions, nullptr);
  for (int attempt = 0; attempt < 20; ++attempt) {
    try {
      context.ParallelFor(TRunStage::Sums, 10000, [](std::size_t begin, std::size_t end, unsigned) {
        for (std::size_t i = begin; i < end; ++i) {
          if (i == 9000) throw std::runtime_error("high");
          // Index 9000 throws at once and 4321 only after 2 ms, so the higher failure usually
          // happens first in time and must still lose. If one block held both, its own loop would
          // reach 4321 first, so "low" is expected however the range is split. Scheduling varies,
          // hence the twenty attempts.
          if (i == 4321) {
            std::this_thread::sleep_for(2ms);  // let the higher block fail first
            throw std::runtime_error("low");
          }
        }
      });
      FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "low");
    }
  }
}

TEST(ParallelFor, CoversEveryIndexOnceWithItsWorker) {
  auto f = [](double x) -> Extended { return x; };
  std::vector<TRealFunction> functions(5, TRealFunction(f));
  const detail::TRunContext context(functions, nullptr);
  // The counters are atomic because blocks run concurrently: an index handed out twice then shows
  // reliably as 2, and a skipped one stays 0. Five functions make five workers, numbered 0 to 4.
  std::vector<std::atomic<int>> hits(12345);
  std::atomic<bool> workerInRange{true};
  context.ParallelFor(TRunStage::Sums, hits.size(),
                      [&](std::size_t begin, std::size_t end, unsigned worker) {
                        if (worker >= 5) workerInRange = false;
                        for (std::size_t i = begin; i < end; ++i) ++hits[i];
                      });
  EXPECT_TRUE(workerInRange);
  for (std::size_t i = 0; i < hits.size(); ++i) ASSERT_EQ(hits[i].load(), 1) << i;
}

TEST(ParallelFor, ReportsTheWholeStageDone) {
  TRunControl control;
  auto f = [](double x) -> Extended { return x; };
  const detail::TRunContext context(std::vector<TRealFunction>(3, TRealFunction(f)), &control);
  // The body does nothing and no other stage is run, so 0.95 comes from ParallelFor's own
  // accounting and marks where the stage ends within a whole run.
  context.ParallelFor(TRunStage::Sums, 1000, [](std::size_t, std::size_t, unsigned) {});
  EXPECT_DOUBLE_EQ(control.Progress(), 0.95) << "the sums end where f on the grid begins";
}

// The Legendre page with f, N terms and M grid intervals.
TEntryTexts LegendreRun(const char* f, const char* n, const char* m) {
  TEntryTexts t;
  t.FuncEdit = f;
  t.Basis = kLegendreBasis;
  t.CountEdit = n;
  t.GraphEdit = m;
  return t;
}

// A formula that costs about a millisecond a value, so the run lasts far longer than the test
// waits.
TEntryTexts SlowRun() {
  // M = 100000 means 100001 grid values of f, about 100 s of work or 25 s on four workers, well
  // past the 5 s allowed for a stop.
  return LegendreRun("LegendreP(100000,x)", "10", "100000");
}

TEST(RunControl, StopEndsARunningRunWithRunStopped) {
  TRunControl control;
  TExperiment page;
  // The lambda refers to control and page, so run must be declared after them: the future from
  // std::async blocks in its destructor until the run ends, which keeps both alive even when an
  // ASSERT returns early.
  auto run = std::async(std::launch::async, [&] { return page.Calculate(SlowRun(), &control, 4); });
  std::this_thread::sleep_for(50ms);
  ASSERT_EQ(run.wait_for(0ms), std::future_status::timeout) << "the run ended by itself";
  control.RequestStop();
  ASSERT_EQ(run.wait_for(5s), std::future_status::ready) << "the stop was not honoured";
  try {
    run.get();
    FAIL() << "a stopped run returned results";
  } catch (const RunStopped& e) {
    EXPECT_STREQ(e.what(), "Расчёт остановлен");
  }
}

TEST(RunControl, PauseHoldsTheRunAndResumeFinishesIt) {
  const TEntryTexts t = LegendreRun("Exp(x)", "20", "20000");
  TRunControl control;
  // Paused before the run starts, so no work is done yet and the progress below can be compared
  // with exactly 0.
  control.SetPaused(true);
  TExperiment page;
  auto run = std::async(std::launch::async, [&] { return page.Calculate(t, &control, 4); });
  std::this_thread::sleep_for(100ms);
  // Both checks before the resume are nonfatal: returning while the pause holds would leave the
  // future's destructor waiting for a run that cannot finish.
  EXPECT_EQ(run.wait_for(0ms), std::future_status::timeout) << "a paused run went on";
  EXPECT_EQ(control.Progress(), 0.0);
  control.SetPaused(false);
  ASSERT_EQ(run.wait_for(10s), std::future_status::ready);
  const TRunOutcome outcome = run.get();
  ASSERT_TRUE(outcome.Results.has_value());
  EXPECT_EQ(Bits(outcome.Results->Sums), Bits(RunOn(t, 1).Sums));
  EXPECT_EQ(control.Progress(), 1.0);
}

TEST(RunControl, StopEndsAPause) {
  TRunControl control;
  control.SetPaused(true);
  TExperiment page;
  auto run = std::async(std::launch::async, [&] { return page.Calculate(SlowRun(), &control, 2); });
  std::this_thread::sleep_for(20ms);
  // The pause is never lifted, so the held workers have to notice the stop while they wait.
  control.RequestStop();
  ASSERT_EQ(run.wait_for(5s), std::future_status::ready);
  EXPECT_THROW(run.get(), RunStopped);
}

// A fault on a worker thread reaches the caller with its kind, as on one thread.
TEST(RunControl, FaultOnAWorkerKeepsItsKind) {
  const TEntryTexts t = LegendreRun("1/(x-0.5)", "4", "4000");
  // One worker sets the expected kind and eight must match it; a new page for each count keeps the
  // first failed run out of the second.
  for (const unsigned threads : {1u, 8u}) {
    TExperiment page;
    EXPECT_FAULT(MathFault::DivisionByZero, page.Calculate(t, nullptr, threads)) << threads;
  }
}

}  // namespace
}  // namespace orvelta
