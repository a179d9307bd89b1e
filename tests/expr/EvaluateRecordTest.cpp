// What an evaluation does to its record: the node values it leaves, repeated and failed
// evaluations, recompilation into a used record, tables filled without the parser.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/Constants.h"
#include "core/MathError.h"
#include "expr/DegreeError.h"
#include "expr/EvalLam.h"
#include "expr/MathParser.h"
#include "expr/OpCodes.h"

namespace orvelta {

void PrintTo(const OpCodeRow& row, std::ostream* os) {
  *os << row.name;
}

namespace {

TEST(EvaluateRecord, StoresEveryNodeAndTheFixedSlots) {
  TMathFunction f;
  ASSERT_EQ(f.Parse("2*x+0.1"), prOk);  // 1 add(2, 5); 2 mul(3, 4); 3 "2"; 4 x; 5 "0.1"
  ASSERT_EQ(f.NodeCount, 5u);
  EXPECT_EQ(f.Evaluate(1, 7, 8), 2.1000000014901161);
  EXPECT_EQ(f.Values[1], 2.1000000014901161);
  EXPECT_EQ(f.Values[2], 2);
  EXPECT_EQ(f.Values[3], 2);
  EXPECT_EQ(f.Values[4], 1);
  EXPECT_EQ(f.Values[5], 0.100000001490116119384765625);
  EXPECT_EQ(f.Slots[1], 1);
  EXPECT_EQ(f.Slots[2], 7);
  EXPECT_EQ(f.Slots[3], 8);
  EXPECT_EQ(f.Slots[4], 3.141592653589793);
  EXPECT_EQ(f.Slots[5], static_cast<double>(std::exp(1.0L)));
}

TEST(EvaluateRecord, TakesTAndZFromItsArguments) {
  TMathFunction f;
  ASSERT_EQ(f.Parse("x-(-t-z)"), prOk);
  EXPECT_EQ(f.Evaluate(1, 2, 3), 6);
  ASSERT_EQ(f.Parse("t+z"), prOk);
  EXPECT_EQ(f.Evaluate(5, 0, 0), 0);
}

TEST(EvaluateRecord, RepeatedEvaluationGivesIdenticalResults) {
  TMathFunction f;
  ASSERT_EQ(f.Parse("Exp(-x^2)*Cos(5*x)+BesselJ(0.5,x)*Hat(x/3)"), prOk);
  for (double x = 0; x <= 4; x += 0.125) {  // J of half order is real for x >= 0
    const double first = f.Evaluate(x, 0, 0);
    const std::vector<double> values = f.Values;
    EXPECT_EQ(f.Evaluate(x, 0, 0), first) << x;
    EXPECT_EQ(f.Values, values) << x;
  }
}

TEST(EvaluateRecord, EvaluatesAgainAfterAFault) {
  TMathFunction f;
  ASSERT_EQ(f.Parse("1/x"), prOk);
  EXPECT_THROW(f.Evaluate(0, 0, 0), MathError);
  EXPECT_EQ(f.Evaluate(4, 0, 0), 0.25);
  ASSERT_EQ(f.Parse("LegendreP(x,0.5)"), prOk);
  EXPECT_THROW(f.Evaluate(1.5, 0, 0), DegreeError);
  EXPECT_EQ(f.Evaluate(2, 0, 0), -0.125);
}

TEST(EvaluateRecord, DegreeErrorStopsBeforeTheLowerNodes) {
  // 1 add(2, 3); 2 x; 3 LegendreP(4, 5): node 1 keeps the value of the previous evaluation.
  TMathFunction f;
  ASSERT_EQ(f.Parse("x+LegendreP(x,0.5)"), prOk);
  ASSERT_EQ(f.Evaluate(2, 0, 0), 1.875);
  EXPECT_THROW(f.Evaluate(2.5, 0, 0), DegreeError);
  EXPECT_EQ(f.Values[1], 1.875);
  EXPECT_EQ(f.Values[2], 2.5) << "the leaf above it was computed";
}

TEST(EvaluateRecord, RecompilingIntoAUsedRecordGivesTheSameTree) {
  const char* const texts[] = {"Sin(pi*x)", "2*x+0.1", "if(0.5,x,1-x)", "el*x",
                               "LegendreP(3,x)*Exp(-x^2)+1.5"};
  TMathFunction used;
  ASSERT_EQ(used.Parse("BesselJ(0.5,x)*Hat(2*x-0.25)+3.25^x-Lam(x)/7+Sqr(t)*z"), prOk);
  EXPECT_THROW(used.Evaluate(0.3, 0, 0), MathError) << "Lam with its state at zero";
  for (const char* text : texts) {
    TMathFunction fresh;
    ASSERT_EQ(fresh.Parse(text), prOk) << text;
    ASSERT_EQ(used.Parse(text), prOk) << text;
    ASSERT_EQ(used.NodeCount, fresh.NodeCount) << text;
    ASSERT_EQ(used.SlotCount, fresh.SlotCount) << text;
    for (std::uint32_t i = 1; i <= fresh.NodeCount; ++i) {
      EXPECT_EQ(used.Ops[i], fresh.Ops[i]) << text << " node " << i;
    }
    for (std::uint32_t s = kFirstLiteralSlot; s <= fresh.SlotCount; ++s) {
      EXPECT_EQ(used.Slots[s], fresh.Slots[s]) << text << " slot " << s;
    }
    for (double x : {-0.75, 0.0, 0.25, 0.5, 0.9}) {
      EXPECT_EQ(used.Evaluate(x, 0, 0), fresh.Evaluate(x, 0, 0)) << text << " at " << x;
    }
  }
}

// A record of `nodes` leaves reading slot 0 and `literals` literal slots, filled by hand as a
// caller without the parser would.
TMathFunction HandFilled(std::uint32_t nodes, std::uint32_t literals = 0) {
  TMathFunction f;
  f.NodeCount = nodes;
  f.SlotCount = kFirstLiteralSlot - 1 + literals;
  f.Values.assign(nodes + 1, 0.0);
  f.Args.assign(nodes + 1, {0, 0, 0, 0});
  f.Ops.assign(nodes + 1, opLoad);
  f.Slots.assign(f.SlotCount + 1, 0.0);
  return f;
}

// A record filled by hand, without the parser: the evaluator prepares it on first use.
TEST(EvaluateRecord, EvaluatesATableFilledByHand) {
  TMathFunction f = HandFilled(4);
  f.Ops[1] = opSin;  // Sin(pi*x)
  f.Args[1][1] = 2;
  f.Ops[2] = opMul;
  f.Args[2][1] = 3;
  f.Args[2][2] = 4;
  f.Args[3][1] = kSlotPi;
  f.Args[4][1] = kSlotX;
  EXPECT_EQ(f.Evaluate(0.5, 0, 0), 1);
  EXPECT_EQ(f.Values[2], kPiDouble / 2);

  // A copy owns its own tables and evaluates on its own.
  TMathFunction copy = f;
  EXPECT_EQ(copy.Evaluate(1.0 / 6, 0, 0),
            static_cast<double>(std::sin(static_cast<long double>(kPiDouble / 6))));
  EXPECT_EQ(f.Values[2], kPiDouble / 2);
}

TEST(EvaluateRecord, RefusesATableThatIsNotATree) {
  TMathFunction never;
  EXPECT_THROW(never.Evaluate(0, 0, 0), std::logic_error) << "nothing compiled";

  TMathFunction f = HandFilled(2);
  f.Ops[1] = opAdd;  // operand 1 is the node itself: not evaluable in descending order
  f.Args[1][1] = 1;
  f.Args[1][2] = 2;
  f.Args[2][1] = kSlotX;
  EXPECT_THROW(f.Evaluate(0, 0, 0), std::logic_error);
}

// Every opcode row has its own case in the evaluator's switch: one node of that opcode over
// operands x = 1, 0.5 and 0.25 (valid for every function) evaluates to a finite value, where the
// switch's default branch would yield NaN and an invalid operation.
class EveryOpCode : public ::testing::TestWithParam<OpCodeRow> {
 protected:
  void SetUp() override {
    LamKind = kLamWhole;  // a closed form, so that "Lam" does not fault on its zero state
    LamLen = 1;
  }
  void TearDown() override {
    LamKind = 0;
    LamLen = 0;
  }
};

TEST_P(EveryOpCode, HasACaseInTheEvaluator) {
  const OpCodeRow& row = GetParam();
  TMathFunction f = HandFilled(1 + static_cast<std::uint32_t>(row.operands), 2);
  f.Slots[kFirstLiteralSlot] = 0.5;
  f.Slots[kFirstLiteralSlot + 1] = 0.25;
  const std::uint32_t operandSlots[] = {kSlotX, kFirstLiteralSlot, kFirstLiteralSlot + 1};
  if (row.op == opLoad) {
    f.Args[1][1] = kSlotX;
  } else {
    f.Ops[1] = row.op;
    for (int k = 0; k < row.operands; ++k) {
      f.Args[1][k + 1] = static_cast<std::uint32_t>(k + 2);
      f.Args[k + 2][1] = operandSlots[k];
    }
  }
  double value = 0;
  ASSERT_NO_THROW(value = f.Evaluate(1, 0, 0)) << row.name;
  EXPECT_TRUE(std::isfinite(value)) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryOpCode, ::testing::ValuesIn(kOpCodeRows),
                         [](const ::testing::TestParamInfo<OpCodeRow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace orvelta
