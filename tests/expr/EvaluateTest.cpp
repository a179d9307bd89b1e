// Values and faults of compiled formulas: every opcode, the power rule, the piecewise
// functions, and the fault that ends an evaluation at its failing node.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "core/Constants.h"
#include "core/MathError.h"
#include "expr/DegreeError.h"
#include "expr/EvalLam.h"
#include "expr/MathParser.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

// Each formula text is compiled with Parse into a TMathFunction and evaluated, and the result is
// held against a table row that names either a value or a kind of failure. Value and Fails build
// those rows, the suites group them by theme, and one test body judges them all. Separate fixtures
// cover what a text and an x cannot express: floating-point status flags raised beforehand,
// non-finite variables, and the global boundary state that Lam reads. The flags and that state
// outlive a single test, so a test that disturbs them has to leave them as it found them.
enum class Outcome { Value, Invalid, DivisionByZero, Overflow, Degree };

// A row has no t or z; the test body passes 0 for both. Rows that expect a failure hold 0 in value
// and tolerance, and nothing reads them there.
struct EvalCase {
  const char* text;
  double x;
  Outcome outcome;
  double value;      // for Outcome::Value
  double tolerance;  // absolute; 0 asks for the exact double
  const char* why;
};

// googletest finds this operator by argument-dependent lookup and prints a failing parameter with
// it; without it the report would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const EvalCase& c) {
  return out << '"' << c.text << "\" at x = " << c.x << " (" << c.why << ')';
}

// A tolerance of 0 is a switch to exact comparison. Give a nonzero tolerance only where the last
// digits may differ, and size it to the spacing of doubles near the value: 2.3e-16 is about one
// step for results between 1 and 2.
EvalCase Value(const char* text, double x, double value, double tolerance, const char* why) {
  return {text, x, Outcome::Value, value, tolerance, why};
}
EvalCase Fails(const char* text, double x, Outcome outcome, const char* why) {
  return {text, x, outcome, 0, 0, why};
}

// Equals 2^1024 - 2^971. Doubles just below it are 2^971 apart, so adding less than half a step,
// 2^970, rounds back to it, and adding 2^970 or more rounds to infinity. The rows that use it sit
// on both sides of that midpoint and on it.
constexpr double kMax = std::numeric_limits<double>::max();
constexpr auto kInvalid = Outcome::Invalid;
constexpr auto kDivZero = Outcome::DivisionByZero;
constexpr auto kOverflow = Outcome::Overflow;

class Evaluate : public ::testing::TestWithParam<EvalCase> {};

// An ASSERT on the parse result comes first, so a formula that does not compile ends the test
// there. Constant subtrees that must fail, such as 1/0, therefore still have to compile and may
// report only from Evaluate.
TEST_P(Evaluate, GivesTheValueOrTheFault) {
  const EvalCase& c = GetParam();
  TMathFunction f;
  ASSERT_EQ(f.Parse(c.text), prOk);
  switch (c.outcome) {
    case Outcome::Value: {
      const double value = f.Evaluate(c.x, 0, 0);
      // EXPECT_EQ treats -0 and 0 as equal, so the sign of a zero result is not checked, for
      // instance for Rounf(x) at -0.4.
      if (c.tolerance == 0) {
        EXPECT_EQ(value, c.value);
      } else {
        EXPECT_NEAR(value, c.value, c.tolerance);
      }
      EXPECT_EQ(f.Values[1], value) << "the result is node 1";
      // Node numbers start at 1. Each node is checked because a finite root can hide a non-finite
      // operand: 1/inf is a plain 0.
      for (std::uint32_t i = 1; i <= f.NodeCount; ++i) {
        EXPECT_TRUE(std::isfinite(f.Values[i])) << "node " << i;
      }
      return;
    }
    // Caught by hand because the message matters as well as the type: DegreeError also reports
    // degrees beyond the size limit, with another text, and EXPECT_THROW would not tell the two
    // apart.
    case Outcome::Degree:
      try {
        f.Evaluate(c.x, 0, 0);
        ADD_FAILURE() << "no degree error";
      } catch (const DegreeError& e) {
        EXPECT_STREQ(e.what(), "Первый аргумент должен быть положительным");
      }
      return;
    // The remaining outcomes map to a MathFault, with Overflow as the last alternative. A new
    // enumerator without its own case or condition would be tested as Overflow.
    default: {
      const MathFault expected = c.outcome == kInvalid   ? MathFault::InvalidOperation
                                 : c.outcome == kDivZero ? MathFault::DivisionByZero
                                                         : MathFault::Overflow;
      EXPECT_FAULT(expected, f.Evaluate(c.x, 0, 0));
    }
  }
}

