// Whole runs against coefficients computed from their definitions by mpmath at 30 digits
// (CoefficientReference.py, which shares nothing with the run: its own eigenvalue search, its
// own quadrature). The coefficients of an orthogonal expansion do not depend on N, but the run's
// node sets do (the Bessel pieces follow the fastest wave, z_N), so each case runs at several N
// and checks the indices below it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "experiment/Experiment.h"
#include "support/RunSupport.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

struct ReferenceCase {
  const char* name;
  TEntryTexts texts;
  std::vector<std::pair<int, long double>> coefficients;

  ReferenceCase With(std::vector<std::pair<int, long double>> values) const {
    ReferenceCase c = *this;
    c.coefficients = std::move(values);
    return c;
  }
};

void PrintTo(const ReferenceCase& c, std::ostream* os) {
  *os << c.name << " (f = " << c.texts.FuncEdit << ")";
}

ReferenceCase Bessel(const char* name, const char* f, const char* nu, const char* a, const char* b,
                     const char* len) {
  return {name, testing_support::BesselTexts(f, nu, a, b, len), {}};
}

ReferenceCase Trig(const char* name, const char* f, const char* a1, const char* b1, const char* a2,
                   const char* b2) {
  return {name, testing_support::TrigTexts(f, a1, b1, a2, b2), {}};
}

ReferenceCase Polynomial(const char* name, const char* f, char family) {
  return {name,
          testing_support::PolynomialTexts(f, family == 'P' ? kLegendreBasis : kChebyshevBasis,
                                           family != 'U'),
          {}};
}

const ReferenceCase kCases[] = {
#include "experiment/CoefficientReference.inc"
};

// The target: every coefficient true to 1e-12·max|f| (max|f| taken on the run's grid). The
// worst rows reach about 4e-13 (Bessel of order 3), the polynomial and trigonometric ones 1e-15.
constexpr long double kTolerance = 1e-12L;

class CoefficientReferenceTest : public ::testing::TestWithParam<std::tuple<ReferenceCase, int>> {};

TEST_P(CoefficientReferenceTest, EveryCoefficientMatchesItsDefinition) {
  const auto& [c, terms] = GetParam();
  TEntryTexts t = c.texts;
  t.CountEdit = std::to_string(terms);
  t.GraphEdit = "100";
  TExperiment page;
  const TRunOutcome outcome = page.Calculate(t);
  ASSERT_TRUE(outcome.Check.Ok) << outcome.Check.Message;
  const TArray& got = outcome.Results->Coefficients;
  long double scale = 0;
  for (const double f : outcome.Results->FValues) scale = std::fmax(scale, std::fabs(f));
  long double worst = 0;
  for (const auto& [k, want] : c.coefficients) {
    if (k >= terms) break;
    EXPECT_TRUE(testing_support::Close(got[k], want, kTolerance * scale)) << "c_" << k;
    worst = std::fmax(worst, std::fabs(got[k] - want) / scale);
  }
  std::printf("[ measured ] %-45s N = %4d  worst %.2Le of max|f|\n", c.name, terms, worst);
}

INSTANTIATE_TEST_SUITE_P(Bases, CoefficientReferenceTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(10, 200, 1000)));

}  // namespace
}  // namespace orvelta
