/*
 * Pins down what TExperiment::CheckParams does with the entry texts: which step fails first, the
 * message it gives, the entry that takes the focus, and the fields written by then. A table of
 * cases starts from the initial texts, changes a few entries and compares the whole outcome. The
 * formula is checked first, then the number of terms, the number of nodes and the entries of the
 * chosen basis, so two bad entries give the earlier one's message. The later tests read the stored
 * fields directly, one of them after two checks on the same object.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/MathError.h"
#include "experiment/Experiment.h"
#include "support/CaseNames.h"
#include "support/RunSupport.h"
#include "support/TestSupport.h"

namespace orvelta {
namespace {

// Shared by many rows for entries that are unreadable or out of range, so there the expected focus
// is what tells the failures apart.
constexpr const char* kError = "Ошибка";
constexpr const char* kUnknownName = "Встречена неизвестная функция или оператор";
constexpr const char* kTermsPositive = "Ошибка. Кол-во членов ряда должно быть положительным";
constexpr const char* kNodesPositive = "Ошибка. Кол-во узлов в сетке должно быть положительным";

// The limit is passed as text so that the whole message can be compared. It applies to the
// product: 1000 terms by 100000 nodes is exactly 100000000 and passes, 1000 by 100001 is 100001000
// and fails. The Bessel basis stops at 10000000, so 100 by 100001 is already too much, though each
// number alone is allowed.
std::string WorkMessage(const char* limit) {
  return std::string(
             "Ошибка. Произведение кол-ва членов ряда на кол-во узлов в сетке должно "
             "быть не больше ") +
         limit;
}

using testing_support::Edit;

// The initial texts with the case's basis and edits; the outcome the check must report.
struct CheckCase {
  const char* why;
  std::int32_t basis;
  std::vector<Edit> edits;
  bool ok;
  std::string message;
  // Unchanged on success, and also when both coefficients of a pair are zero, since neither entry
  // alone is at fault.
  TEntry focus;
  bool firstKind = true;
};

// Pointers to members let a row name the entry it changes as plain data.
constexpr auto kFuncEdit = &TEntryTexts::FuncEdit;
// Whole numbers from 1 to 10000, decimal or hexadecimal. 0x10 is 16 and passes; $FFFFFFFF, which
// is -1 in 32 bits, gets the message for a count that is not positive; 10.0 is refused as
// unreadable although its value is whole.
constexpr auto kCountEdit = &TEntryTexts::CountEdit;
constexpr auto kGraphEdit = &TEntryTexts::GraphEdit;
// Zero is allowed here as long as EditB1 is not zero too. The test is on the value, not the text:
// -0.0 with 0e5 fails, while 4.9406564584124654e-324, the smallest positive double, passes. The
// row that sets only a1 to 0 relies on the initial b1 being zero.
constexpr auto kEditA1 = &TEntryTexts::EditA1;
constexpr auto kEditB1 = &TEntryTexts::EditB1;
constexpr auto kEditA2 = &TEntryTexts::EditA2;
constexpr auto kEditB2 = &TEntryTexts::EditB2;
// Must be above zero, and blanks around the number are accepted. The Bessel basis takes its length
// from LabeledEdit3 instead and passes even with 0 here.
constexpr auto kLenEdit = &TEntryTexts::LenEdit;
// With b in Edit5, a·L/b + ν must not be negative beyond rounding. For a = -0.1, b = 1, L = 3 and
// ν = 0.3 the typed sum is 0, but in doubles 0.1·3 gives 0.30000000000000004 and the sum falls
// about 5.6e-17 below zero; it still passes. With a = -0.1000001 the sum is -3e-7, too large for
// rounding, and the check fails with the focus on this entry.
constexpr auto kEdit4 = &TEntryTexts::Edit4;
constexpr auto kEdit5 = &TEntryTexts::Edit5;
constexpr auto kLabeledEdit3 = &TEntryTexts::LabeledEdit3;
// The order runs from 0 to 1000 and tightens the other Bessel limits when it is high. The rows fit
// a factor of 50/ν above order 50: order 500 leaves 1000·50/500 = 100 terms, so 101 fail; order
// 100 leaves a product of 10000000·50/100 = 5000000, so 500 by 10001 = 5000500 fails.
constexpr auto kLabeledEdit4 = &TEntryTexts::LabeledEdit4;

using testing_support::PrintTo;

class CheckParamsTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckParamsTest, ReportsTheFirstFailingStep) {
  const CheckCase& c = GetParam();
  // A fresh object for each row, so nothing stored by an earlier check can affect the outcome.
  TExperiment page;
  const TCheckOutcome outcome =
      page.CheckParams(testing_support::EditedTexts(c.basis, c.edits, c.firstKind));
  EXPECT_EQ(outcome.Ok, c.ok) << c.why;
  EXPECT_EQ(outcome.Message, c.message) << c.why;
  EXPECT_EQ(outcome.Focus, c.focus) << c.why << ": focus " << EntryName(outcome.Focus);
}

CheckCase Passes(const char* why, std::int32_t basis, std::vector<Edit> edits,
                 bool firstKind = true) {
  return {why, basis, std::move(edits), true, "", TEntry::Unchanged, firstKind};
}
CheckCase Fails(const char* why, std::int32_t basis, std::vector<Edit> edits, std::string message,
                TEntry focus) {
  return {why, basis, std::move(edits), false, std::move(message), focus};
}

// Several limits are tried from both sides, such as 10000 terms against 10001. A bad entry on a
// page the chosen basis does not use must pass, which shows that the page is not read. Rows with
// two faults, such as a zero count with unreadable nodes, fix which one is reported. A new row
// should hold no fault earlier than the one it is about, since that one would be reported instead.
INSTANTIATE_TEST_SUITE_P(
    Steps, CheckParamsTest,
    ::testing::Values(
        Passes("initial texts, trigonometric", kTrigonometricBasis, {}),
        Passes("initial texts, Legendre", kLegendreBasis, {}),
        Passes("initial texts, Chebyshev", kChebyshevBasis, {}),
        Passes("initial texts, Bessel", kBesselBasis, {}),
        // The formula comes first and its four messages are fixed.
        Fails("unknown name", kTrigonometricBasis, {{kFuncEdit, "sin(x)"}}, kUnknownName,
              TEntry::FuncEdit),
        Fails("brackets", kTrigonometricBasis, {{kFuncEdit, "Sin(x"}},
              "В выражении содержится неравное количество открывающих и закрывающих скобок",
              TEntry::FuncEdit),
        Fails("bad character", kTrigonometricBasis, {{kFuncEdit, "x#1"}},
              "Обнаружен недопустимый символ", TEntry::FuncEdit),
        Fails("bad number", kTrigonometricBasis, {{kFuncEdit, "2x"}}, "Вероятно, пропущен оператор",
              TEntry::FuncEdit),
        Fails("formula error before an unreadable count", kTrigonometricBasis,
              {{kFuncEdit, "sin(x)"}, {kCountEdit, "abc"}}, kUnknownName, TEntry::FuncEdit),
        // Series terms and grid nodes.
        Fails("count not an integer", kTrigonometricBasis, {{kCountEdit, "abc"}}, kError,
              TEntry::CountEdit),
        Fails("count with a fraction", kTrigonometricBasis, {{kCountEdit, "10.0"}}, kError,
              TEntry::CountEdit),
        Fails("count zero", kTrigonometricBasis, {{kCountEdit, "0"}}, kTermsPositive,
              TEntry::CountEdit),
        Fails("count negative hexadecimal", kTrigonometricBasis, {{kCountEdit, "$FFFFFFFF"}},
              kTermsPositive, TEntry::CountEdit),
        Passes("count hexadecimal", kTrigonometricBasis, {{kCountEdit, "0x10"}}),
        Passes("count at its limit", kTrigonometricBasis, {{kCountEdit, "10000"}}),
        Fails("count above its limit", kTrigonometricBasis, {{kCountEdit, "10001"}},
              "Ошибка. Кол-во членов ряда должно быть не больше 10000", TEntry::CountEdit),
        Fails("nodes not an integer", kTrigonometricBasis, {{kGraphEdit, "abc"}}, kError,
              TEntry::GraphEdit),
        Fails("nodes zero", kTrigonometricBasis, {{kGraphEdit, "0"}}, kNodesPositive,
              TEntry::GraphEdit),
        Passes("nodes at their limit", kTrigonometricBasis, {{kGraphEdit, "1000000"}}),
        Fails("nodes above their limit", kTrigonometricBasis, {{kGraphEdit, "1000001"}},
              "Ошибка. Кол-во узлов в сетке должно быть не больше 1000000", TEntry::GraphEdit),
        Fails("count before nodes", kTrigonometricBasis, {{kCountEdit, "0"}, {kGraphEdit, "abc"}},
              kTermsPositive, TEntry::CountEdit),
        // N·M is bounded by what the family's basis values cost.
        Passes("polynomial work at its limit", kLegendreBasis,
               {{kCountEdit, "1000"}, {kGraphEdit, "100000"}}),
        Fails("polynomial work above its limit", kChebyshevBasis,
              {{kCountEdit, "10000"}, {kGraphEdit, "10001"}}, WorkMessage("100000000"),
              TEntry::CountEdit),
        Passes("trigonometric work at its limit", kTrigonometricBasis,
               {{kCountEdit, "1000"}, {kGraphEdit, "100000"}}),
        Fails("trigonometric work above its limit", kTrigonometricBasis,
              {{kCountEdit, "1000"}, {kGraphEdit, "100001"}}, WorkMessage("100000000"),
              TEntry::CountEdit),
        Passes("Bessel work at its limit", kBesselBasis,
               {{kCountEdit, "1000"}, {kGraphEdit, "10000"}}),
        Fails("Bessel work above its limit", kBesselBasis,
              {{kCountEdit, "100"}, {kGraphEdit, "100001"}}, WorkMessage("10000000"),
              TEntry::CountEdit),
        Fails("Bessel count above its own limit", kBesselBasis,
              {{kCountEdit, "1001"}, {kGraphEdit, "10"}},
              "Ошибка. Для функций Бесселя кол-во членов ряда должно быть не больше 1000",
              TEntry::CountEdit),
        Passes("Bessel order at its limit", kBesselBasis,
               {{kLabeledEdit4, "1000"}, {kCountEdit, "50"}, {kGraphEdit, "1000"}}),
        Fails("Bessel order above its limit", kBesselBasis, {{kLabeledEdit4, "1000.5"}},
              "Ошибка. Порядок функций должен быть не больше 1000", TEntry::LabeledEdit4),
        Fails("a high order lowers the Bessel count limit", kBesselBasis,
              {{kLabeledEdit4, "500"}, {kCountEdit, "101"}},
              "Ошибка. Для функций Бесселя этого порядка кол-во членов ряда должно быть не "
              "больше 100",
              TEntry::CountEdit),
        Fails("a high order lowers the Bessel work limit", kBesselBasis,
              {{kLabeledEdit4, "100"}, {kCountEdit, "500"}, {kGraphEdit, "10001"}},
              WorkMessage("5000000"), TEntry::CountEdit),
        Passes("orders up to the cost unit keep the full Bessel limits", kBesselBasis,
               {{kLabeledEdit4, "50"}, {kCountEdit, "1000"}, {kGraphEdit, "1000"}}),
        // Trigonometric page.
        Fails("a1 with a comma", kTrigonometricBasis, {{kEditA1, "1,5"}}, kError, TEntry::EditA1),
        Fails("b1 unreadable", kTrigonometricBasis, {{kEditB1, "b"}}, kError, TEntry::EditB1),
        Fails("a1 and b1 both zero keep the focus", kTrigonometricBasis, {{kEditA1, "0"}}, kError,
              TEntry::Unchanged),
        Fails("negative zero counts as zero", kTrigonometricBasis,
              {{kEditA1, "-0.0"}, {kEditB1, "0e5"}}, kError, TEntry::Unchanged),
        Passes("the smallest nonzero value is not zero", kTrigonometricBasis,
               {{kEditA1, "4.9406564584124654e-324"}}),
        Fails("a2 unreadable", kTrigonometricBasis, {{kEditA2, ""}}, kError, TEntry::EditA2),
        Fails("b2 unreadable", kTrigonometricBasis, {{kEditB2, "1e"}}, kError, TEntry::EditB2),
        Fails("a2 and b2 both zero keep the focus", kTrigonometricBasis, {{kEditA2, "0"}}, kError,
              TEntry::Unchanged),
        Fails("length zero", kTrigonometricBasis, {{kLenEdit, "0"}}, kError, TEntry::LenEdit),
        Fails("length negative", kTrigonometricBasis, {{kLenEdit, "-1"}}, kError, TEntry::LenEdit),
        Passes("real texts with sign and exponent", kTrigonometricBasis,
               {{kEditA1, "+1.5"}, {kEditB1, "15e-1"}, {kLenEdit, " 2 "}}),
        Passes("trigonometric basis ignores the Bessel page", kTrigonometricBasis,
               {{kEdit4, "?"}, {kLabeledEdit3, "0"}, {kLabeledEdit4, "-1"}}),
        // Bessel page.
        Fails("Bessel a unreadable", kBesselBasis, {{kEdit4, "1,0"}}, kError, TEntry::Edit4),
        Fails("Bessel b unreadable", kBesselBasis, {{kEdit5, "-"}}, kError, TEntry::Edit5),
        Fails("Bessel a and b both zero keep the focus", kBesselBasis, {{kEdit4, "0"}}, kError,
              TEntry::Unchanged),
        Fails("Bessel length zero", kBesselBasis, {{kLabeledEdit3, "0"}}, kError,
              TEntry::LabeledEdit3),
        Passes("Bessel order zero passes", kBesselBasis, {{kLabeledEdit4, "0"}}),
        Fails("Bessel order negative", kBesselBasis, {{kLabeledEdit4, "-0.5"}}, kError,
              TEntry::LabeledEdit4),
        Fails("Bessel mixed condition with a negative eigenvalue", kBesselBasis,
              {{kEdit4, "-1"}, {kEdit5, "1"}},
              "Ошибка. При a·L/b + ν < 0 у задачи есть отрицательное собственное значение; "
              "такие граничные условия не поддерживаются",
              TEntry::Edit4),
        Passes("Bessel mixed condition with a zero eigenvalue passes", kBesselBasis,
               {{kEdit4, "-0.7"}, {kEdit5, "1"}}),
        // a·L/b + ν = 0 as typed, below 0 by a unit of rounding in binary.
        Passes("Bessel zero eigenvalue in decimal, below it in binary", kBesselBasis,
               {{kEdit4, "-0.1"}, {kEdit5, "1"}, {kLabeledEdit3, "3"}, {kLabeledEdit4, "0.3"}}),
        Passes("Bessel zero eigenvalue in decimal, short interval", kBesselBasis,
               {{kEdit4, "-0.2"}, {kEdit5, "1"}, {kLabeledEdit3, "1.5"}, {kLabeledEdit4, "0.3"}}),
        Passes("Bessel zero eigenvalue in decimal, long interval", kBesselBasis,
               {{kEdit4, "-0.1"}, {kEdit5, "1"}, {kLabeledEdit3, "7"}, {kLabeledEdit4, "0.7"}}),
        Fails("Bessel negative eigenvalue beyond the rounding of the entries", kBesselBasis,
              {{kEdit4, "-0.1000001"}, {kEdit5, "1"}, {kLabeledEdit3, "3"}, {kLabeledEdit4, "0.3"}},
              "Ошибка. При a·L/b + ν < 0 у задачи есть отрицательное собственное значение; "
              "такие граничные условия не поддерживаются",
              TEntry::Edit4),
        Passes("Bessel basis ignores the trigonometric page", kBesselBasis,
               {{kEditA1, "?"}, {kLenEdit, "0"}}),
        // The polynomial bases read no page of their own.
        Passes("Legendre ignores both pages", kLegendreBasis, {{kEditA1, "1,5"}, {kEdit4, "1,5"}}),
        Passes("Chebyshev ignores both pages", kChebyshevBasis,
               {{kLenEdit, ""}, {kLabeledEdit4, "-1"}}, /*firstKind=*/false)));

