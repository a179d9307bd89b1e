// The complete eigenvalue search: every returned value is an eigenvalue (both boundary conditions
// hold), none is skipped (the k-th eigenfunction has exactly k interior zeros, Sturm's
// oscillation theorem), and the values agree with a 50-digit reference and a brute-force scan.
#include <gtest/gtest.h>

#include <boost/math/tools/toms748_solve.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/Extended.h"
#include "numeric/EigenMX.h"
#include "numeric/EigenTableRows.h"

namespace orvelta {
namespace {

constexpr Extended kPi = 3.14159265358979323846264338327950288L;
constexpr Extended kEps = std::numeric_limits<Extended>::epsilon();

struct Problem {
  const char* why;
  double a1, b1, a2, b2, L;
};

std::ostream& operator<<(std::ostream& os, const Problem& p) {
  return os << p.why << " (" << p.a1 << ", " << p.b1 << ", " << p.a2 << ", " << p.b2
            << ", L = " << p.L << ")";
}

// The eigenfunction of one eigenvalue in the form that meets the left condition, its derivative,
// and the sums of the absolute values of their terms (the scale of their rounding errors).
struct Point {
  Extended y, dy, yScale, dyScale;
};

Point Eigenfunction(const Problem& p, const Eigenvalue& e, Extended x) {
  const Extended a1 = p.a1, b1 = p.b1, L = p.L, k = e.mu / L;
  switch (e.sign) {
    case EigenSign::Positive: {
      const Extended arg = e.mu * x / L + std::atan2(e.mu * b1, a1 * L);
      return {std::sin(arg), k * std::cos(arg), 1, k};
    }
    case EigenSign::Zero:
      return {b1 + a1 * x, a1, std::fabs(b1) + std::fabs(a1) * x, std::fabs(a1)};
    case EigenSign::Negative: {
      const Extended c = std::cosh(k * x), s = std::sinh(k * x);
      return {b1 * c + a1 * s / k, b1 * k * s + a1 * c, std::fabs(b1) * c + std::fabs(a1) * s / k,
              std::fabs(b1) * k * s + std::fabs(a1) * c};
    }
  }
  return {};
}

// |a·y + b·y'| relative to the rounding scale of its terms.
Extended Residual(Extended a, Extended b, const Point& pt) {
  const Extended value = std::fabs(a * pt.y + b * pt.dy);
  const Extended scale = std::fabs(a) * pt.yScale + std::fabs(b) * pt.dyScale;
  if (scale == 0) return value == 0 ? 0 : std::numeric_limits<Extended>::infinity();
  return value / scale;
}

// Interior zeros of the eigenfunction on (0, L); a zero within 1e-9 of an end is at that end.
int InteriorZeros(const Problem& p, const Eigenvalue& e) {
  const Extended a1 = p.a1, b1 = p.b1, L = p.L;
  switch (e.sign) {
    case EigenSign::Positive: {
      // sin(μx/L + φ) vanishes where μx/L + φ = jπ: the integers strictly between φ/π and
      // (μ + φ)/π.
      const Extended phi = std::atan2(e.mu * b1, a1 * L);
      const Extended lo = phi / kPi, hi = (e.mu + phi) / kPi;
      const Extended first = std::floor(lo + 1e-9L) + 1, last = std::ceil(hi - 1e-9L) - 1;
      return static_cast<int>(last - first + 1);
    }
    case EigenSign::Zero: {
      if (a1 == 0) return 0;
      const Extended x = -b1 / a1;
      return x > 1e-9L * L && x < (1 - 1e-9L) * L ? 1 : 0;
    }
    case EigenSign::Negative: {
      // b1·cosh κx + a1·sinh(κx)/κ = 0 where tanh κx = −b1·κ/a1.
      if (a1 == 0) return 0;
      const Extended t = -b1 * (e.mu / L) / a1;
      const Extended top = std::tanh(e.mu);
      return t > 1e-9L * top && t < (1 - 1e-9L) * top ? 1 : 0;
    }
  }
  return -1;
}

Extended Lambda(const Problem& p, const Eigenvalue& e) {
  const Extended k = e.mu / p.L;
  return e.sign == EigenSign::Negative ? -k * k : k * k;
}

const Problem kProblems[] = {
    {"Robin at both ends", 1, 1, 1, 1, 1},
    {"pole of Q above pi/2: the root below it is the one an index rule misses", 1, 1, 1, 1, 2},
    {"pole of Q far above: hundreds of roots below it", 1, 1, 1, 1, 1e3},
    {"pole of Q below pi/2", 1, 1, 0.5, 2, 0.7},
    {"unequal Robin ends", 2, 1, 1, 3, 1},
    {"Dirichlet left, Robin right", 1, 0, 1, 1, 1},
    {"Neumann left, Robin right", 0, 1, 0.5, 1, 1},
    {"Robin left, Neumann right", 1, 1, 0, 1, 1},
    {"stiff Robin ends", 5, 0.1, 3, 0.2, 1},
    {"large L", 1, 1, 1, 1, 1e6},
    {"tiny L: first root near sqrt(2L)", 1, 1, 1, 1, 1e-6},
    {"extremely tiny L", 1, 1, 1, 1, 1e-300},
    {"coefficients across twenty decades", 1e10, 1e-10, 1, 1, 1},
    {"right condition multiplied by -1", 1, 1, -1, -1, 1},
    {"C = 0: the characteristic function G is undefined", 1, 1, 1, -1, 1},
    {"one negative eigenvalue, mu = L", 1, -1, 1, 1, 3},
    {"zero eigenvalue, eigenfunction 1 - x", -1, 1, 1, 0, 1},
    {"decaying mode killed by a short interval", -1, 1, 1, 0, 0.5},
    {"decaying mode survives a longer interval", -1, 1, 1, 0, 2},
    {"Neumann left, decaying mode at the right", 0, 1, -1, 1, 1},
    {"two negative eigenvalues", -1, 1, -2, 1, 3},
    {"two negative eigenvalues split by 2e-4", -1, 1, -1, 1, 10},
    {"two negative eigenvalues equal to rounding", -1, 1, -1, 1, 100},
    {"negative and zero eigenvalue", -1, 1, -1, 1, 2},
    {"both ends attracting, one bound state", -1, 1, -1, 1, 1},
    {"Dirichlet at both ends", 1, 0, 1, 0, 1},
    {"Neumann at both ends", 0, 1, 0, 1, 1},
};

class LowestEigenvaluesProperties : public ::testing::TestWithParam<Problem> {};

// Both conditions hold and the k-th eigenfunction has k interior zeros, for N = 10 000.
TEST_P(LowestEigenvaluesProperties, FirstEigenvaluesInOrderAndComplete) {
  const Problem& p = GetParam();
  constexpr int kN = 10000;
  const std::vector<Eigenvalue> roots = LowestEigenvalues(kN, p.a1, p.b1, p.a2, p.b2, p.L);
  ASSERT_EQ(roots.size(), static_cast<std::size_t>(kN));
  int failures = 0;
  for (int k = 0; k < kN && failures < 5; ++k) {
    const Eigenvalue& e = roots[k];
    const Extended tolerance = 64 * kEps * (1 + e.mu);
    const Extended left = Residual(p.a1, -static_cast<Extended>(p.b1), Eigenfunction(p, e, 0));
    const Extended right = Residual(p.a2, p.b2, Eigenfunction(p, e, p.L));
    // Of a pair equal to rounding the computed eigenfunction is some mix of the two, so its
    // zero count says nothing; the residuals still hold.
    const bool twin = k > 0 && roots[k - 1].sign == e.sign &&
                      std::fabs(roots[k - 1].mu - e.mu) <= 64 * kEps * e.mu;
    const int zeros = twin ? k : InteriorZeros(p, e);
    const bool ordered = k == 0 || Lambda(p, roots[k - 1]) <= Lambda(p, e);
    const bool rootSign = e.sign == EigenSign::Zero ? e.mu == 0 : e.mu > 0;
    if (left > tolerance || right > tolerance || zeros != k || !ordered || !rootSign) {
      ++failures;
      ADD_FAILURE() << "k = " << k << ": mu = " << static_cast<double>(e.mu)
                    << " sign = " << static_cast<int>(e.sign) << ", residuals " << left << ", "
                    << right << ", zeros " << zeros << (ordered ? "" : ", out of order");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Problems, LowestEigenvaluesProperties, ::testing::ValuesIn(kProblems));

// The roots of the table the run's documentation gives (three significant digits), and the
// smallest root that the index rule of the Newton routine skips.
using testing_support::DocumentedEigenRow;

std::vector<DocumentedEigenRow> DocumentedRowsAndTheMissedRoot() {
  std::vector<DocumentedEigenRow> rows(std::begin(testing_support::kDocumentedEigenRows),
                                       std::end(testing_support::kDocumentedEigenRows));
  rows.push_back({"missed root", 1, 1, 1, 1, 2, {1.72, 4.06, 6.85, 9.83}});
  return rows;
}

class LowestEigenvaluesTable : public ::testing::TestWithParam<DocumentedEigenRow> {};

TEST_P(LowestEigenvaluesTable, FirstFourRoots) {
  const DocumentedEigenRow& row = GetParam();
  const std::vector<Eigenvalue> roots = LowestEigenvalues(4, row.a1, row.b1, row.a2, row.b2, row.L);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(roots[k].sign, EigenSign::Positive);
    EXPECT_NEAR(static_cast<double>(roots[k].mu), row.roots[k], 0.006 * row.roots[k])
        << "k = " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Documented, LowestEigenvaluesTable,
                         ::testing::ValuesIn(DocumentedRowsAndTheMissedRoot()));

// Closed forms and the kinds of the non-positive eigenvalues.
struct ExactRow {
  Problem p;
  std::vector<Eigenvalue> expected;
};

std::ostream& operator<<(std::ostream& os, const ExactRow& row) {
  return os << row.p;
}

class LowestEigenvaluesExact : public ::testing::TestWithParam<ExactRow> {};

TEST_P(LowestEigenvaluesExact, KindsAndValues) {
  const ExactRow& row = GetParam();
  const int n = static_cast<int>(row.expected.size());
  const std::vector<Eigenvalue> roots =
      LowestEigenvalues(n, row.p.a1, row.p.b1, row.p.a2, row.p.b2, row.p.L);
  ASSERT_EQ(roots.size(), row.expected.size());
  for (int k = 0; k < n; ++k) {
    EXPECT_EQ(roots[k].sign, row.expected[k].sign) << "k = " << k;
    EXPECT_NEAR(static_cast<double>(roots[k].mu), static_cast<double>(row.expected[k].mu),
                1e-15 * (1 + static_cast<double>(row.expected[k].mu)))
        << "k = " << k;
  }
}

constexpr EigenSign kNeg = EigenSign::Negative, kZero = EigenSign::Zero, kPos = EigenSign::Positive;

INSTANTIATE_TEST_SUITE_P(
    ClosedForms, LowestEigenvaluesExact,
    ::testing::Values(
        // h1 = −L, h2 = L: Θ(μ) = μ, and y = −e^{−x} at κ = 1.
        ExactRow{{"decay rate 1, mu = L", 1, -1, 1, 1, 3},
                 {{3, kNeg}, {kPi, kPos}, {2 * kPi, kPos}, {3 * kPi, kPos}}},
        ExactRow{{"decay rate 1, tiny L", 1, -1, 1, 1, 1e-3},
                 {{1e-3L, kNeg}, {kPi, kPos}, {2 * kPi, kPos}}},
        ExactRow{{"Dirichlet", 1, 0, 1, 0, 2}, {{kPi, kPos}, {2 * kPi, kPos}, {3 * kPi, kPos}}},
        ExactRow{{"Neumann", 0, 1, 0, 1, 2}, {{0, kZero}, {kPi, kPos}, {2 * kPi, kPos}}},
        ExactRow{{"Dirichlet-Neumann", 1, 0, 0, 1, 1}, {{kPi / 2, kPos}, {3 * kPi / 2, kPos}}},
        ExactRow{{"Neumann-Dirichlet", 0, 1, 1, 0, 1}, {{kPi / 2, kPos}, {3 * kPi / 2, kPos}}},
        // y = 1 − x at λ = 0; above it tan μ = μ.
        ExactRow{{"zero eigenvalue", -1, 1, 1, 0, 1},
                 {{0, kZero}, {4.4934094579090641753L, kPos}, {7.7252518369377071642L, kPos}}},
        // Two eigenvalues within e^{−100} of κ = 1: both to rounding.
        ExactRow{{"degenerate pair", -1, 1, -1, 1, 100}, {{100, kNeg}, {100, kNeg}}}));

// Both decay rates 1 and D(0) = L − 2: a negative eigenvalue (no closed form) below a zero one.
TEST(LowestEigenvalues, NegativeBesideZero) {
  const Problem p{"negative and zero", -1, 1, -1, 1, 2};
  const std::vector<Eigenvalue> roots = LowestEigenvalues(2, p.a1, p.b1, p.a2, p.b2, p.L);
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0].sign, EigenSign::Negative);
  EXPECT_EQ(roots[1].sign, EigenSign::Zero);
  EXPECT_GT(roots[0].mu, 2);  // above the decay rate 1 times L
  EXPECT_LT(Residual(p.a2, p.b2, Eigenfunction(p, roots[0], p.L)), 64 * kEps * 4);
}

TEST(LowestEigenvalues, SmallCountsTakeTheLowestEigenvalues) {
  EXPECT_TRUE(LowestEigenvalues(0, 1, 1, 1, 1, 1).empty());
  const std::vector<Eigenvalue> one = LowestEigenvalues(1, -1, 1, -1, 1, 10);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].sign, EigenSign::Negative);
  EXPECT_GT(one[0].mu, 10) << "the more negative of the pair comes first";
}