// Literals in the text are rounded to single precision, so 0.1 enters as 0.1000000014901161 and
// 2*1+0.1 gives 2.1000000014901161. Inputs that need every digit of a double, such as 709.8 or
// kMax, are passed through x instead. The row 8/4/2 tells 8/(4*2) = 1 from a right-nested 8/(4/2)
// = 4.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Evaluate,
    ::testing::Values(
        Value("Sin(pi*x)", 0.5, 1, 0, "sine of the double nearest pi/2 rounds to 1"),
        Value("Sin(pi*x)", 1, 1.2246467991473532e-16, 1e-31, "pi is the double nearest pi"),
        Value("2*x+0.1", 1, 2.1000000014901161, 0, "literals are single precision"),
        Value("-x", 2, -2, 0, "negation"), Value("x-(-t-z)", 3, 3, 0, "t = z = 0"),
        Value("8/4/2", 1, 1, 0, "a/b/c is a/(bc)"), Value("Sqr(x)", 3, 9, 0, "square"),
        Value("Sqrt(2)", 0, std::sqrt(2.0), 0, "root"),
        Value("Exp(1)", 0, 2.718281828459045, 0, "e"),
        Value("Ln(ee)", 0, 1, 1.2e-16, "the double e is a hair below e"),
        Value("x*x", 1e-200, 0, 0, "underflow is silent"),
        Value("Exp(-1000)", 0, 0, 0, "underflow to 0 is silent"), Fails("x/0", 1, kDivZero, "a/0"),
        Fails("0/0", 0, kInvalid, "0/0"), Fails("Sqrt(-1)", 0, kInvalid, "root of a negative"),
        Fails("Ln(0)", 0, kDivZero, "ln 0"), Fails("Ln(x)", -1, kInvalid, "ln of a negative"),
        Fails("Exp(710)", 0, kOverflow, "beyond the double range"),
        Fails("Exp(x)", 709.8, kOverflow, "finite in extended, not as a double"),
        Fails("x*x", 1e200, kOverflow, "product overflow"),
        Value("x+x*2^(-60)", kMax, kMax, 0, "below the midpoint: the largest double"),
        Fails("x+2^970", kMax, kOverflow, "the midpoint above it rounds to even: infinity"),
        Fails("x+x*2^(-53)", kMax, kOverflow, "rounds up to infinity"),
        Fails("Sqr(x)", 1e200, kOverflow, "square overflow")));