TEST(CheckParamsFields, RewritesTheFieldsUpToTheFailingStep) {
  TExperiment page;
  // Marker values that no entry below supplies, so a field that CheckParams did not write can be
  // recognised at the end.
  page.FB2 = 42.0;
  page.FLen = 7.0;
  TEntryTexts texts;
  texts.CountEdit = "-3";
  EXPECT_FALSE(page.CheckParams(texts).Ok);
  EXPECT_EQ(page.FTermCount, -3) << "a count that is not positive is still stored";

  // The same object and texts go through a second check; now the entries are good up to b2, so it
  // stops later.
  texts.CountEdit = "12";
  texts.GraphEdit = "50";
  texts.EditA1 = "2";
  texts.EditB1 = "3";
  texts.EditA2 = "4";
  texts.EditB2 = "bad";
  EXPECT_FALSE(page.CheckParams(texts).Ok);
  EXPECT_EQ(page.FTermCount, 12);
  EXPECT_EQ(page.FNodeCount, 50);
  // The test never sets texts.Basis, so this also fixes the default of TEntryTexts.
  EXPECT_EQ(page.FBasis, kTrigonometricBasis);
  EXPECT_EQ(page.FA1, 2.0);
  EXPECT_EQ(page.FB1, 3.0);
  EXPECT_EQ(page.FA2, 4.0);
  EXPECT_EQ(page.FB2, 42.0) << "the failing entry leaves its field alone";
  EXPECT_EQ(page.FLen, 7.0) << "later steps are not performed";
}

