/*
 * Checks how floating-point faults turn into MathError, and how TRealFunction calls what it is
 * bound to. The flag tests share the sticky fault flags of the floating-point unit: they clear
 * them, run an operation, and only then ask RaisedFault, ThrowIfFaultRaised, RequireFinite or
 * FiniteDouble for the verdict. That order matters, because a flag left from earlier work would
 * change the answer. Other tests fix the name and text that belong to each kind of fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/MathError.h"
#include "core/RealFunction.h"
#include "support/CaseNames.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

// Volatile operands keep the compiler from folding the faulting operation away.
volatile double gZero = 0.0;
volatile double gOne = 1.0;
volatile double gHuge = 1e308;
// Its square would be 1e-616, far below the smallest positive double near 4.9e-324, so the product
// underflows to zero.
volatile double gTiny = 1e-308;

struct FaultCase {
  const char* why;
  // A function pointer rather than a value: the operation runs inside the test body, after the
  // flags are cleared, not while the parameter list is built.
  double (*operation)();
  std::optional<MathFault> expected;
};

using testing_support::PrintTo;

class FaultFlags : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultFlags, RaisedFlagNamesTheKind) {
  ClearFaultFlags();
  double value = GetParam().operation();
  // The value has no other use, so it goes through the barrier before the flags are read; keep the
  // order operation, barrier, flags.
  FpBarrier(value);
  // Reading must leave the flags standing, because ThrowIfFaultRaised below still has to find the
  // same fault.
  EXPECT_EQ(RaisedFault(), GetParam().expected) << GetParam().why;
  if (GetParam().expected) {
    EXPECT_THROW(ThrowIfFaultRaised(), MathError);
    EXPECT_EQ(RaisedFault(), std::nullopt) << "throwing clears the flags";
  } else {
    EXPECT_NO_THROW(ThrowIfFaultRaised());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, FaultFlags,
    ::testing::Values(FaultCase{"0/0", [] { return gZero / gZero; }, MathFault::InvalidOperation},
                      FaultCase{"sqrt(-1)", [] { return std::sqrt(-gOne); },
                                MathFault::InvalidOperation},
                      FaultCase{"1/0", [] { return gOne / gZero; }, MathFault::DivisionByZero},
                      FaultCase{"1e308*10", [] { return gHuge * 10.0; }, MathFault::Overflow},
                      FaultCase{"underflow is silent", [] { return gTiny * gTiny; }, std::nullopt},
                      FaultCase{"inexact is silent", [] { return gOne / 3.0; }, std::nullopt},
                      FaultCase{"extended overflow",
                                [] {
                                  // 1e4000 fits an 80-bit long double, whose range ends near
                                  // 1.19e4932, but its square 1e8000 does not. The returned 0.0 is
                                  // finite, so only the flag can report this overflow.
                                  volatile long double big = 1e4000L;
                                  long double r = big * big;
                                  FpBarrier(r);
                                  return 0.0;
                                },
                                MathFault::Overflow}));

// The names are what the command line prints; the messages what the window shows.
struct FaultTextCase {
  MathFault kind;
  const char* name;
  const char* message;
};

class FaultTexts : public ::testing::TestWithParam<FaultTextCase> {};

TEST_P(FaultTexts, NameAndMessage) {
  EXPECT_STREQ(FaultName(GetParam().kind), GetParam().name);
  EXPECT_STREQ(FaultMessage(GetParam().kind), GetParam().message);
  EXPECT_STREQ(MathError(GetParam().kind).what(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FaultTexts,
                         ::testing::Values(FaultTextCase{MathFault::InvalidOperation,
                                                         "invalid-operation",
                                                         "Недопустимая операция при вычислениях"},
                                           FaultTextCase{MathFault::DivisionByZero,
                                                         "division-by-zero", "Деление на ноль"},
                                           FaultTextCase{MathFault::Overflow, "overflow",
                                                         "Переполнение при вычислениях"}),
                         [](const ::testing::TestParamInfo<FaultTextCase>& info) {
                           std::string name = FaultName(info.param.kind);
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so division-by-zero becomes division_by_zero.
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(MathError, CarriesKindAndRussianText) {
  const MathError error(MathFault::DivisionByZero);
  EXPECT_EQ(error.Kind(), MathFault::DivisionByZero);
  EXPECT_STREQ(error.what(), "Деление на ноль");
  EXPECT_STREQ(FaultName(MathFault::Overflow), "overflow");
}

TEST(RequireFinite, ClassifiesNonFiniteValues) {
  EXPECT_NO_THROW(RequireFinite(1.0L));
  EXPECT_FAULT(MathFault::InvalidOperation,
               RequireFinite(std::numeric_limits<long double>::quiet_NaN()));
  EXPECT_FAULT(MathFault::Overflow, RequireFinite(std::numeric_limits<long double>::infinity()));
}

// The one rule by which RequireFinite and FiniteDouble name a fault; the flag column is what
// the computation raised before the check.
struct NonFiniteCase {
  const char* why;
  long double value;
  bool divisionFlag;
  std::optional<MathFault> required;  // RequireFinite: the extended value must be finite
  std::optional<MathFault> stored;    // FiniteDouble: the value rounded to double must be
};

class NonFiniteRule : public ::testing::TestWithParam<NonFiniteCase> {
 protected:
  // Has to run before the check in each test. It clears first, so a row without the division flag
  // starts with no leftover fault.
  void Raise() const {
    ClearFaultFlags();
    if (!GetParam().divisionFlag) return;
    double junk = gOne / gZero;
    FpBarrier(junk);
  }
};

TEST_P(NonFiniteRule, RequireFinite) {
  Raise();
  if (GetParam().required) {
    EXPECT_FAULT(*GetParam().required, RequireFinite(GetParam().value));
  } else {
    // A finite value passes even with the division flag up: the flag helps to name a fault but
    // does not make one.
    EXPECT_NO_THROW(RequireFinite(GetParam().value));
  }
  // A row that does not throw can leave the division flag raised, so it is dropped here before the
  // next test.
  ClearFaultFlags();
}

TEST_P(NonFiniteRule, FiniteDouble) {
  Raise();
  if (GetParam().stored) {
    EXPECT_FAULT(*GetParam().stored, FiniteDouble(GetParam().value));
  } else {
    EXPECT_EQ(FiniteDouble(GetParam().value), static_cast<double>(GetParam().value));
  }
  ClearFaultFlags();
}

TEST_P(NonFiniteRule, TheErrorConsumesTheFlags) {
  Raise();
  try {
    FiniteDouble(GetParam().value);
  } catch (const MathError&) {
    EXPECT_EQ(RaisedFault(), std::nullopt) << "a later check would read a stale flag";
  }
  ClearFaultFlags();
}

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr auto kInvalid = MathFault::InvalidOperation;
constexpr auto kDivision = MathFault::DivisionByZero;
constexpr auto kOverflow = MathFault::Overflow;

// The last rows separate the two checks. 1e4000 is finite in extended precision, so RequireFinite
// accepts it, yet it becomes infinite as a double. For -1e400 the division flag is up too, but the
// infinity arises from the rounding, so the answer stays overflow; a value that is already
// infinite, as -kInf, is put down to the division. 1.7976931348623157e308 rounds to the largest
// finite double and passes both.
INSTANTIATE_TEST_SUITE_P(
    Values, NonFiniteRule,
    ::testing::Values(
        NonFiniteCase{"finite", 2.5L, false, std::nullopt, std::nullopt},
        NonFiniteCase{"finite after a division by zero", 2.5L, true, std::nullopt, std::nullopt},
        NonFiniteCase{"NaN", std::numeric_limits<long double>::quiet_NaN(), false, kInvalid,
                      kInvalid},
        NonFiniteCase{"NaN whatever the flags", std::numeric_limits<long double>::quiet_NaN(), true,
                      kInvalid, kInvalid},
        NonFiniteCase{"infinity", kInf, false, kOverflow, kOverflow},
        NonFiniteCase{"infinity from a division by zero", -kInf, true, kDivision, kDivision},
        NonFiniteCase{"beyond the double range", 1e4000L, false, std::nullopt, kOverflow},
        NonFiniteCase{"beyond the double range after a division by zero", -1e400L, true,
                      std::nullopt, kOverflow},
        NonFiniteCase{"rounds to the largest double", 1.7976931348623157e308L, false, std::nullopt,
                      std::nullopt}));

TEST(TRealFunction, CallsTheBoundCallableWithoutCopyingIt) {
  int calls = 0;
  auto square = [&calls](double x) -> Extended {
    // The counter is captured by reference, so calls through f and through its copy add to one
    // total, which must be 2.
    ++calls;
    return Extended(x) * x;
  };
  const TRealFunction f(square);
  const TRealFunction copy = f;
  EXPECT_EQ(copy(3.0), 9.0L);
  EXPECT_EQ(f(2.0), 4.0L);
  EXPECT_EQ(calls, 2);
}

Extended Twice(double x) {
  return 2.0L * x;
}

TEST(TRealFunction, CallsAPlainFunction) {
  const TRealFunction f(Twice);
  EXPECT_EQ(f(1.5), 3.0L);
}

}  // namespace
}  // namespace orvelta
