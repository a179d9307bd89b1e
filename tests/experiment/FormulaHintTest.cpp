// The informative line under a validation message: what the user typed wrong, found again in
// the text, and what the entry accepts.
#include <gtest/gtest.h>

#include <string>

#include "experiment/Experiment.h"
#include "experiment/FormulaHint.h"
#include "support/CaseNames.h"

namespace orvelta {
namespace {

// Table rows carry a formula through TMathFunction, and the code it returns goes with the same
// text into FormulaHint, whose answer must contain the expected part. Entry texts go through
// CheckParams instead, where the fixed message and the added detail are checked separately. The
// last test lets a whole run fail and reads the kind and the point of the fault from the
// exception.
struct HintCase {
  const char* formula;
  ParseResult code;  // what the compiler says of it
  const char* hint;  // a part the line must contain
};

void PrintTo(const HintCase& c, std::ostream* os) {
  *os << c.formula;
}

class Hint : public ::testing::TestWithParam<HintCase> {};

TEST_P(Hint, NamesTheCulprit) {
  TMathFunction f;
  // A wrong code in the table stops the case here, before a hint for another fault is compared.
  ASSERT_EQ(f.Parse(GetParam().formula), GetParam().code) << "the compiler's code of the case";
  const std::string hint = FormulaHint(GetParam().formula, GetParam().code);
  EXPECT_NE(hint.find(GetParam().hint), std::string::npos) << hint;
}

// Three formulas share prUnknownName and three share prBadNumber, so the code alone does not
// choose the hint. Positions count from 1: in Sin(х) the Cyrillic letter is the fifth character.
INSTANTIATE_TEST_SUITE_P(
    Codes, Hint,
    ::testing::Values(
        HintCase{"sin(x)", prUnknownName, "«sin»; имена различают регистр букв — возможно, «Sin»"},
        HintCase{"Sin(y)", prUnknownName, "Неизвестное имя «y»"},
        HintCase{"2*", prUnknownName, "Пропущено число"},
        HintCase{"Sin(х)", prBadChar, "Символ «х» в позиции 5 не допускается: это русская"},
        HintCase{"x#2", prBadChar, "Символ «#» в позиции 2"},
        HintCase{"(x+1", prBrackets, "Открывающих скобок: 1, закрывающих: 0"},
        HintCase{"1e-5*x", prBadNumber, "«1e-5» читается как «1e» минус 5"},
        HintCase{"2x", prBadNumber, "«2x» → «2*x»"},
        HintCase{"LegendreP(2,x)*LegendreP(3,x)", prBadNumber, "только один вызов"}));

struct DetailCase {
  const char* why;
  TEntryTexts texts;
  const char* detail;
};

using testing_support::PrintTo;

// The member pointer lets a row change one entry and keep the defaults of the others, so the
// refusal comes from that entry.
TEntryTexts With(std::string TEntryTexts::*entry, const char* text) {
  TEntryTexts t;
  t.*entry = text;
  return t;
}

class EntryDetail : public ::testing::TestWithParam<DetailCase> {};

TEST_P(EntryDetail, KeepsTheMessageAndAddsWhatTheEntryAccepts) {
  TExperiment page;
  const TCheckOutcome outcome = page.CheckParams(GetParam().texts);
  ASSERT_FALSE(outcome.Ok);
  EXPECT_EQ(outcome.Message, "Ошибка") << "the message itself stays as it was";
  EXPECT_NE(outcome.Detail.find(GetParam().detail), std::string::npos) << outcome.Detail;
}

TEntryTexts BothLeftZero() {
  TEntryTexts t;
  t.EditA1 = "0";
  t.EditB1 = "0";
  return t;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EntryDetail,
    ::testing::Values(
        DetailCase{"letters in N", With(&TEntryTexts::CountEdit, "ten"), "нужно целое число"},
        DetailCase{"comma in a1", With(&TEntryTexts::EditA1, "1,5"), "запятая"},
        DetailCase{"zero length", With(&TEntryTexts::LenEdit, "0"), "больше 0"},
        DetailCase{"both left coefficients zero", BothLeftZero(), "a1·y(0) − b1·y′(0) = 0"}));

TEST(EvaluationFault, ARunSaysWhereFFailed) {
  TExperiment page;
  TEntryTexts texts;
  texts.FuncEdit = "1/(x-0.5)";
  // Two steps on [0, 1] give the nodes 0, 0.5 and 1, so the pole is a node; 0.5 is exact in a
  // double, hence the exact comparison of X.
  texts.GraphEdit = "2";
  try {
    page.Calculate(texts);
    FAIL() << "no fault";
  } catch (const EvaluationFault& e) {
    EXPECT_EQ(e.Kind(), MathFault::DivisionByZero);
    EXPECT_EQ(e.X, 0.5);
  }
  ClearFaultFlags();
}

}  // namespace
}  // namespace orvelta