// The rows follow the order of the rule's cases: exponent 0, base 0, whole exponent, then exp(b ln
// a). A negative whole exponent computes the positive power p first and then 1/p. So 2^(-20000)
// overflows, because 2^20000 exceeds the extended range of about 2^16384, although the true result
// is tiny. For x^(-2) at 1e-300 the value 1e600 still fits the extended format and fails only as a
// double. 2^3^2 is 2^9 = 512, not 8^2 = 64.
INSTANTIATE_TEST_SUITE_P(
    PowerRule, Evaluate,
    ::testing::Values(
        Value("0^0", 0, 1, 0, "an exponent of 0 comes first, also for base 0"),
        Value("x^0", -5, 1, 0, "exponent 0, negative base"),
        Value("0^2", 0, 0, 0, "base 0, positive exponent"),
        Value("0^0.5", 0, 0, 0, "base 0, positive fractional exponent"),
        Value("(-2)^3", 0, -8, 0, "a negative base with a whole exponent"),
        Value("(-2)^(-3)", 0, -0.125, 0, "negative whole exponent"),
        Value("2^(-1)", 0, 0.5, 0, "reciprocal"), Value("2^3^2", 0, 512, 0, "right-nested"),
        Value("x^2", 1.5, 2.25, 0, "square by square-and-multiply"),
        Value("2^0.5", 0, std::sqrt(2.0), 2.3e-16, "exp(b ln a)"),
        Value("x^31", 2, 2147483648.0, 0, "every bit of the exponent set"),
        Fails("(-8)^(1/3)", 0, kInvalid, "negative base, fractional exponent"),
        Fails("(-2)^3000000000", 0, kInvalid, "negative base, whole exponent beyond 2^31-1"),
        Fails("0^(-1)", 0, kDivZero, "0 to a negative whole exponent"),
        Fails("0^(-0.5)", 0, kDivZero, "0 to a negative fractional exponent"),
        Fails("10^400", 0, kOverflow, "result beyond the double range"),
        Fails("2^(-20000)", 0, kOverflow, "the product overflows the extended range before 1/p"),
        Fails("x^(-2)", 1e-300, kOverflow, "reciprocal beyond the double range")));

// Doubles near 1e19 are 2048 apart, hundreds of periods of the sine, so the expected values hold
// only for that exact double. Written as a literal, the same number becomes 9999999980506447872
// and gives another angle, hence the separate row. ArcCos just beyond -1 also needs x, since a
// literal would round to -1 and be accepted. ArcCot is arctan(1/a) with values of both signs: -1
// gives -pi/4, not 3pi/4, while a tiny negative a gives the limit +pi/2.
INSTANTIATE_TEST_SUITE_P(
    Trigonometric, Evaluate,
    ::testing::Values(Value("Cos(pi*x)", 1, -1, 0, "cosine"),
                      Value("Tan(pi/4)", 0, 1, 1.2e-16, "tangent"),
                      Value("Cot(pi/4)", 0, 1, 1.2e-16, "cotangent"),
                      // Beyond 2^63 the argument is reduced exactly, not taken as 0.
                      Value("Sin(x)", 1e19, -0.9270631660486504, 2e-16, "sine beyond 2^63"),
                      Value("Cos(x)", -1e19, -0.37490516955071784, 2e-16, "cosine beyond 2^63"),
                      Value("Tan(x)", 1e19, 2.4727937658465273, 5e-16, "tangent beyond 2^63"),
                      Value("Cot(x)", -1e19, -0.4044008901234283, 2e-16, "cotangent beyond 2^63"),
                      Value("Sin(x)", 0x1p63, 0.9999303766734422, 2e-16, "sine at 2^63"),
                      Value("Cos(x)", 1.7976931348623157e308, -0.9999876894265599, 2e-16,
                            "cosine of the largest double"),
                      // The literal is single precision: 9999999980506447872.
                      Value("Sin(x+10000000000000000000)", 0, 0.578097874466904, 2e-16,
                            "a shifted argument beyond 2^63"),
                      Fails("Cot(0)", 0, kDivZero, "cotangent of 0"),
                      Value("ArcSin(1)", 0, kPiDouble / 2, 0, "atan2(1, 0)"),
                      Value("ArcSin(-0.5)", 0, -0.52359877559829887, 1.2e-16, "-pi/6"),
                      Value("ArcCos(-1)", 0, kPiDouble, 0, "atan2(0, -1)"),
                      Value("ArcCos(0)", 0, kPiDouble / 2, 0, "pi/2"),
                      Fails("ArcSin(x)", 1.5, kInvalid, "beyond 1"),
                      Fails("ArcCos(x)", -1.0000000000000002, kInvalid, "just beyond -1"),
                      Value("ArcTan(1)", 0, kPiDouble / 4, 0, "pi/4"),
                      Value("ArcCot(0)", 0, kPiDouble / 2, 0, "the limit at 0"),
                      Value("ArcCot(x)", -1e-17, kPiDouble / 2, 0,
                            "the limit holds for tiny negative a too"),
                      Value("ArcCot(-1)", 0, -kPiDouble / 4, 0, "arctan(1/a) keeps the sign"),
                      Value("ArcCot(2)", 0, 0.46364760900080612, 1e-16, "arctan(1/2)")));