// Against a 50-digit solution of the characteristic equation near each returned root.
using Big = boost::multiprecision::cpp_bin_float_50;

Big Characteristic(const Problem& p, EigenSign sign, const Big& mu) {
  const Big a1 = p.a1, b1 = p.b1, a2 = p.a2, b2 = p.b2, L = p.L;
  const Big C = a1 * b2 + a2 * b1;
  if (sign == EigenSign::Positive)
    return (a1 * a2 * L * L - b1 * b2 * mu * mu) * sin(mu) + mu * L * C * cos(mu);
  return (a1 * a2 * L * L + b1 * b2 * mu * mu) * sinh(mu) + mu * L * C * cosh(mu);
}

class LowestEigenvaluesReference : public ::testing::TestWithParam<Problem> {};

TEST_P(LowestEigenvaluesReference, AgreesWithFiftyDigits) {
  const Problem& p = GetParam();
  const std::vector<Eigenvalue> roots = LowestEigenvalues(10000, p.a1, p.b1, p.a2, p.b2, p.L);
  Extended worst = 0;
  for (int k : {0, 1, 2, 3, 10, 100, 1000, 9999}) {
    const Eigenvalue& e = roots[k];
    if (e.sign == EigenSign::Zero) continue;
    const Big mu = static_cast<Big>(e.mu);
    const Big width = mu * 1e-9;
    std::uintmax_t iterations = 200;
    const auto bracket = boost::math::tools::toms748_solve(
        [&](const Big& m) { return Characteristic(p, e.sign, m); }, mu - width, mu + width,
        boost::math::tools::eps_tolerance<Big>(150), iterations);
    const Big reference = (bracket.first + bracket.second) / 2;
    const Extended error = static_cast<Extended>(abs(reference - mu) / reference);
    worst = std::fmax(worst, error);
    EXPECT_LE(error, 2 * kEps) << "k = " << k << ", mu = " << static_cast<double>(e.mu);
  }
  RecordProperty("worst_error_in_eps", std::to_string(static_cast<double>(worst / kEps)));
}

