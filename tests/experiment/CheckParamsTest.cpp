#include <gtest/gtest.h>

#include <string>

#include "core/MathError.h"
#include "experiment/Experiment.h"

namespace orvelta {
namespace {

constexpr const char* kError = "Ошибка";
constexpr const char* kUnknownName = "Встречена неизвестная функция или оператор";
constexpr const char* kTermsPositive = "Ошибка. Кол-во членов ряда должно быть положительным";
constexpr const char* kNodesPositive = "Ошибка. Кол-во узлов в сетке должно быть положительным";

std::string WorkMessage(const char* limit) {
  return std::string(
             "Ошибка. Произведение кол-ва членов ряда на кол-во узлов в сетке должно "
             "быть не больше ") +
         limit;
}

struct CheckCase {
  const char* why;
  void (*edit)(TEntryTexts&);
  bool ok;
  std::string message;
  TEntry focus;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.why;
}

class CheckParamsTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckParamsTest, ReportsTheFirstFailingStep) {
  const CheckCase& c = GetParam();
  TEntryTexts texts;
  c.edit(texts);
  TExperiment page;
  const TCheckOutcome outcome = page.CheckParams(texts);
  EXPECT_EQ(outcome.Ok, c.ok) << c.why;
  EXPECT_EQ(outcome.Message, c.message) << c.why;
  EXPECT_EQ(outcome.Focus, c.focus) << c.why << ": focus " << EntryName(outcome.Focus);
}

constexpr auto kPass = TEntry::Unchanged;

INSTANTIATE_TEST_SUITE_P(
    Steps, CheckParamsTest,
    ::testing::Values(
        CheckCase{"initial texts, trigonometric", [](TEntryTexts&) {}, true, "", kPass},
        CheckCase{"initial texts, Legendre", [](TEntryTexts& t) { t.Basis = kLegendreBasis; },
                  true, "", kPass},
        CheckCase{"initial texts, Chebyshev", [](TEntryTexts& t) { t.Basis = kChebyshevBasis; },
                  true, "", kPass},
        CheckCase{"initial texts, Bessel", [](TEntryTexts& t) { t.Basis = kBesselBasis; }, true,
                  "", kPass},
        // The formula comes first and its four messages are fixed.
        CheckCase{"unknown name", [](TEntryTexts& t) { t.FuncEdit = "sin(x)"; }, false,
                  kUnknownName, TEntry::FuncEdit},
        CheckCase{"brackets", [](TEntryTexts& t) { t.FuncEdit = "Sin(x"; }, false,
                  "В выражении содержится неравное количество открывающих и закрывающих скобок",
                  TEntry::FuncEdit},
        CheckCase{"bad character", [](TEntryTexts& t) { t.FuncEdit = "x#1"; }, false,
                  "Обнаружен недопустимый символ", TEntry::FuncEdit},
        CheckCase{"bad number", [](TEntryTexts& t) { t.FuncEdit = "2x"; }, false,
                  "Вероятно, пропущен оператор", TEntry::FuncEdit},
        CheckCase{"formula error before an unreadable count",
                  [](TEntryTexts& t) {
                    t.FuncEdit = "sin(x)";
                    t.CountEdit = "abc";
                  },
                  false, kUnknownName, TEntry::FuncEdit},
        // Series terms and grid nodes.
        CheckCase{"count not an integer", [](TEntryTexts& t) { t.CountEdit = "abc"; }, false,
                  kError, TEntry::CountEdit},
        CheckCase{"count with a fraction", [](TEntryTexts& t) { t.CountEdit = "10.0"; }, false,
                  kError, TEntry::CountEdit},
        CheckCase{"count zero", [](TEntryTexts& t) { t.CountEdit = "0"; }, false,
                  kTermsPositive, TEntry::CountEdit},
        CheckCase{"count negative hexadecimal", [](TEntryTexts& t) { t.CountEdit = "$FFFFFFFF"; },
                  false, kTermsPositive, TEntry::CountEdit},
        CheckCase{"count hexadecimal", [](TEntryTexts& t) { t.CountEdit = "0x10"; }, true, "",
                  kPass},
        CheckCase{"count at its limit", [](TEntryTexts& t) { t.CountEdit = "10000"; }, true, "",
                  kPass},
        CheckCase{"count above its limit", [](TEntryTexts& t) { t.CountEdit = "10001"; }, false,
                  "Ошибка. Кол-во членов ряда должно быть не больше 10000", TEntry::CountEdit},
        CheckCase{"nodes not an integer", [](TEntryTexts& t) { t.GraphEdit = "abc"; }, false,
                  kError, TEntry::GraphEdit},
        CheckCase{"nodes zero", [](TEntryTexts& t) { t.GraphEdit = "0"; }, false, kNodesPositive,
                  TEntry::GraphEdit},
        CheckCase{"nodes at their limit", [](TEntryTexts& t) { t.GraphEdit = "1000000"; }, true,
                  "", kPass},
        CheckCase{"nodes above their limit", [](TEntryTexts& t) { t.GraphEdit = "1000001"; },
                  false, "Ошибка. Кол-во узлов в сетке должно быть не больше 1000000",
                  TEntry::GraphEdit},
        CheckCase{"count before nodes",
                  [](TEntryTexts& t) {
                    t.CountEdit = "0";
                    t.GraphEdit = "abc";
                  },
                  false, kTermsPositive, TEntry::CountEdit},
        // N·M is bounded by what the family's basis values cost.
        CheckCase{"polynomial work at its limit",
                  [](TEntryTexts& t) {
                    t.Basis = kLegendreBasis;
                    t.CountEdit = "1000";
                    t.GraphEdit = "100000";
                  },
                  true, "", kPass},
        CheckCase{"polynomial work above its limit",
                  [](TEntryTexts& t) {
                    t.Basis = kChebyshevBasis;
                    t.CountEdit = "10000";
                    t.GraphEdit = "10001";
                  },
                  false, WorkMessage("100000000"), TEntry::CountEdit},
        CheckCase{"trigonometric work at its limit",
                  [](TEntryTexts& t) {
                    t.CountEdit = "1000";
                    t.GraphEdit = "100000";
                  },
                  true, "", kPass},
        CheckCase{"trigonometric work above its limit",
                  [](TEntryTexts& t) {
                    t.CountEdit = "1000";
                    t.GraphEdit = "100001";
                  },
                  false, WorkMessage("100000000"), TEntry::CountEdit},
        CheckCase{"Bessel work at its limit",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.CountEdit = "1000";
                    t.GraphEdit = "10000";
                  },
                  true, "", kPass},
        CheckCase{"Bessel work above its limit",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.CountEdit = "100";
                    t.GraphEdit = "100001";
                  },
                  false, WorkMessage("10000000"), TEntry::CountEdit},
        CheckCase{"Bessel count above its own limit",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.CountEdit = "1001";
                    t.GraphEdit = "10";
                  },
                  false, "Ошибка. Для функций Бесселя кол-во членов ряда должно быть не больше 1000",
                  TEntry::CountEdit},
        CheckCase{"Bessel order at its limit",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.LabeledEdit4 = "1000";
                    t.CountEdit = "50";
                    t.GraphEdit = "1000";
                  },
                  true, "", kPass},
        CheckCase{"Bessel order above its limit",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.LabeledEdit4 = "1000.5";
                  },
                  false, "Ошибка. Порядок функций должен быть не больше 1000",
                  TEntry::LabeledEdit4},
        CheckCase{"a high order lowers the Bessel count limit",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.LabeledEdit4 = "500";
                    t.CountEdit = "101";
                  },
                  false,
                  "Ошибка. Для функций Бесселя этого порядка кол-во членов ряда должно быть не "
                  "больше 100",
                  TEntry::CountEdit},
        CheckCase{"a high order lowers the Bessel work limit",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.LabeledEdit4 = "100";
                    t.CountEdit = "500";
                    t.GraphEdit = "10001";
                  },
                  false, WorkMessage("5000000"), TEntry::CountEdit},
        CheckCase{"orders up to the cost unit keep the full Bessel limits",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.LabeledEdit4 = "50";
                    t.CountEdit = "1000";
                    t.GraphEdit = "1000";
                  },
                  true, "", kPass},
        // Trigonometric page.
        CheckCase{"a1 with a comma", [](TEntryTexts& t) { t.EditA1 = "1,5"; }, false, kError,
                  TEntry::EditA1},
        CheckCase{"b1 unreadable", [](TEntryTexts& t) { t.EditB1 = "b"; }, false, kError,
                  TEntry::EditB1},
        CheckCase{"a1 and b1 both zero keep the focus",
                  [](TEntryTexts& t) { t.EditA1 = "0"; }, false, kError, TEntry::Unchanged},
        CheckCase{"negative zero counts as zero",
                  [](TEntryTexts& t) {
                    t.EditA1 = "-0.0";
                    t.EditB1 = "0e5";
                  },
                  false, kError, TEntry::Unchanged},
        CheckCase{"the smallest nonzero value is not zero",
                  [](TEntryTexts& t) { t.EditA1 = "4.9406564584124654e-324"; }, true, "", kPass},
        CheckCase{"a2 unreadable", [](TEntryTexts& t) { t.EditA2 = ""; }, false, kError,
                  TEntry::EditA2},
        CheckCase{"b2 unreadable", [](TEntryTexts& t) { t.EditB2 = "1e"; }, false, kError,
                  TEntry::EditB2},
        CheckCase{"a2 and b2 both zero keep the focus", [](TEntryTexts& t) { t.EditA2 = "0"; },
                  false, kError, TEntry::Unchanged},
        CheckCase{"length zero", [](TEntryTexts& t) { t.LenEdit = "0"; }, false, kError,
                  TEntry::LenEdit},
        CheckCase{"length negative", [](TEntryTexts& t) { t.LenEdit = "-1"; }, false, kError,
                  TEntry::LenEdit},
        CheckCase{"real texts with sign and exponent",
                  [](TEntryTexts& t) {
                    t.EditA1 = "+1.5";
                    t.EditB1 = "15e-1";
                    t.LenEdit = " 2 ";
                  },
                  true, "", kPass},
        CheckCase{"trigonometric basis ignores the Bessel page",
                  [](TEntryTexts& t) {
                    t.Edit4 = "?";
                    t.LabeledEdit3 = "0";
                    t.LabeledEdit4 = "-1";
                  },
                  true, "", kPass},
        // Bessel page.
        CheckCase{"Bessel a unreadable",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.Edit4 = "1,0";
                  },
                  false, kError, TEntry::Edit4},
        CheckCase{"Bessel b unreadable",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.Edit5 = "-";
                  },
                  false, kError, TEntry::Edit5},
        CheckCase{"Bessel a and b both zero keep the focus",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.Edit4 = "0";
                  },
                  false, kError, TEntry::Unchanged},
        CheckCase{"Bessel length zero",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.LabeledEdit3 = "0";
                  },
                  false, kError, TEntry::LabeledEdit3},
        CheckCase{"Bessel order zero passes",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.LabeledEdit4 = "0";
                  },
                  true, "", kPass},
        CheckCase{"Bessel order negative",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.LabeledEdit4 = "-0.5";
                  },
                  false, kError, TEntry::LabeledEdit4},
        CheckCase{"Bessel mixed condition with a negative eigenvalue",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.Edit4 = "-1";
                    t.Edit5 = "1";
                  },
                  false,
                  "Ошибка. При a·L/b + ν < 0 у задачи есть отрицательное собственное значение; "
                  "такие граничные условия не поддерживаются",
                  TEntry::Edit4},
        CheckCase{"Bessel mixed condition with a zero eigenvalue passes",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.Edit4 = "-0.7";
                    t.Edit5 = "1";
                  },
                  true, "", kPass},
        CheckCase{"Bessel basis ignores the trigonometric page",
                  [](TEntryTexts& t) {
                    t.Basis = kBesselBasis;
                    t.EditA1 = "?";
                    t.LenEdit = "0";
                  },
                  true, "", kPass},
        // The polynomial bases read no page of their own.
        CheckCase{"Legendre ignores both pages",
                  [](TEntryTexts& t) {
                    t.Basis = kLegendreBasis;
                    t.EditA1 = "1,5";
                    t.Edit4 = "1,5";
                  },
                  true, "", kPass},
        CheckCase{"Chebyshev ignores both pages",
                  [](TEntryTexts& t) {
                    t.Basis = kChebyshevBasis;
                    t.FirstKind = false;
                    t.LenEdit = "";
                    t.LabeledEdit4 = "-1";
                  },
                  true, "", kPass}));