// Near 0 the plain difference e^a - e^-a cancels its leading digits, so the tight tolerances at
// 1e-10 and 1e-12 fail if that form is used there. At the large end the extended format holds e^a
// up to about a = 11356: 5000 passes and 20000 overflows. Tanh(20000) must therefore fault
// although the limit is 1, and Coth must not turn that overflow into a value.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, Evaluate,
    ::testing::Values(
        Value("Sinh(0)", 0, 0, 0, "limit"), Value("Sinh(1)", 0, 1.1752011936438014, 2.3e-16, ""),
        Value("Sinh(x)", 1e-10, 1e-10, 1e-26, "no cancellation near 0"),
        Value("Sinh(x)", -3e-5, -3.0000000004500000e-5, 1e-20, "odd, accurate near 0"),
        Fails("Sinh(800)", 0, kOverflow, "beyond the double range"),
        Value("Cosh(0)", 0, 1, 0, "limit"), Value("Cosh(1)", 0, 1.5430806348152437, 2.3e-16, ""),
        Fails("Cosh(x)", -800, kOverflow, "beyond the double range"),
        Value("Tanh(0.5)", 0, 0.46211715726000974, 1e-16, ""),
        Value("Tanh(x)", 1e-12, 1e-12, 1e-27, "no cancellation near 0"),
        Value("Tanh(5000)", 0, 1, 0, "e^5000 still fits the extended range"),
        Fails("Tanh(20000)", 0, kOverflow, "e^20000 overflows inside"),
        Fails("Tanh(x)", -20000, kOverflow, "e^-a overflows inside"),
        Value("Coth(1)", 0, 1.3130352854993313, 2.3e-16, ""),
        Fails("Coth(0)", 0, kDivZero, "1/tanh(0)"),
        Fails("Coth(x)", 1e-17, kDivZero, "tanh is 0 below 1e-16"),
        Fails("Coth(20000)", 0, kOverflow, "the overflow inside tanh is not hidden by 1/inf")));