INSTANTIATE_TEST_SUITE_P(
    Problems, LowestEigenvaluesReference,
    ::testing::Values(Problem{"Robin", 1, 1, 1, 1, 1}, Problem{"missed root", 1, 1, 1, 1, 2},
                      Problem{"pole far above", 1, 1, 1, 1, 1e3},
                      Problem{"tiny L", 1, 1, 1, 1, 1e-6}, Problem{"stiff", 5, 0.1, 3, 0.2, 1},
                      Problem{"two negative", -1, 1, -2, 1, 3},
                      Problem{"split pair", -1, 1, -1, 1, 10},
                      Problem{"Neumann left, decaying right", 0, 1, -1, 1, 1}));

// Brute force: sign changes of the pole-free characteristic function on a fine grid, in long
// double, must be exactly the returned positive roots below the end of the grid.
TEST(LowestEigenvalues, MatchBruteForceScan) {
  const Problem problems[] = {{"Robin, pole at 2", 1, 1, 1, 1, 2},
                              {"pole at 10", 10, 1, 1, 0.1, 1},
                              {"mixed signs", -1, 1, -2, 1, 3},
                              {"C = 0", 1, 1, 1, -1, 1}};
  constexpr Extended kTop = 60, kStep = 1e-4L;
  for (const Problem& p : problems) {
    auto F = [&](Extended mu) {
      return (Extended{p.a1} * p.a2 * p.L * p.L - Extended{p.b1} * p.b2 * mu * mu) * std::sin(mu) +
             mu * p.L * (Extended{p.a1} * p.b2 + Extended{p.a2} * p.b1) * std::cos(mu);
    };
    std::vector<Extended> scanned;
    Extended previous = F(kStep / 2);
    for (Extended mu = kStep; mu < kTop; mu += kStep) {
      const Extended value = F(mu);
      if ((value < 0) != (previous < 0)) scanned.push_back(mu);
      previous = value;
    }
    std::vector<Extended> positive;
    for (const Eigenvalue& e : LowestEigenvalues(40, p.a1, p.b1, p.a2, p.b2, p.L))
      if (e.sign == EigenSign::Positive && e.mu < kTop) positive.push_back(e.mu);
    ASSERT_EQ(scanned.size(), positive.size()) << p;
    for (std::size_t k = 0; k < scanned.size(); ++k)
      EXPECT_NEAR(static_cast<double>(positive[k]), static_cast<double>(scanned[k]), 2 * kStep)
          << p << ", k = " << k;
  }
}