TEST(CheckParamsFields, RewritesTheFieldsUpToTheFailingStep) {
  TExperiment page;
  page.FB2 = 42.0;
  page.FLen = 7.0;
  TEntryTexts texts;
  texts.CountEdit = "-3";
  EXPECT_FALSE(page.CheckParams(texts).Ok);
  EXPECT_EQ(page.FTermCount, -3) << "a count that is not positive is still stored";

  texts.CountEdit = "12";
  texts.GraphEdit = "50";
  texts.EditA1 = "2";
  texts.EditB1 = "3";
  texts.EditA2 = "4";
  texts.EditB2 = "bad";
  EXPECT_FALSE(page.CheckParams(texts).Ok);
  EXPECT_EQ(page.FTermCount, 12);
  EXPECT_EQ(page.FNodeCount, 50);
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
  texts.Edit4 = "2";
  texts.Edit5 = "0.5";
  texts.LabeledEdit3 = "3";
  texts.LabeledEdit4 = "1.25";
  ASSERT_TRUE(page.CheckParams(texts).Ok);
  EXPECT_EQ(page.FA1, 2.0);
  EXPECT_EQ(page.FB1, 0.5);
  EXPECT_EQ(page.FLen, 3.0);
  EXPECT_EQ(page.FOrder, 1.25);
  EXPECT_EQ(page.FBasis, kBesselBasis);
}

TEST(CheckParamsFields, LiteralBeyondSinglePrecisionIsAnOverflow) {
  TExperiment page;
  TEntryTexts texts;
  texts.FuncEdit = "1e39*x";
  try {
    page.CheckParams(texts);
    FAIL() << "expected an overflow";
  } catch (const MathError& e) {
    EXPECT_EQ(e.Kind(), MathFault::Overflow);
  }
}

}  // namespace
}  // namespace orvelta