// The first operand of if is a threshold for the variable x, not a condition: x < a selects the
// second operand, otherwise the third, and equality takes the third. The unselected branch is
// computed too, so a fault in it ends the evaluation. Trunc and Rounf go through a 64-bit integer,
// whose limit is about 9.223e18; 9.2e18 passes, 1e19 and -9.3e18 do not. The x of
// 2.5000000000000004 is the next double above 2.5, which a literal could not express.
INSTANTIATE_TEST_SUITE_P(
    Piecewise, Evaluate,
    ::testing::Values(
        Value("Trunc(-2.7)", 0, -2, 0, "toward zero"),
        Value("Trunc(x)", 9.2e18, 9.2e18, 0, "below 2^63"),
        Fails("Trunc(x)", 1e19, kInvalid, "not a 64-bit integer"),
        Value("Rounf(2.5)", 0, 2, 0, "tie to even"), Value("Rounf(3.5)", 0, 4, 0, "tie to even"),
        Value("Rounf(-2.5)", 0, -2, 0, "tie to even"),
        Value("Rounf(x)", 2.5000000000000004, 3, 0, "just above a tie"),
        Value("Rounf(x)", -0.4, 0, 0, "small"),
        Fails("Rounf(x)", -9.3e18, kInvalid, "not a 64-bit integer"), Value("Sgn(0)", 0, 0, 0, "0"),
        Value("Sgn(x)", -3, -1, 0, "|a|/a"), Value("Sgn(x)", 1e-300, 1, 0, "tiny"),
        Value("Abs(-2)", 0, 2, 0, "magnitude"), Value("Hev(0)", 0, 1, 0, "step at 0 is 1"),
        Value("Hev(x)", -1e-300, 0, 0, "below 0"), Value("Sat(-3)", 0, 0, 0, "ramp below 0"),
        Value("Sat(x)", 2.5, 2.5, 0, "ramp"), Value("Imp(0.25)", 0, 0.75, 0, "triangle"),
        Value("Imp(x)", -1, 0, 0, "triangle end"), Value("Imp(x)", 1.5, 0, 0, "outside"),
        Value("Rct(1)", 0, 1, 0, "closed at 1"), Value("Rct(x)", -1, 1, 0, "closed at -1"),
        Value("Rct(1.5)", 0, 0, 0, "outside"), Value("Hat(0)", 0, 1, 0, "plateau"),
        Value("Hat(x)", 0.5, 1, 0, "plateau"), Value("Hat(1)", 0, 0, 0, "right end is 0"),
        Value("Hat(x)", -1.5, 0, 0, "outside"),
        Value("Hat(x)", -1, 1.3057286757034336e-10, 1e-16, "left end is not quite 0"),
        Value("Hat(x)", 0.95, 0.49999999993471439, 1e-15, "ramp midpoint"),
        Value("Hat(x)", -0.95, 0.49999999993471439, 1e-15, "ramp midpoint"),
        Value("Hat(x)", 0.9, 1, 1.2e-16, "the ramp meets the plateau"),
        Value("Hat(x)", -0.9, 1, 1.2e-16, "the ramp meets the plateau"),
        Value("if(0.5,1,0)", 0.25, 1, 0, "x below the threshold"),
        Value("if(0.5,1,0)", 0.5, 0, 0, "x at the threshold"),
        Value("if(0.5,1,0)", 0.75, 0, 0, "x above"),
        Value("if(x,1,0)", 0.3, 0, 0, "x is never below itself"),
        Value("if(0.5,x,1-x)", 0.75, 0.25, 0, "the else branch"),
        Fails("if(0.5,x,1/0)", 0.25, kDivZero, "both branches are computed")));

// A constant subtree that cannot be computed must not make Parse fail; its fault or degree error
// has to appear when the formula is evaluated, with the same kind as for a subtree that depends on
// x.
INSTANTIATE_TEST_SUITE_P(
    ConstantsAndFolding, Evaluate,
    ::testing::Values(Value("pi", 0, kPiDouble, 0, "the double nearest pi"),
                      Value("ee", 0, 2.718281828459045, 0, "e rounded to double"),
                      Value("el", 0, 0.5772156649015329, 0, "Euler-Mascheroni"),
                      Value("el+1", 0, 1.5772156649015329, 2.3e-16, "el is no literal slot"),
                      Value("x*Sin(pi/6)", 2, 1, 2.3e-16, "a constant subtree"),
                      Fails("x*(1/0)", 2, kDivZero, "a faulting constant subtree still faults"),
                      Fails("x+LegendreP(1.5,2)", 2, Outcome::Degree,
                            "a constant subtree with a bad degree")));

