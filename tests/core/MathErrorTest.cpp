#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/MathError.h"
#include "core/RealFunction.h"

namespace orvelta {
namespace {

// Volatile operands keep the compiler from folding the faulting operation away.
volatile double gZero = 0.0;
volatile double gOne = 1.0;
volatile double gHuge = 1e308;
volatile double gTiny = 1e-308;

struct FaultCase {
  const char* why;
  double (*operation)();
  std::optional<MathFault> expected;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.why;
}

class FaultFlags : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultFlags, RaisedFlagNamesTheKind) {
  ClearFaultFlags();
  double value = GetParam().operation();
  FpBarrier(value);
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
                                  volatile long double big = 1e4000L;
                                  long double r = big * big;
                                  FpBarrier(r);
                                  return 0.0;
                                },
                                MathFault::Overflow}));

TEST(MathError, CarriesKindAndRussianText) {
  const MathError error(MathFault::DivisionByZero);
  EXPECT_EQ(error.Kind(), MathFault::DivisionByZero);
  EXPECT_STREQ(error.what(), "Деление на ноль");
  EXPECT_STREQ(FaultName(MathFault::Overflow), "overflow");
}

TEST(RequireFinite, ClassifiesNonFiniteValues) {
  EXPECT_NO_THROW(RequireFinite(1.0L));
  try {
    RequireFinite(std::numeric_limits<long double>::quiet_NaN());
    FAIL();
  } catch (const MathError& e) {
    EXPECT_EQ(e.Kind(), MathFault::InvalidOperation);
  }
  ClearFaultFlags();
  try {
    RequireFinite(std::numeric_limits<long double>::infinity());
    FAIL();
  } catch (const MathError& e) {
    EXPECT_EQ(e.Kind(), MathFault::Overflow);
  }
}

TEST(TRealFunction, CallsTheBoundCallableWithoutCopyingIt) {
  int calls = 0;
  auto square = [&calls](double x) -> Extended {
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