// The same scan for coefficient sets of any signs across twelve decades (fixed seed): below μ = 1
// a geometric grid, where at most two positive roots can lie; above it the roots are at least
// π/2 apart, so a step of 0.002 separates them.
TEST(LowestEigenvalues, RandomCoefficientSetsMatchBruteForceScan) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> unit(-1, 1), decade(-6, 6), lengthDecade(-3, 3);
  auto coefficient = [&] {
    const int kind = static_cast<int>(random() % 8);
    if (kind == 0) return 0.0;
    const double sign = unit(random);
    return kind == 1 ? std::copysign(1.0, sign) : sign * std::pow(10.0, decade(random));
  };
  int checked = 0;
  while (checked < 100) {
    const Problem p{"random",      coefficient(), coefficient(),
                    coefficient(), coefficient(), std::pow(10.0, lengthDecade(random))};
    if ((p.a1 == 0 && p.b1 == 0) || (p.a2 == 0 && p.b2 == 0)) continue;
    ++checked;
    std::vector<Extended> positive;
    for (const Eigenvalue& e : LowestEigenvalues(12, p.a1, p.b1, p.a2, p.b2, p.L))
      if (e.sign == EigenSign::Positive) positive.push_back(e.mu);
    const Extended top = positive.back() - 0.5L;
    while (!positive.empty() && positive.back() >= top) positive.pop_back();
    auto F = [&](Extended mu) {
      return (Extended{p.a1} * p.a2 * p.L * p.L - Extended{p.b1} * p.b2 * mu * mu) * std::sin(mu) +
             mu * p.L * (Extended{p.a1} * p.b2 + Extended{p.a2} * p.b1) * std::cos(mu);
    };
    std::vector<Extended> scanned;
    Extended previous = F(1e-40L);
    auto visit = [&](Extended mu) {
      const Extended value = F(mu);
      if (value != 0 && (value < 0) != (previous < 0)) scanned.push_back(mu);
      if (value != 0) previous = value;
    };
    for (Extended mu = 1e-40L; mu < 1 && mu < top; mu *= 1.002L) visit(mu);
    for (Extended mu = 1; mu < top; mu += 0.002L) visit(mu);
    ASSERT_EQ(scanned.size(), positive.size()) << p;
    for (std::size_t k = 0; k < scanned.size(); ++k)
      EXPECT_NEAR(static_cast<double>(positive[k]), static_cast<double>(scanned[k]),
                  0.003 * std::fmax(1.0, static_cast<double>(positive[k])))
          << p << ", k = " << k;
  }
}