// A tolerance of 1e-18 is finer than the spacing of doubles at -1, -0.5 or -4, so there it demands
// the exact double; only around an expected 0 does it admit a tiny residue. Degree -3 gives the
// value of degree 2, since P(-n-1) = P(n): (3*0.25 - 1)/2 = -0.125. BesselJ(x,2) at 3 would give
// about 0.486 with order and argument exchanged.
INSTANTIATE_TEST_SUITE_P(
    SpecialFunctions, Evaluate,
    ::testing::Values(
        Value("LegendreP(2,x)", 0.5, -0.125, 0, "(3x^2-1)/2"),
        Value("ChebyshevT(3,x)", 0.5, -1, 1e-18, "cos(3 arccos x)"),
        Value("ChebyshevU(2,x)", 0.5, 0, 1e-18, "4x^2-1"),
        Value("LaguerreL(2,x)", 1, -0.5, 1e-18, "(x^2-4x+2)/2"),
        Value("HermiteH(3,x)", 1, -4, 1e-18, "8x^3-12x"),
        Value("LegendreP(-3,x)", 0.5, -0.125, 0, "a whole negative degree passes the check"),
        Value("LegendreP(x,0.5)", 2, -0.125, 0, "the degree may be any whole operand"),
        Fails("LegendreP(1.5,x)", 0.5, Outcome::Degree, "a fractional degree"),
        Fails("HermiteH(x,2)", -0.5, Outcome::Degree, "a fractional negative degree"),
        Fails("LegendreP(x,0.5)", 3e9, kInvalid, "a whole degree beyond 32 bits"),
        // The Bessel cases check order and argument reach the right function; their accuracy
        // is tested with the functions themselves.
        Value("BesselJ(0.5,x)", 1, 0.67139670714180309, 1e-14, "sqrt(2/pi) sin 1"),
        Value("BesselY(0,x)", 1, 0.088256964215676957, 1e-14, ""),
        Value("BesselI(1,x)", 1, 0.56515910399248503, 1e-14, ""),
        Value("BesselK(0,x)", 1, 0.42102443824070834, 1e-14, ""),
        Value("BesselJ(x,2)", 3, 0.12894324947440205, 1e-14, "order from the first operand"),
        Fails("BesselJ(-1,x)", 1, kInvalid, "order -1 is refused")));

// These rows need the global Lam state at zero, so every test that sets it must reset it
// afterwards.
INSTANTIATE_TEST_SUITE_P(
    Lam, Evaluate,
    ::testing::Values(Fails("Lam(1)", 0, kInvalid, "the state holds zeros: 0/0"),
                      Fails("x+Lam(x)", 0.3, kInvalid, "the state holds zeros: 0/0")));

// Status flags raised before an evaluation must not change the kind it reports.
struct StaleFlagCase {
  const char* text;
  double x;
  // Each row uses a stale kind different from the expected one; with equal kinds the test could
  // not tell a leftover flag from the real fault.
  MathFault stale;
  MathFault expected;
};

void PrintTo(const StaleFlagCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" at x = " << c.x << " after a stale " << FaultName(c.stale);
}

class StaleFlags : public ::testing::TestWithParam<StaleFlagCase> {};

// Volatile keeps the compiler from computing the divisions and the product at build time, which
// would raise no status flag at run time.
volatile double gZero = 0.0;
volatile double gHuge = 1e308;

TEST_P(StaleFlags, DoNotNameTheFault) {
  TMathFunction f;
  ASSERT_EQ(f.Parse(GetParam().text), prOk);
  // Raised after Parse, so that nothing done while compiling stands between the stale flag and the
  // evaluation. 1/0 raises division by zero, 1e308*10 overflow, and 0/0 invalid operation, which
  // also serves any other kind.
  volatile double junk = GetParam().stale == MathFault::DivisionByZero ? 1 / gZero
                         : GetParam().stale == MathFault::Overflow     ? gHuge * 10
                                                                       : gZero / gZero;
  (void)junk;
  // Not EXPECT_FAULT: it clears the flags, and whether the evaluator did is the point here.
  try {
    f.Evaluate(GetParam().x, 0, 0);
    ADD_FAILURE() << "no fault";
  } catch (const MathError& e) {
    EXPECT_EQ(FaultName(e.Kind()), FaultName(GetParam().expected));
  }
  // Covers both the fault's own flag and the stale one raised above.
  EXPECT_EQ(RaisedFault(), std::nullopt) << "the flags are left clean after a fault";
}

