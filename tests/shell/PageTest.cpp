/*
 * Tests a single page without the main window: its initial texts, the sheet shown for each basis,
 * the refusal of bad entries, the Tab order and what a run writes to the chart and the figures.
 * The fixture shows the page and offers helpers that find entries by object name and read points
 * from the chart. Calculate is called directly and has finished when it returns, so results are
 * read on the next line. A refused entry leaves a captured message, while a fault in the run
 * itself comes out as an exception.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include "experiment/Experiment.h"
#include "tests/shell/CapturedMessages.h"
#include "view/Main.h"
#include "view/ResultChart.h"
#include "view/ResultView.h"

namespace orvelta {
namespace {

class Page : public ::testing::Test {
 protected:
  Page() {
    page.resize(900, 600);
    page.show();
    QApplication::setActiveWindow(&page);
    // The focus tests need an active window; without one QApplication::focusWidget may be null.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
  }
  // The search covers hidden sheets as well, so entries of a basis that is not selected can be
  // read and set.
  QLineEdit* Entry(const char* name) { return page.findChild<QLineEdit*>(QString::fromUtf8(name)); }
  void Set(const char* name, const char* text) { Entry(name)->setText(QString::fromUtf8(text)); }
  void Select(int basis) {
    page.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(basis);
  }
  QString Shown() const {
    return page.findChild<QStackedWidget*>(QStringLiteral("NetPageControl1"))
        ->currentWidget()
        ->objectName();
  }
  // points() returns a list by value, so a result kept from F or S stays as it was when a later
  // run changes the chart.
  QList<QPointF> F() { return FunctionSeries(page.Chart())->points(); }
  QList<QPointF> S() { return ApproximationSeries(page.Chart())->points(); }
  QString Figure(const char* name) { return Entry(name)->text(); }

  CapturedMessages messages;
  TPageFrame page;
};

struct InitialText {
  const char* entry;
  const char* text;
};

void PrintTo(const InitialText& c, std::ostream* os) {
  *os << c.entry << " = \"" << c.text << '"';
}

class PageInitialTexts : public Page, public ::testing::WithParamInterface<InitialText> {};

TEST_P(PageInitialTexts, EntryStartsWithItsText) {
  ASSERT_NE(Entry(GetParam().entry), nullptr) << GetParam().entry;
  EXPECT_EQ(Entry(GetParam().entry)->text(), QString::fromUtf8(GetParam().text));
}

// Entries of all the bases are listed, whichever sheet is in front. The two figures start with a
// word meaning that there is no value yet; other tests use it to tell whether a run has written
// results.
INSTANTIATE_TEST_SUITE_P(
    Entries, PageInitialTexts,
    ::testing::Values(InitialText{"FuncEdit", "Sin(pi*x)"}, InitialText{"CountEdit", "10"},
                      InitialText{"GraphEdit", "100"}, InitialText{"EditA1", "1.0"},
                      InitialText{"EditB1", "0.0"}, InitialText{"EditA2", "1.0"},
                      InitialText{"EditB2", "0.0"}, InitialText{"LenEdit", "1"},
                      InitialText{"Edit4", "1.0"}, InitialText{"Edit5", "0.0"},
                      InitialText{"LabeledEdit3", "1.0"}, InitialText{"LabeledEdit4", "0.7"},
                      InitialText{"ChebyshevEdit", "отсутствует"},
                      InitialText{"HelderEdit", "отсутствует"}));

TEST_F(Page, StartsOnTheTrigonometricPageWithAnEmptyChart) {
  auto* selector = page.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
  EXPECT_EQ(selector->count(), 4);
  EXPECT_FALSE(selector->isEditable());
  EXPECT_EQ(selector->itemText(3), QStringLiteral("Функции Бесселя"));
  EXPECT_EQ(Shown(), QStringLiteral("NetTabSheet1"));
  EXPECT_TRUE(page.findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked());
  EXPECT_TRUE(F().isEmpty());
  EXPECT_TRUE(S().isEmpty());
  EXPECT_TRUE(Entry("ChebyshevEdit")->isReadOnly());
  EXPECT_EQ(page.Chart()->title(), QStringLiteral("График функции f(x) и её аппроксимации S(x)"));
  EXPECT_EQ(FunctionSeries(page.Chart())->name(), QStringLiteral("график функции f(x)"));
  EXPECT_EQ(ApproximationSeries(page.Chart())->name(), QStringLiteral("график аппроксимации S(x)"));
  EXPECT_EQ(FunctionSeries(page.Chart())->color(), QColor(Qt::red));
}

TEST_F(Page, SelectorSwitchesPagesAndKeepsHiddenEntries) {
  Set("EditA1", "2.5");
  const char* sheets[] = {"NetTabSheet1", "NetTabSheet2", "NetTabSheet3", "NetTabSheet6"};
  // The page starts on basis 0, so in this order each step really changes the sheet, and the last
  // one returns to the first sheet. The value typed there must have survived being hidden.
  for (int basis : {3, 1, 2, 0}) {
    Select(basis);
    EXPECT_EQ(Shown(), QString::fromUtf8(sheets[basis]));
  }
  EXPECT_EQ(Entry("EditA1")->text(), QStringLiteral("2.5"));
}

// One bad entry and the answer to it. Only this entry and the basis differ from a fresh page, so
// the message can come from nothing else.
struct Rejection {
  const char* why;
  int basis;
  const char* entry;
  const char* text;
  const char* message;
  const char* focus;  // "" when the focus stays
};

void PrintTo(const Rejection& row, std::ostream* os) {
  *os << row.why;
}

class PageRejects : public Page, public ::testing::WithParamInterface<Rejection> {};

TEST_P(PageRejects, ShowsOneMessageAndFocusesTheEntry) {
  const Rejection& row = GetParam();
  Select(row.basis);
  Set(row.entry, row.text);
  QLineEdit* before = Entry("GraphEdit");
  // The focus starts in a known entry, so both a move to the faulty entry and a focus left alone
  // can be told. In the row where GraphEdit itself is wrong the two coincide.
  before->setFocus();
  page.Calculate();
  ASSERT_EQ(messages.texts.size(), 1) << row.why;
  EXPECT_EQ(messages.texts[0], QString::fromUtf8(row.message)) << row.why;
  // The first character is tested: an empty string yields zero and selects the entry that had the
  // focus before.
  QWidget* expected = *row.focus ? Entry(row.focus) : before;
  EXPECT_EQ(QApplication::focusWidget(), expected) << row.why;
  EXPECT_EQ(Figure("ChebyshevEdit"), QStringLiteral("отсутствует"));
}

// "sin(x)" is refused because function names are case-sensitive. "0" in EditA1 is wrong only
// together with EditB1, which starts at 0.0; as the fault lies in the pair, that row expects the
// focus to stay.
INSTANTIATE_TEST_SUITE_P(
    Validation, PageRejects,
    ::testing::Values(
        Rejection{"unknown name", 0, "FuncEdit", "sin(x)",
                  "Встречена неизвестная функция или оператор", "FuncEdit"},
        Rejection{"brackets", 0, "FuncEdit", "Sin(x",
                  "В выражении содержится неравное количество открывающих и закрывающих скобок",
                  "FuncEdit"},
        Rejection{"zero terms", 0, "CountEdit", "0",
                  "Ошибка. Кол-во членов ряда должно быть положительным", "CountEdit"},
        Rejection{"letters in the grid", 0, "GraphEdit", "abc", "Ошибка", "GraphEdit"},
        Rejection{"comma separator", 0, "EditB2", "1,5", "Ошибка", "EditB2"},
        Rejection{"both left coefficients zero keep the focus", 0, "EditA1", "0", "Ошибка", ""},
        Rejection{"negative length", 0, "LenEdit", "-1", "Ошибка", "LenEdit"},
        Rejection{"negative order", 3, "LabeledEdit4", "-0.5", "Ошибка", "LabeledEdit4"}));

TEST_F(Page, TabWalksTheColumnTopToBottom) {
  Entry("FuncEdit")->setFocus();
  QStringList order;
  for (int i = 0; i < 9; ++i) {
    // The name is noted before Tab is pressed, so the list begins with FuncEdit, and nine rounds
    // give nine stops.
    order << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(order.join(' '), QStringLiteral("FuncEdit ComboBox1 EditA1 EditB1 EditA2 EditB2 "
                                            "LenEdit CountEdit GraphEdit"));
}

TEST_F(Page, SuccessfulRunFillsTheChartAndFigures) {
  page.Calculate();
  ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
  // The run's grid has M + 1 points; the chart draws on its display grid, two points a pixel.
  ASSERT_EQ(page.Results()->Results()->Grid.size(), 101u);
  // The number of drawn points follows the width of the plot, not GraphEdit, so only a lower bound
  // is checked here.
  EXPECT_GE(S().size(), 2 * page.Chart()->plotArea().width());
  EXPECT_EQ(F().size(), S().size());
  EXPECT_EQ(F().first().x(), 0.0);
  EXPECT_EQ(F().last().x(), 1.0);
  EXPECT_NE(Figure("ChebyshevEdit"), QStringLiteral("отсутствует"));
  EXPECT_LT(Figure("ChebyshevEdit").replace(',', '.').toDouble(), 1e-4);
  EXPECT_NEAR(Figure("HelderEdit").replace(',', '.').toDouble(), 1.0, 1e-4);

  // A second run replaces every point; the Legendre grid runs over [-1, 1].
  Select(1);
  // A value of 10 gives 11 grid points, and the new ends at -1 and 1 show that no point of the
  // first run is left at either end.
  Set("GraphEdit", "10");
  page.Calculate();
  ASSERT_EQ(page.Results()->Results()->Grid.size(), 11u);
  EXPECT_EQ(S().first().x(), -1.0);
  EXPECT_EQ(S().last().x(), 1.0);
}

TEST_F(Page, FiguresUseTheDecimalSeparatorOfTheRegionalSettings) {
  // A default-constructed QLocale takes the current default, which makes it a copy to restore.
  // Restoring before the checks is fine, as the figures are already text by then.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  Set("FuncEdit", "0.5");
  Set("GraphEdit", "4");
  Select(1);
  page.Calculate();
  QLocale::setDefault(saved);
  // 0.25 is the square of the single coefficient 0.5. A constant is itself a multiple of the first
  // Legendre polynomial, so the deviation is exactly 0.
  EXPECT_EQ(Figure("HelderEdit"), QStringLiteral("0,25")) << "c0 = 0.5 in the Legendre basis";
  EXPECT_EQ(Figure("ChebyshevEdit"), QStringLiteral("0"));
  Set("EditA1", "1,5");
  Select(0);
  page.Calculate();
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.texts[0], QStringLiteral("Ошибка")) << "entries take only the point";
}

TEST_F(Page, FailedOrFaultingRunKeepsThePreviousResults) {
  page.Calculate();
  const QString deviation = Figure("ChebyshevEdit");
  const auto points = S();
  // The first failure is a refused entry; CountEdit is then put right, so the second call gets
  // past the checks and fails in the run.
  Set("CountEdit", "x");
  page.Calculate();
  Set("CountEdit", "10");
  Set("FuncEdit", "1/(x-0.5)");
  // Three evenly spaced points on [0, 1] are 0, 0.5 and 1, and the middle one makes the
  // denominator zero.
  Set("GraphEdit", "2");
  EXPECT_ANY_THROW(page.Calculate()) << "the fault reaches the general error report";
  EXPECT_EQ(Figure("ChebyshevEdit"), deviation);
  EXPECT_EQ(S(), points);
}

}  // namespace
}  // namespace orvelta