struct BadInput {
  const char* why;
  int N;
  double a1, b1, a2, b2, L;
};

std::ostream& operator<<(std::ostream& os, const BadInput& in) {
  return os << in.why;
}

class LowestEigenvaluesRejects : public ::testing::TestWithParam<BadInput> {};

TEST_P(LowestEigenvaluesRejects, InvalidArgument) {
  const BadInput& in = GetParam();
  EXPECT_THROW(LowestEigenvalues(in.N, in.a1, in.b1, in.a2, in.b2, in.L), std::invalid_argument)
      << in.why;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Domain, LowestEigenvaluesRejects,
                         ::testing::Values(BadInput{"negative count", -1, 1, 1, 1, 1, 1},
                                           BadInput{"L = 0", 5, 1, 1, 1, 1, 0},
                                           BadInput{"L < 0", 5, 1, 1, 1, 1, -1},
                                           BadInput{"L NaN", 5, 1, 1, 1, 1, kNaN},
                                           BadInput{"L infinite", 5, 1, 1, 1, 1, kInf},
                                           BadInput{"left end both zero", 5, 0, 0, 1, 1, 1},
                                           BadInput{"right end both zero", 5, 1, 1, 0, 0, 1},
                                           BadInput{"NaN coefficient", 5, 1, kNaN, 1, 1, 1},
                                           BadInput{"infinite coefficient", 5, 1, 1, kInf, 1, 1}));

}  // namespace
}  // namespace orvelta