INSTANTIATE_TEST_SUITE_P(
    Evaluate, StaleFlags,
    ::testing::Values(StaleFlagCase{"Exp(x)", 710, MathFault::DivisionByZero, MathFault::Overflow},
                      StaleFlagCase{"1/x", 0, MathFault::Overflow, MathFault::DivisionByZero},
                      StaleFlagCase{"Tanh(x)", 20000, MathFault::InvalidOperation,
                                    MathFault::Overflow}));

// A variable is stored in its leaves like any value, so a non-finite one that the formula
// reads is an invalid operand; one it does not read is ignored. Formulas of x alone and those
// reading t or z load their leaves by different paths.
struct VariableCase {
  const char* text;
  double x, t, z;
  bool faults;
  double value;  // when it does not fault
};

void PrintTo(const VariableCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" at (" << c.x << ", " << c.t << ", " << c.z << ')';
}

class NonFiniteVariable : public ::testing::TestWithParam<VariableCase> {};

TEST_P(NonFiniteVariable, FaultsOnlyWhenRead) {
  const VariableCase& c = GetParam();
  TMathFunction f;
  ASSERT_EQ(f.Parse(c.text), prOk);
  // A first evaluation with finite variables fills every node, giving the faulting case known old
  // values to compare with.
  ASSERT_EQ(f.Evaluate(0.5, 0.5, 0.5), f.Values[1]);
  const std::vector<double> before = f.Values;
  if (c.faults) {
    EXPECT_FAULT(MathFault::InvalidOperation, f.Evaluate(c.x, c.t, c.z));
    // For the formula "x" the leaf is itself node 1, so the refused value must not be left there
    // either.
    EXPECT_EQ(f.Values[1], before[1]) << "no node below the leaves was computed";
  } else {
    EXPECT_EQ(f.Evaluate(c.x, c.t, c.z), c.value);
  }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Formulas of x alone and formulas with t or z each have faulting and passing rows, so both
// loading paths are covered. In "x+1" the NaN in t and the infinity in z go unread; "2*3" reads no
// variable at all.
INSTANTIATE_TEST_SUITE_P(Evaluate, NonFiniteVariable,
                         ::testing::Values(VariableCase{"x", kNaN, 0, 0, true, 0},
                                           VariableCase{"x*x+1", -kInf, 0, 0, true, 0},
                                           VariableCase{"x+1", 1, kNaN, kInf, false, 2},
                                           VariableCase{"2*3", kNaN, kNaN, kNaN, false, 6},
                                           VariableCase{"x+t", 1, kInf, 0, true, 0},
                                           VariableCase{"z-x", kNaN, 0, 1, true, 0},
                                           VariableCase{"t*z", kNaN, 2, 3, false, 6}));

TEST(EvaluateFlags, SuccessLeavesStaleFlagsAlone) {
  // The normal path reads no flags, so flags raised elsewhere do not make it fail.
  TMathFunction f;
  ASSERT_EQ(f.Parse("Sin(pi*x)"), prOk);
  volatile double junk = 1 / gZero;
  (void)junk;
  EXPECT_EQ(f.Evaluate(0.5, 0, 0), 1);
  // The division by zero above is still flagged after the successful evaluation; clearing it keeps
  // it from reaching later tests.
  ClearFaultFlags();
}

// "Lam" under boundary kinds that nothing in the program sets; the state is restored after.
class LamState : public ::testing::Test {
 protected:
  // The state is global, and the table rows for Lam expect its zeros; without this reset their
  // result would depend on the order of the tests.
  void TearDown() override {
    LamA1 = LamB1 = LamA2 = LamB2 = LamLen = 0;
    LamKind = 0;
  }
  // Compiles anew on each call, after the test has set the globals. The check is an EXPECT because
  // googletest's ASSERT macros return without a value and cannot be used in a function that
  // returns double.
  double Lam(double n) {
    TMathFunction f;
    EXPECT_EQ(f.Parse("Lam(x)"), prOk);
    return f.Evaluate(n, 0, 0);
  }
};

// With L = 2 the whole kinds give n*pi/2 and the odd kind (2n+1)*pi/4, so n = 1 yields 3*pi/4.
// Lam(2.5) uses n = 2 and gives pi; rounding up to 3 would give 3*pi/2.
TEST_F(LamState, FixedKinds) {
  LamLen = 2;
  LamKind = kLamWholeHalfAtZero;
  EXPECT_EQ(Lam(0), 0.5) << "kind 1, n = 0: not divided by L";
  EXPECT_DOUBLE_EQ(Lam(3), 3 * kPiDouble / 2);
  LamKind = kLamWhole;
  EXPECT_EQ(Lam(0), 0);
  EXPECT_DOUBLE_EQ(Lam(2.5), kPiDouble) << "n rounds to even";
  LamKind = kLamOddHalf;
  EXPECT_DOUBLE_EQ(Lam(1), 3 * kPiDouble / 4);
  LamKind = kLamOddHalfMirrored;
  EXPECT_DOUBLE_EQ(Lam(0), kPiDouble / 4);
}

// LamKind stays 0, which selects the iteration. With all four coefficients at 1 and L = 1 the
// result is μ itself and can be put straight into the equation. With L = 2 the result is μ/L:
// twice 3.42562 is 6.85124, whose tangent, about 0.638, equals 6.85124/(3.42562² - 1). The
// tolerance 4.5e-16 allows about one step of a double near these values.
TEST_F(LamState, IterationFindsTheRobinRoot) {
  // α = β = 1 at both ends: tan μ = μP/(μ²Q − R); reference from EvaluateReference.py.
  LamA1 = LamB1 = LamA2 = LamB2 = 1;
  LamLen = 1;
  const double mu1 = Lam(1);
  EXPECT_NEAR(mu1, 3.6731944063042512, 4.5e-16);
  EXPECT_NEAR(std::tan(mu1) * (mu1 * mu1 - 1), 2 * mu1, 1e-12) << "a root of the equation";
  LamLen = 2;
  EXPECT_NEAR(Lam(2), 3.4256184594817283, 4.5e-16);
}

// The length must be nonzero here: 0.5/0 is a division by zero, whereas L = 0 would make it 0/0,
// the invalid operation expected of the all-zero state.
TEST_F(LamState, ZeroDenominatorIsADivisionByZero) {
  // Dirichlet at 0, Neumann at L: Q = R = 0, so the first step divides 0.5·L by 0.
  LamA1 = LamB2 = 1;
  LamLen = 1;
  EXPECT_FAULT(MathFault::DivisionByZero, Lam(1));
}

}  // namespace
}  // namespace orvelta

