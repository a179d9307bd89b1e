#pragma once
// Assertions shared by every test program: closeness of extended values and the expectation
// that a computation ends with a given arithmetic fault (after fmt's EXPECT_THROW_MSG).
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

#include "core/Extended.h"
#include "core/MathError.h"

namespace orvelta::testing_support {

// |got − want| ≤ tolerance, with both values and the difference in the failure message.
inline ::testing::AssertionResult Close(Extended got, Extended want, Extended tolerance) {
  const Extended difference = std::fabs(got - want);
  if (difference <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::setprecision(21) << got << " differs from " << want
                                       << " by " << difference << " > " << tolerance;
}

// Runs fn and checks that it throws MathError of the given kind; the fault flags are cleared
// afterwards so that one case cannot leak its flags into the next.
template <class Fn>
::testing::AssertionResult Faults(MathFault kind, Fn&& fn) {
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  try {
    fn();
    result = ::testing::AssertionFailure() << "no error, expected " << FaultName(kind);
  } catch (const MathError& e) {
    if (e.Kind() != kind)
      result = ::testing::AssertionFailure()
               << "got " << FaultName(e.Kind()) << ", expected " << FaultName(kind);
  }
  ClearFaultFlags();
  return result;
}

}  // namespace orvelta::testing_support

// EXPECT_FAULT(kind, statement): the statement throws MathError of that kind.
#define EXPECT_FAULT(kind, statement) \
  EXPECT_TRUE(::orvelta::testing_support::Faults((kind), [&] { (void)(statement); }))
