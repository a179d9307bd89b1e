// The same properties for every basis family and its conditions: what a run keeps of its basis
// must be a true orthogonal system with the norms it claims, later sums from it must be what a
// run gives, and the forecast must know what the run costs. A new family adds its rows here
// before anything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "experiment/Experiment.h"
#include "experiment/RunEstimate.h"
#include "experiment/basis/Basis.h"
#include "special/OrthplMX.h"
#include "support/CaseNames.h"

namespace orvelta {
namespace {

struct BasisCase {
  const char* why;
  TEntryTexts texts;  // the basis and its conditions; CountEdit and GraphEdit set by each test
};

using testing_support::PrintTo;

TEntryTexts Trig(const char* a1, const char* b1, const char* a2, const char* b2) {
  TEntryTexts t;
  t.FuncEdit = "x*(1-x)+Hev(x-0.3)";
  t.Basis = kTrigonometricBasis;
  t.EditA1 = a1;
  t.EditB1 = b1;
  t.EditA2 = a2;
  t.EditB2 = b2;
  t.LenEdit = "1.5";
  return t;
}

TEntryTexts Polynomial(std::int32_t basis, bool firstKind) {
  TEntryTexts t;
  t.FuncEdit = "x*x*x-x+Hev(x-0.2)";
  t.Basis = basis;
  t.FirstKind = firstKind;
  return t;
}

TEntryTexts Bessel(const char* a, const char* b, const char* order) {
  TEntryTexts t;
  t.FuncEdit = "x*(2-x)";
  t.Basis = kBesselBasis;
  t.Edit4 = a;
  t.Edit5 = b;
  t.LabeledEdit3 = "2";
  t.LabeledEdit4 = order;
  return t;
}

const BasisCase kCases[] = {
    {"Dirichlet sines (c_0 and φ_0 vanish)", Trig("1", "0", "1", "0")},
    {"quarter-wave sines", Trig("1", "0", "0", "1")},
    {"Neumann cosines with the mean term", Trig("0", "1", "0", "1")},
    {"quarter-wave cosines", Trig("0", "1", "1", "0")},
    {"Robin, positive eigenvalues only", Trig("1", "1", "1", "1")},
    {"Robin with the zero eigenvalue (linear mode)", Trig("1", "1", "-1", "2.5")},
    {"Robin with a negative eigenvalue (exponential mode)", Trig("-2", "1", "1", "1")},
    {"Robin with a1 = 0 (cosine phase)", Trig("0", "1", "2", "1")},
    {"Legendre", Polynomial(kLegendreBasis, true)},
    {"Chebyshev T, weight 1/sqrt(1 - x^2)", Polynomial(kChebyshevBasis, true)},
    {"Chebyshev U, weight sqrt(1 - x^2)", Polynomial(kChebyshevBasis, false)},
    {"Bessel, zeros of J", Bessel("1", "0", "0.7")},
    {"Bessel, zeros of J'", Bessel("0", "1", "1.5")},
    {"Bessel, integer order, zeros of J", Bessel("1", "0", "2")},
    {"Bessel, mixed condition", Bessel("1", "1", "0.7")},
    {"Bessel with the x^nu term first", Bessel("-0.35", "1", "0.7")},
    {"Bessel, nu = 0 with y'(L) = 0: the constant term", Bessel("0", "1", "0")},
};

TRunResults RunWith(TEntryTexts texts, int n, int m, unsigned threads = 0) {
  texts.CountEdit = std::to_string(n);
  texts.GraphEdit = std::to_string(m);
  TExperiment page;
  TRunOutcome outcome = page.Calculate(texts, nullptr, threads);
  EXPECT_TRUE(outcome.Check.Ok) << outcome.Check.Message;
  return outcome.Results ? *outcome.Results : TRunResults{};
}

std::vector<std::uint64_t> Bits(const std::vector<double>& values) {
  std::vector<std::uint64_t> bits(values.size());
  std::memcpy(bits.data(), values.data(), values.size() * sizeof(double));
  return bits;
}

class BasisGeneric : public ::testing::TestWithParam<BasisCase> {};

// ∫ w·φ_j·φ_k over the interval by composite Gauss–Legendre quadrature, in θ (x = cos θ) on
// [−1, 1] so that the Chebyshev weights become smooth. 40 panels of 48 nodes integrate the
// first eight terms (at most 8 oscillations, x^2.4 at 0 for ν = 0.7) far below the tolerance.
TEST_P(BasisGeneric, TermsAreOrthogonalWithTheirNorms) {
  constexpr int kTerms = 8;
  const TRunResults r = RunWith(GetParam().texts, kTerms, 20);
  ASSERT_TRUE(r.Terms);
  const TSeriesTerms& terms = *r.Terms;
  ASSERT_EQ(terms.Count(), static_cast<std::size_t>(kTerms));
  const TInterval interval = terms.Interval();
  const bool angle = interval.A == -1.0 && interval.B == 1.0;
  const Extended a = angle ? 0 : interval.A, b = angle ? kPi : interval.B;

  constexpr int kPanels = 40, kNodes = 48;
  TArray nodes(kNodes), weights(kNodes);
  GaussLegendreRule(nodes, weights);
  std::vector<Extended> gram(kTerms * kTerms, 0), phi(kTerms);
  const Extended width = (b - a) / kPanels;
  for (int p = 0; p < kPanels; ++p) {
    for (int i = 0; i < kNodes; ++i) {
      const Extended t = a + width * (p + (nodes[i] + 1) / 2);
      Extended x = t, dx = width / 2 * weights[i];
      if (angle) {
        x = std::cos(t);
        dx *= std::sin(t);
      }
      terms.Values(static_cast<double>(x), phi);
      const Extended w = terms.Weight(static_cast<double>(x)) * dx;
      for (int j = 0; j < kTerms; ++j)
        for (int k = 0; k < kTerms; ++k) gram[j * kTerms + k] += w * phi[j] * phi[k];
    }
  }
  for (int j = 0; j < kTerms; ++j) {
    for (int k = 0; k < kTerms; ++k) {
      const Extended nj = terms.SquaredNorm(j), nk = terms.SquaredNorm(k);
      const Extended expected = j == k ? nk : 0;
      // Relative to the two norms; the vanishing φ_0 of the Dirichlet case has norm 0 and
      // integrals exactly 0.
      const Extended scale = std::sqrt(nj * nk);
      EXPECT_LE(std::fabs(gram[j * kTerms + k] - expected), 1e-11L * scale)
          << "j = " << j << ", k = " << k << ", integral "
          << static_cast<double>(gram[j * kTerms + k]) << ", norm "
          << static_cast<double>(expected);
    }
  }
}

// The slider's S_n from the stored terms of an N-term run (SumSeriesOnGrid, as PartialSums
// takes it), with the coefficients of a run with N = n, is that run's sums to the bit: the first n
// terms of a longer run are the terms of the shorter one (roots, zeros and phases do not depend on
// N), the grid is the same, and the sums add in the same order with the same arithmetic. An odd M
// leaves the polynomial pairs one point over; six workers split the grid unlike the run.
TEST_P(BasisGeneric, SumFromStoredTermsEqualsARunWithThatManyTerms) {
  for (const int m : {40, 41}) {
    const TRunResults full = RunWith(GetParam().texts, 14, m);
    ASSERT_TRUE(full.Terms);
    for (const int n : {1, 2, 5, 9}) {
      const TRunResults shorter = RunWith(GetParam().texts, n, m, 1);
      ASSERT_EQ(Bits(full.Grid), Bits(shorter.Grid));
      std::vector<double> sums(full.Grid.size());
      SumSeriesOnGrid(*full.Terms, shorter.Coefficients, full.Grid, sums, TWorkerPool(6));
      EXPECT_EQ(Bits(sums), Bits(shorter.Sums)) << "n = " << n << ", M = " << m;
    }
  }
}

// Values, Value and SumAt agree on the same terms, and the display grid runs over any range,
// including points outside the run's grid.
TEST_P(BasisGeneric, DisplayGridSumsTheSameTermsAsSingleValues) {
  const TRunResults r = RunWith(GetParam().texts, 6, 10);
  ASSERT_TRUE(r.Terms);
  const TInterval interval = r.Terms->Interval();
  std::vector<double> x(23), sums(23);
  const double lo = interval.A + 0.01, hi = interval.B - 0.02;
  SumOnGrid(*r.Terms, r.Coefficients, lo, hi, x, sums, TWorkerPool(3));
  EXPECT_EQ(x.front(), lo);
  EXPECT_EQ(x.back(), hi);
  for (std::size_t j = 0; j < x.size(); ++j) {
    double s = 0.0;
    for (std::size_t k = 0; k < r.Coefficients.size(); ++k)
      s = static_cast<double>(s + r.Coefficients[k] * r.Terms->Value(k, x[j]));
    // The closed trigonometric cases rotate along k in the sum, within 1e-17 a term.
    EXPECT_NEAR(sums[j], s, 1e-15) << "x = " << x[j];
  }
}

// Every positive root of a family with a characteristic function is a simple zero of it: F
// changes sign across a relative step of 1e-9 and is far smaller at the root than beside it.
// The closed cases' roots ω_k·L count too.
TEST_P(BasisGeneric, RootsAreZerosOfTheCharacteristicFunction) {
  const TRunResults r = RunWith(GetParam().texts, 8, 10);
  ASSERT_TRUE(r.Terms);
  const TSeriesTerms& terms = *r.Terms;
  if (!terms.HasCharacteristic()) {
    EXPECT_FALSE(terms.Root(0).has_value()) << "a family without F has no roots either";
    return;
  }
  for (std::size_t k = 0; k < terms.Count(); ++k) {
    if (terms.Mode(k) != TTermMode::Oscillating || *terms.Root(k) == 0) continue;
    const Extended mu = *terms.Root(k), step = mu * 1e-9L;
    const Extended below = terms.Characteristic(mu - step), above = terms.Characteristic(mu + step);
    EXPECT_LT(below * above, 0) << "k = " << k << ", root " << static_cast<double>(mu);
    EXPECT_LT(std::fabs(terms.Characteristic(mu)), 1e-3L * std::fabs(below - above)) << "k = " << k;
  }
}

// Wall and processor seconds of the calling thread for one call.
struct TTimed {
  double wall = 0, cpu = 0;
};

template <class Call>
TTimed Timed(Call&& call) {
  const auto cpuNow = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
  };
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = cpuNow();
  call();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
          cpuNow() - cpuStart};
}