namespace orvelta {
namespace {

// A huge whole degree would run the recurrence for seconds at every evaluation; it is refused.
TEST(EvaluateDegreeLimit, RefusesDegreesBeyondTheLimitWithItsOwnMessage) {
  // The degree is the variable x, so one compiled formula serves every degree tried, and the later
  // ones also show that a refusal leaves the record usable.
  TMathFunction f;
  ASSERT_EQ(f.Parse("LegendreP(x,0.5)"), prOk);
  // The limit is inclusive and applies to the magnitude, so both signs of 100000 must pass.
  EXPECT_NO_THROW(f.Evaluate(100000, 0, 0));
  EXPECT_NO_THROW(f.Evaluate(-100000, 0, 0));
  // 100001 is the first degree refused. -2e9 still fits a signed 32-bit integer and so reaches the
  // limit check; 3e9 does not fit and is an invalid operation instead, as a row of the
  // SpecialFunctions suite expects.
  for (const double degree : {100001.0, -2e9}) {
    try {
      f.Evaluate(degree, 0, 0);
      ADD_FAILURE() << degree;
    } catch (const DegreeError& e) {
      EXPECT_STREQ(e.what(), "Степень многочлена должна быть не больше 100000 по модулю");
    }
  }
}

}  // namespace
}  // namespace orvelta
