/*
 * Checks the functions that fill a caller's array with the first n positive roots, in rising
 * order, of J_ν, of J'_ν and of z·J'_ν(z) + h·J_ν(z). The k-th root counts from 1 and sits at z[k
 * - 1], an offset nearly every comparison here depends on. Long runs are compared with Boost or
 * bracketed by Boost's zeros at sampled indices, while a separate pass checks the order of all
 * neighbours. Later tests tighten the tolerance from about 1e-12 to one spacing of doubles,
 * against stored high-precision roots. Bad orders, a NaN coefficient and counts of zero or less
 * have tests of their own.
 */
#include <gtest/gtest.h>

#include <boost/math/special_functions/bessel.hpp>
#include <boost/math/special_functions/bessel_prime.hpp>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/MathError.h"
#include "special/BesselMX.h"
#include "support/CaseNames.h"

namespace orvelta {
namespace {

// Also the count of the two longest mixed-root rows below, so raising it lengthens those runs as
// well as the Boost comparison.
constexpr int kMany = 10000;

// Index k (from 1) of the zeros compared with Boost: all of the first 60, then a stride that
// still reaches the last one.
std::vector<int> SampledIndices(int n) {
  // Needs n of at least 1, because back() on an empty vector is undefined.
  std::vector<int> k;
  // The step is chosen from the current i, so 59 goes to 60 and 60 jumps to 233. For n = 10000 the
  // last stride lands on 9921, since 10094 is past the end.
  for (int i = 1; i <= n; i += (i < 60 ? 1 : 173)) k.push_back(i);
  // The stride rarely hits n itself: n = 200 gives 1 to 60 and then 200 from this line, n = 10000
  // gets 10000 after 9921. The test keeps the last index because a shift anywhere earlier still
  // shows there.
  if (k.back() != n) k.push_back(n);
  return k;
}

// A skipped or repeated zero shifts every later index, so comparing the k-th zero with Boost's
// k-th zero up to k = 10 000 proves that none is missing or doubled.
class BesselJZerosTest : public ::testing::TestWithParam<double> {};

TEST_P(BesselJZerosTest, FirstTenThousandMatchBoost) {
  const double nu = GetParam();
  std::vector<double> z(kMany);
  BesselJZeros(nu, kMany, z.data());
  // Covers the indices that the sampling skips. The comparison is strict, so two equal neighbours
  // fail too, and ASSERT stops at the first bad pair instead of reporting thousands.
  for (int k = 1; k < kMany; ++k) ASSERT_GT(z[k], z[k - 1]) << "nu = " << nu << " k = " << k;
  double worst = 0.0;
  for (const int k : SampledIndices(kMany)) {
    const double ref = boost::math::cyl_bessel_j_zero(nu, k);
    // The absolute floor of 2e-12 governs up to a zero of about 2250, where four epsilons relative
    // reach the same size. Near the 10000th zero of J_0, about 31415, the allowance is some
    // 2.8e-11.
    const double err = std::fabs(z[k - 1] - ref);
    // 1e-12 at the start; later the double spacing of ~3e4 dominates.
    EXPECT_LE(err, std::max(2e-12, 4.0 * std::numeric_limits<double>::epsilon() * ref))
        << "nu = " << nu << " k = " << k;
    // Gathered for the printed line only; the pass or fail decision is the absolute bound above.
    // Dividing by ref is sound because the zeros are positive.
    worst = std::max(worst, err / ref);
  }
  std::printf("[ measured ] J zeros, nu = %g: worst relative error %.2e\n", nu, worst);
}

INSTANTIATE_TEST_SUITE_P(Orders, BesselJZerosTest,
                         ::testing::Values(0.0, 0.3, 0.5, 0.7, 1.0, 2.5, 3.0, 10.3, 20.0, 20.5,
                                           50.0, 200.0, 1000.0));

// One table row: derivative selects J'_ν instead of J_ν, and the length of zeros decides how many
// roots are requested.
struct KnownZeros {
  double nu;
  bool derivative;
  std::vector<double> zeros;
  const char* why;
};

using testing_support::PrintTo;

class BesselKnownZerosTest : public ::testing::TestWithParam<KnownZeros> {};

TEST_P(BesselKnownZerosTest, FirstZeros) {
  const KnownZeros& c = GetParam();
  // Sized from the row, so the J_0 row asks for three zeros and the J_1 row for one. The list must
  // therefore start at the first positive zero and leave no gaps.
  std::vector<double> z(c.zeros.size());
  (c.derivative ? BesselJDerivZeros : BesselJZeros)(c.nu, static_cast<int>(z.size()), z.data());
  for (size_t k = 0; k < z.size(); ++k) EXPECT_NEAR(z[k], c.zeros[k], 1e-12) << c.why << " " << k;
}

// Reference values: A&S tables 9.5 and 9.7 (the J'_0 zeros are those of J_1).
INSTANTIATE_TEST_SUITE_P(
    Tables, BesselKnownZerosTest,
    ::testing::Values(
        KnownZeros{0, false, {2.404825557695773, 5.520078110286311, 8.653727912911012}, "J_0"},
        KnownZeros{1, false, {3.831705970207512}, "J_1"},
        KnownZeros{2, true, {3.054236928227140, 6.706133194158460}, "J'_2"},
        KnownZeros{0, true, {3.831705970207512, 7.015586669815619}, "J'_0: positive zeros only"},
        KnownZeros{1, true, {1.841183781340659, 5.331442773525033}, "J'_1"},
        KnownZeros{0.5, true, {1.165561185207211, 4.604216777200721}, "J'_0.5: tan z = 2z"}));

// The roots are positive, so -7 cannot be mistaken for a computed value, and finding it unchanged
// shows that nothing was stored. Both a zero and a negative count are tried.
TEST(BesselZerosTest, NonPositiveCountWritesNothing) {
  double z[2] = {-7.0, -7.0};
  BesselJZeros(0.7, 0, z);
  BesselJDerivZeros(0.7, -3, z);
  BesselMixedZeros(0.7, 1.0, 0, z);
  EXPECT_EQ(z[0], -7.0);
  EXPECT_EQ(z[1], -7.0);
}

// A count of 1 keeps these calls apart from the case of a count that is not positive, which
// returns without writing. In the mixed call the order 1.0 is valid, so the NaN coefficient alone
// has to cause the error.
TEST(BesselZerosTest, NegativeOrNonFiniteInputIsAnInvalidOperation) {
  double z[1];
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const double nu : {-0.5, nan, inf}) {
    EXPECT_THROW(BesselJZeros(nu, 1, z), MathError) << nu;
    EXPECT_THROW(BesselJDerivZeros(nu, 1, z), MathError) << nu;
  }
  EXPECT_THROW(BesselMixedZeros(1.0, nan, 1, z), MathError);
}

// Roots of z·J'_ν(z) + h·J_ν(z), checked by their residual and by their place between the
// zeros of J_ν (z·J'/J + h decreases from +∞ to −∞ between consecutive zeros of J_ν).
struct MixedCase {
  double nu;
  double h;
  int count;
  const char* why;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of MixedCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const MixedCase& c, std::ostream* os) {
  *os << "order " << c.nu << ", h = " << c.h << ": " << c.why;
}

class BesselMixedZerosTest : public ::testing::TestWithParam<MixedCase> {};

// The bracket by zeros of J shows that the root has the right index, and the residual shows that
// it is accurate. Either check alone would miss errors of the other sort.
TEST_P(BesselMixedZerosTest, OneRootBetweenConsecutiveZerosOfJ) {
  const MixedCase& c = GetParam();
  std::vector<double> z(c.count);
  BesselMixedZeros(c.nu, c.h, c.count, z.data());
  // With h ≤ −ν there is no positive root below j_1 (a zero root at h = −ν, an imaginary one
  // below), so the k-th root moves up by one interval.
  const int shift = c.h + c.nu > 0.0 ? 0 : 1;
  for (const int k : SampledIndices(c.count)) {
    // The k-th root must lie between zeros k + shift - 1 and k + shift of J. For ν = 0, h = 0 the
    // shift is 1, so the first root, 3.83, belongs between 2.40 and 5.52.
    const double root = z[k - 1];
    // Zeros of J are counted from 1 here, so index 0 stands for the origin. It arises only for k =
    // 1 with h > −ν, where the first root lies below j_1.
    const double below =
        k + shift - 1 == 0 ? 0.0 : boost::math::cyl_bessel_j_zero(c.nu, k + shift - 1);
    const double above = boost::math::cyl_bessel_j_zero(c.nu, k + shift);
    EXPECT_GT(root, below) << c.why << " k = " << k;
    EXPECT_LT(root, above) << c.why << " k = " << k;
    // The root is a double, but the functions are evaluated in long double, so that where that
    // type is wider the rounding of the check stays below the error being measured.
    const long double x = root;
    const long double j = boost::math::cyl_bessel_j(static_cast<long double>(c.nu), x);
    const long double dj = boost::math::cyl_bessel_j_prime(static_cast<long double>(c.nu), x);
    // One Newton step from the root estimates its error; allow the published 1e-12 and the
    // rounding of the root to double. F' = h·J' − (z − ν²/z)·J by Bessel's equation.
    const long double f = x * dj + c.h * j;
    // Differentiating z·J' + h·J gives J' + z·J'' + h·J', and Bessel's equation replaces z·J'' by
    // −J' − (z − ν²/z)·J, so the bare J' terms cancel.
    const long double df = c.h * dj - (x - c.nu * c.nu / x) * j;
    // The second term grows with the root: near z = 31414 it adds about 7e-12 to the fixed 2e-12.
    EXPECT_LE(std::fabs(f / df), 2e-12L + std::numeric_limits<double>::epsilon() * x)
        << c.why << " k = " << k << " z = " << root;
  }
  // The bracket test visits sampled indices only, so this pass checks the order of the remaining
  // roots.
  for (int k = 1; k < c.count; ++k) ASSERT_GT(z[k], z[k - 1]) << c.why << " k = " << k;
}

// The rows fall on both sides of h = −ν and on it. For small z, z·J'/J is about ν − z²/(2(ν + 1)),
// so ν = 2 with h = -1.999 gives z² ≈ 6·0.001 and a first root near 0.077. For h = ±1e6 the root
// lies only about z/|h| from a zero of J, below it for positive h and above it for negative.
INSTANTIATE_TEST_SUITE_P(
    Conditions, BesselMixedZerosTest,
    ::testing::Values(MixedCase{0.7, 0.0, kMany, "J' zeros"},
                      MixedCase{0.0, 0.0, 200, "J'_0: the zero root is left out"},
                      MixedCase{0.0, 1.0, 200, "Robin condition, order 0"},
                      MixedCase{2.0, -2.0, 200, "h = -nu: zero root left out"},
                      MixedCase{2.0, -2.5, 200, "h < -nu: imaginary root left out"},
                      MixedCase{2.0, -1.999, 200, "h just above -nu: tiny first root"},
                      MixedCase{0.5, 1e6, 200, "large h: roots next to the J zeros"},
                      MixedCase{0.5, -1e6, 200, "large negative h"},
                      MixedCase{10.3, 3.0, 200, "moderate order"},
                      MixedCase{1000.0, 0.0, kMany, "large order, J' zeros"},
                      MixedCase{1000.0, -5000.0, 200, "large order, h < -nu"}));

// The J' zeros are the mixed roots with h = 0 and interlace with the zeros of J_ν:
// j'_1 < j_1 < j'_2 < j_2 < ... for ν > 0 (ν = 0 starts above j_1).
TEST(BesselJDerivZerosTest, SameAsMixedWithZeroCoefficientAndInterlaced) {
  for (const double nu : {0.0, 0.3, 1.0, 1.5, 2.5, 50.0}) {
    const int n = 500;
    // One more zero of J is needed because the order 0 branch reads j[k + 1], which reaches j[500]
    // when k is 499.
    std::vector<double> d(n), m(n), j(n + 1);
    BesselJDerivZeros(nu, n, d.data());
    BesselMixedZeros(nu, 0.0, n, m.data());
    BesselJZeros(nu, n + 1, j.data());
    for (int k = 0; k < n; ++k) {
      // Exact equality is intended: both calls must return the same double, not just close ones.
      EXPECT_EQ(d[k], m[k]) << nu << " " << k;
      if (nu > 0) {
        EXPECT_LT(d[k], j[k]) << nu << " " << k;
        // The first root of J' has no zero of J beneath it when ν > 0, and j[k - 1] would read
        // before the array at k = 0.
        if (k > 0) {
          EXPECT_GT(d[k], j[k - 1]) << nu << " " << k;
        }
      } else {
        // With ν = 0 the root at the origin is left out, which moves the pattern by one: d[0] =
        // 3.83 lies between j[0] = 2.40 and j[1] = 5.52.
        EXPECT_GT(d[k], j[k]);
        EXPECT_LT(d[k], j[k + 1]);
      }
    }
  }
}

// The reference is a long double because a double would already carry a rounding error as large as
// the one under test.
struct ExactZero {
  double nu;
  int k;
  bool derivative;
  long double zero;  // from reference_values.py (mpmath besseljzero)
};

void PrintTo(const ExactZero& c, std::ostream* os) {
  *os << (c.derivative ? "J'" : "J") << " zero " << c.k << " of order " << c.nu;
}

// The zeros are polished to the double nearest the true zero, not left a Newton step short.
class BesselZerosToTheLastDigit : public ::testing::TestWithParam<ExactZero> {};

TEST_P(BesselZerosToTheLastDigit, MatchTheHighPrecisionZero) {
  const ExactZero& c = GetParam();
  // The functions fill the array from the first root on, so reaching root k means computing all k,
  // though only the last is compared.
  std::vector<double> z(c.k);
  if (c.derivative) {
    BesselJDerivZeros(c.nu, c.k, z.data());
  } else {
    BesselJZeros(c.nu, c.k, z.data());
  }
  // The gap from the nearest double to the next one up. For 157.39, which lies between 128 and
  // 256, it is 2^-45, about 2.8e-14.
  const long double ulp =
      std::nextafter(static_cast<double>(c.zero), 1e308) - static_cast<double>(c.zero);
  // The subtraction is done in long double, so the reference keeps its extra digits. A full
  // spacing is allowed, so either of the two doubles that enclose the true zero passes.
  EXPECT_LE(std::fabs(z[c.k - 1] - c.zero), ulp);
}

// The L suffix matters: without it the literals would be rounded to double before they reach the
// long double field.
INSTANTIATE_TEST_SUITE_P(Table, BesselZerosToTheLastDigit,
                         ::testing::Values(ExactZero{0.7, 50, false, 157.3930295370376926351618L},
                                           ExactZero{0, 1, false, 2.404825557695772768621632L},
                                           ExactZero{0, 1000, false, 3140.807295225078628895545L},
                                           ExactZero{2.5, 7, false, 25.01280320228961246625958L},
                                           ExactZero{50, 3, false, 67.69740841076477449247833L},
                                           ExactZero{0.7, 1000, false, 3141.906774661786605210345L},
                                           ExactZero{2, 2, true, 6.706133194158459146634394L},
                                           ExactZero{0.7, 50, true, 155.8190166215350108065466L},
                                           ExactZero{10.3, 100, true,
                                                     327.8193026521430686436775L}));

// The roots true to the double: every kind of root at the orders and indices where the search
// takes a different path (the first root, the first one after it, moderate and large k).
enum class Kind { kJ, kDerivative, kMixed };

// The field h takes part in the computation for kMixed only; rows of the other kinds hold 0 there,
// and it is merely printed.
struct RootsCase {
  Kind kind;
  double nu;
  double h;
  // Must not be empty and must be in rising order of k, since the last entry sets the size of the
  // result array.
  std::vector<std::pair<int, long double>> roots;  // k and the k-th root (reference_values.py)
};

void PrintTo(const RootsCase& c, std::ostream* os) {
  // Indexed by the value of Kind, so the order of these strings has to follow the enumerators.
  const char* names[] = {"J", "J'", "mixed"};
  *os << names[static_cast<int>(c.kind)] << " roots of order " << c.nu << ", h = " << c.h;
}

class BesselRootsToTheLastDigit : public ::testing::TestWithParam<RootsCase> {};

TEST_P(BesselRootsToTheLastDigit, MatchTheHighPrecisionRoots) {
  const RootsCase& c = GetParam();
  // The last pair holds the largest k, up to 100000 in the table, and one call then yields every
  // root the row lists.
  std::vector<double> z(c.roots.back().first);
  const int n = static_cast<int>(z.size());
  switch (c.kind) {
    case Kind::kJ:
      BesselJZeros(c.nu, n, z.data());
      break;
    case Kind::kDerivative:
      BesselJDerivZeros(c.nu, n, z.data());
      break;
    case Kind::kMixed:
      BesselMixedZeros(c.nu, c.h, n, z.data());
      break;
  }
  double worst = 0.0;
  for (const auto& [k, zero] : c.roots) {
    const double nearest = static_cast<double>(zero);
    // Taken anew for each root because the spacing grows with size: about 3.6e-12 near 31415 and
    // 5.8e-11 near 314158.
    const long double ulp = std::nextafter(nearest, 1e308) - nearest;
    const long double error = std::fabs(z[k - 1] - zero) / ulp;
    // Half an ulp is the rounding to double; the rest allows for the error of J itself.
    EXPECT_LE(error, 1.0L) << "k = " << k;
    worst = std::max(worst, static_cast<double>(error));
  }
  // Reports the margin left under the limit of one ulp; it does not affect the result.
  std::printf("[ measured ] worst error %.2f ulp\n", worst);
}

// clang-format off
const RootsCase kRoots[] = {
    {Kind::kJ, 0, 0,
     {{1, 2.404825557695772768621632L}, {2, 5.520078110286310649596604L},
      {10, 30.63460646843197511754958L}, {10000, 31415.14114171350798533666L},
      {100000, 314158.4799612138147504027L}}},
    {Kind::kDerivative, 0, 0,
     {{1, 3.831705970207512315614436L}, {2, 7.01558666981561875353705L},
      {10, 32.18967991097440362662298L}, {10000, 31416.71192212500750985783L},
      {100000, 314160.0507559490622055332L}}},
    {Kind::kMixed, 0, -0.5,
     {{1, 3.69971453233975909542759L}, {2, 6.944074476148322025063078L},
      {10, 32.17414448344417056595286L}, {10000, 31416.71190620991106934496L}}},
    {Kind::kMixed, 0, 1.5,
     {{1, 1.456948698146270989609109L}, {2, 4.190222637016398381396754L},
      {10, 29.09837783263762142017553L}, {10000, 31413.57037722028812280365L}}},
    {Kind::kMixed, 0, 1e6,
     {{1, 2.404823152871417489862747L}, {2, 5.520072590210960457488861L},
      {10, 30.63457583384083356699172L}, {10000, 31415.10973691658314059406L}}},
    {Kind::kJ, 0.7, 0,
     {{1, 3.421890153863469625637822L}, {2, 6.579296491388885173595458L},
      {10, 31.72630524971823521056361L}, {10000, 31416.24069134361092787263L},
      {100000, 314159.5795178627113440708L}}},
    {Kind::kDerivative, 0.7, 0,
     {{1, 1.446776841420997405813659L}, {2, 4.899396353506405580313611L},
      {10, 30.13871498914541335715955L}, {10000, 31414.66987910049406876787L},
      {100000, 314158.0087199443587404279L}}},
    {Kind::kMixed, 0.7, -0.5,
     {{1, 0.8095185437502397080259344L}, {2, 4.794423680734070951646446L},
      {10, 30.12211302458631441370265L}, {10000, 31414.66986318436309375046L}}},
    {Kind::kMixed, 0.7, 1.5,
     {{1, 2.253866332295176932837687L}, {2, 5.194052877256304035307416L},
      {10, 30.18842970099882903936732L}, {10000, 31414.66992684888691318159L}}},
    {Kind::kMixed, 0.7, 1e6,
     {{1, 3.421886731975026719471887L}, {2, 6.579289912095683525717556L},
      {10, 31.72627352342885927925046L}, {10000, 31416.2092854482211207047L}}},
    {Kind::kJ, 3, 0,
     {{1, 6.380161895923983506236615L}, {2, 9.761023129981669678545389L},
      {10, 35.21867073861011465737484L}, {10000, 31419.85338747174916758574L},
      {100000, 314163.192335870427640165L}}},
    {Kind::kDerivative, 3, 0,
     {{1, 4.201188941210528496187855L}, {2, 8.015236598375952212997417L},
      {10, 33.62694918279667907286016L}, {10000, 31418.28257522369153847772L},
      {100000, 314161.6215379520256199036L}}},
    {Kind::kMixed, 3, -0.5,
     {{1, 3.934743825010705071811229L}, {2, 7.942364010011519959412265L},
      {10, 33.61195858079327216603297L}, {10000, 31418.28255930939057546172L}}},
    {Kind::kMixed, 3, 1.5,
     {{1, 4.773420612451267439931532L}, {2, 8.226427983362600349246448L},
      {10, 33.6718537166841454023495L}, {10000, 31418.28262296659434691502L}}},
    {Kind::kMixed, 3, 1e6,
     {{1, 6.380155515765277729568308L}, {2, 9.761013368963420487532245L},
      {10, 35.21863551995699983228279L}, {10000, 31419.82197796722749365278L}}},
    {Kind::kJ, 50, 0,
     {{1, 57.11689916011917411936228L}, {2, 62.80769876483536093435393L},
      {10, 95.80110826595330877246349L}, {10000, 31493.64126748322290066695L},
      {100000, 314237.0157996643516599829L}}},
    {Kind::kDerivative, 50, 0,
     {{1, 52.99764038731665010944037L}, {2, 60.02631933279942589882363L},
      {10, 93.9425722526114732936471L}, {10000, 31492.07045329980033473799L},
      {100000, 314235.4450017265104532561L}}},
    {Kind::kMixed, 50, -0.5,
     {{1, 52.91060853954279082718964L}, {2, 59.99908063861122899421988L},
      {10, 93.93514577746756408545733L}, {10000, 31492.07043742274768980901L}}},
    {Kind::kMixed, 50, 1.5,
     {{1, 53.24465031638494371942964L}, {2, 60.10757976081644701758372L},
      {10, 93.96484302865483651268184L}, {10000, 31492.07050093095818947889L}}},
    {Kind::kMixed, 50, 1e6,
     {{1, 57.11684204324858695430992L}, {2, 62.80763595716803018608809L},
      {10, 95.80101246489315660521895L}, {10000, 31493.6097842637747580319L}}},
    {Kind::kJ, 1000, 0,
     {{1, 1018.660880967907961551926L}, {2, 1032.761808941305783988324L},
      {10, 1104.928596614144928264843L}, {10000, 32970.77135849068270648604L},
      {100000, 315727.6926435256312955029L}}},
    {Kind::kDerivative, 1000, 0,
     {{1, 1008.093363320071180884482L}, {2, 1025.976387690969938966139L},
      {10, 1101.192430667240274018022L}, {10000, 32969.19982394741339548896L},
      {100000, 315726.1218377361762832894L}}},
    {Kind::kMixed, 1000, -0.5,
     {{1, 1008.062290064035915095521L}, {2, 1025.96663837753022126213L},
      {10, 1101.189841115993939473758L}, {10000, 32969.19980876777842058694L}}},
    {Kind::kMixed, 1000, 1.5,
     {{1, 1008.185874477567156590944L}, {2, 1026.00561360586372813801L},
      {10, 1101.200198916437237854002L}, {10000, 32969.19986948631825022791L}}},
    {Kind::kMixed, 1000, 1e6,
     {{1, 1018.65986230754911435495L}, {2, 1032.760776180036149103836L},
      {10, 1104.927491686182124963898L}, {10000, 32970.73839966421559736483L}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, BesselRootsToTheLastDigit, ::testing::ValuesIn(kRoots));

}  // namespace
}  // namespace orvelta