TEST(CheckParamsFields, BesselPageFillsTheSharedFields) {
  TExperiment page;
  TEntryTexts texts;
  texts.Basis = kBesselBasis;
  // GCC 12 at -O3 warns falsely (-Wrestrict, GCC bug 105329) on a one-letter literal here.
  texts.Edit4 = std::string("2");
  texts.Edit5 = "0.5";
  texts.LabeledEdit3 = "3";
  texts.LabeledEdit4 = "1.25";
  // These entries meet the sign condition: a·L/b + ν = 2·3/0.5 + 1.25 = 13.25. The fields are
  // worth comparing only after a full check, hence the ASSERT.
  ASSERT_TRUE(page.CheckParams(texts).Ok);
  // The Bessel a, b and length land in the fields that otherwise hold a1, b1 and the trigonometric
  // length, so their meaning depends on FBasis. The typed values are exact in binary, which lets
  // plain equality serve.
  EXPECT_EQ(page.FA1, 2.0);
  EXPECT_EQ(page.FB1, 0.5);
  EXPECT_EQ(page.FLen, 3.0);
  EXPECT_EQ(page.FOrder, 1.25);
  EXPECT_EQ(page.FBasis, kBesselBasis);
}

TEST(CheckParamsFields, LiteralBeyondSinglePrecisionIsAnOverflow) {
  TExperiment page;
  TEntryTexts texts;
  // 1e39 fits a double but exceeds the largest float, about 3.4e38. The formula errors in the
  // table come back as an outcome with a message; this one leaves CheckParams as a MathError, so a
  // caller has to be ready for both.
  texts.FuncEdit = "1e39*x";
  EXPECT_FAULT(MathFault::Overflow, page.CheckParams(texts));
}

}  // namespace
}  // namespace orvelta
