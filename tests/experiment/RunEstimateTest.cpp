// The forecast of a run's time: runs of minutes are forecast above the limit, runs of seconds
// at the input limits below it, and a formula that faults gets a forecast rather than an error.
// The margins are wide (the slow runs take minutes, the fast ones at most a few seconds), since
// the forecast measures this machine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "experiment/Experiment.h"
#include "experiment/RunEstimate.h"
#include "support/RunSupport.h"

namespace orvelta {
namespace {

struct EstimateCase {
  const char* why;
  std::int32_t basis;
  const char* function;
  const char* terms;
  const char* nodes;
  const char* b1 = "0.0";     // trigonometric b1
  const char* order = "0.7";  // Bessel order
  // The Robin coefficients and the length; null leaves the page's initial text.
  const char* a1 = nullptr;
  const char* a2 = nullptr;
  const char* b2 = nullptr;
  const char* length = nullptr;
  unsigned threads = 0;  // the run's workers, 0 for one per core
};

EstimateCase OnWorkers(EstimateCase c, unsigned threads) {
  c.threads = threads;
  return c;
}

double Estimate(const EstimateCase& c) {
  TEntryTexts texts =
      testing_support::EditedTexts(c.basis, {{&TEntryTexts::FuncEdit, c.function},
                                             {&TEntryTexts::CountEdit, c.terms},
                                             {&TEntryTexts::GraphEdit, c.nodes},
                                             {&TEntryTexts::EditB1, c.b1},
                                             {&TEntryTexts::LabeledEdit4, c.order}});
  if (c.a1) texts.EditA1 = c.a1;
  if (c.a2) texts.EditA2 = c.a2;
  if (c.b2) texts.EditB2 = c.b2;
  if (c.length) texts.LenEdit = c.length;
  TExperiment page;
  const TCheckOutcome check = page.CheckParams(texts);
  EXPECT_TRUE(check.Ok) << check.Message;
  return EstimateRunSeconds(page, c.threads);
}

class SlowRunTest : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(SlowRunTest, IsForecastAboveTheLimit) {
  EXPECT_GT(Estimate(GetParam()), kRunTimeLimitSeconds);
}

// P_100000 costs about half a millisecond per value, and in the angle θ of x = cos θ, where the
// polynomial bases sample it, it oscillates so fast that sampling makes some two million
// evaluations before it passes the budget: about 1000 s of one core. On four workers that is
// over 200 s; on all fifteen cores of the build machine it comes to about 70 s, too near the
// minute for a test of which side it lies on, so the rows take four workers.
constexpr const char* kDearFunction = "LegendreP(100000,x)";

INSTANTIATE_TEST_SUITE_P(
    Cases, SlowRunTest,
    ::testing::Values(OnWorkers(EstimateCase{"DearFunctionManyCoefficients", kChebyshevBasis,
                                             kDearFunction, "10000", "1000"},
                                4),
                      OnWorkers(EstimateCase{"DearFunctionOneTerm", kLegendreBasis, kDearFunction,
                                             "1", "1000000"},
                                4),
                      OnWorkers(EstimateCase{"DearFunctionLegendreRule", kLegendreBasis,
                                             kDearFunction, "10000", "1000"},
                                4),
                      // --threads 1: the run takes about 84 s on one worker, and a forecast
                      // that divided by every core once put it at 22 s.
                      OnWorkers(EstimateCase{"DearFunctionOnOneWorker", kTrigonometricBasis,
                                             "x*LegendreP(30000,x)", "1008", "47894"},
                                1)),
    [](const auto& info) { return std::string(info.param.why); });

class FastRunTest : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(FastRunTest, IsForecastBelowTheLimit) {
  const double seconds = Estimate(GetParam());
  EXPECT_TRUE(std::isfinite(seconds));
  EXPECT_GE(seconds, 0);
  EXPECT_LT(seconds, kRunTimeLimitSeconds);
}

// Each run takes at most about three seconds; a false refusal would bar a student from them.
INSTANTIATE_TEST_SUITE_P(
    Cases, FastRunTest,
    ::testing::Values(
        EstimateCase{"PageAsItOpens", kTrigonometricBasis, "Sin(pi*x)", "10", "100"},
        EstimateCase{"SinesAtTheWorkLimit", kTrigonometricBasis, "Sin(pi*x)", "10000", "1000"},
        EstimateCase{"GeneralCaseAtTheWorkLimit", kTrigonometricBasis, "x*(1-x)", "10000", "1000",
                     "1.0"},
        EstimateCase{"LegendreAtTheWorkLimit", kLegendreBasis, "Abs(x)", "10000", "10000"},
        EstimateCase{"ChebyshevAtTheWorkLimit", kChebyshevBasis, "Exp(x)", "10000", "10000"},
        EstimateCase{"BesselAtTheWorkLimit", kBesselBasis, "1-x*x", "1000", "1000"},
        EstimateCase{"BesselOfTheHighestOrder", kBesselBasis, "x", "50", "400", "0.0", "1000"},
        // A smooth f on a long interval: few samples serve all ten thousand coefficients, so
        // the run takes a fraction of a second though one adaptive integral per term did not.
        EstimateCase{"RobinCaseOfASmoothFunction", kTrigonometricBasis, "x^x", "10000", "1000",
                     "0.0", "0.7", "4137.28", "17.24", "3.07e-05", "23.45"},
        // Six kinks of a dear f (P_100000 at an amplitude far below the tolerance makes each
        // value cost half a millisecond): the sampling refines a few panels a round, about 2500
        // values, 1.1 s on one worker. The forecast is cut short after a second and must
        // extrapolate those rounds (about 2.7 s), not count the whole sample budget (800 s).
        OnWorkers(EstimateCase{"KinksOfADearFunctionOnOneWorker", kTrigonometricBasis,
                               "Abs(x-0.1)+Abs(x-0.25)+Abs(x-0.4)+Abs(x-0.55)+Abs(x-0.7)+"
                               "Abs(x-0.85)+LegendreP(100000,x)/1e30",
                               "5", "100"},
                  1),
        // Faults end the run early; the forecast measures them without failing itself.
        EstimateCase{"FaultsEverywhere", kTrigonometricBasis, "Ln(x-5)", "10000", "1000"},
        EstimateCase{"DegreeErrorEverywhere", kLegendreBasis, "LegendreP(1.5,x)", "100", "1000"}),
    [](const auto& info) { return std::string(info.param.why); });

TEST(RunTooLongMessage, NamesTheForecastInWholeSeconds) {
  EXPECT_EQ(RunTooLongMessage(75.2),
            "Расчёт займёт около 76 с, больше минуты: уменьшите кол-во членов ряда или кол-во "
            "узлов в сетке либо упростите функцию");
}

}  // namespace
}  // namespace orvelta