// The forecast against the run it forecasts, on one worker (so both run on the calling
// thread). The run is timed in the thread's processor time, which the load of other programs
// does not stretch; the forecast times f and J_ν by the clock, so only a forecast that kept its
// core (wall within 1.3 times its processor time) counts, the least of three such. A machine
// too loaded for three of them in eight tries skips the check rather than judge by a stretched
// clock. Sizes make the forecast's own stages the bulk of the run.
TEST_P(BasisGeneric, CostEstimateWithinAFactorOfThreeOfTheRun) {
  TEntryTexts t = GetParam().texts;
  const bool bessel = t.Basis == kBesselBasis;
  t.CountEdit = bessel ? "60" : "300";
  t.GraphEdit = bessel ? "4000" : "20000";
  TExperiment page;
  ASSERT_TRUE(page.CheckParams(t).Ok);
  double estimate = 1e300, measured = 1e300;
  int calm = 0;
  for (int attempt = 0; attempt < 8 && calm < 3; ++attempt) {
    double forecast = 0;
    const TTimed timing = Timed([&] { forecast = EstimateRunSeconds(page, 1); });
    if (timing.wall <= 1.3 * timing.cpu) {
      estimate = std::min(estimate, forecast);
      ++calm;
    }
    TExperiment copy = page;
    measured = std::min(measured, Timed([&] { (void)copy.Run(nullptr, 1); }).cpu);
  }
  if (calm == 0) GTEST_SKIP() << "the machine is too loaded to time the forecast";
  RecordProperty("estimate", std::to_string(estimate));
  RecordProperty("measured", std::to_string(measured));
  EXPECT_LE(estimate, 3 * measured) << "estimate " << estimate << " s, run " << measured << " s";
  EXPECT_GE(estimate, measured / 3) << "estimate " << estimate << " s, run " << measured << " s";
}

INSTANTIATE_TEST_SUITE_P(Families, BasisGeneric, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace orvelta
