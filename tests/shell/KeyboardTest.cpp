// The window without a mouse and with a screen reader: every control has an accessible name
// and description, Tab reaches each control of the page, and the shortcuts for tabs and views.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

#include "shell/Basic.h"
#include "tests/shell/ShownWindow.h"
#include "view/Main.h"
#include "view/ResultView.h"

namespace orvelta {
namespace {

// Pages are made through the window's own action, not built directly, so each one sits in the
// notebook and its focus and shortcuts pass through the form as they do for a user.
class Keyboard : public ShownWindow {
 protected:
  // A page with results, so that every control of it is enabled.
  TPageFrame* RunPage(int basis = 0) {
    // Triggering ANew makes the new tab the active one, which is why ActivePage on the next line
    // is the page just made.
    form.Action("ANew")->trigger();
    TPageFrame* page = form.ActivePage();
    page->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(basis);
    // Five terms on a grid of 50 keep the run small. The 5 is also what the chart's description
    // must repeat as "N = 5", so the two change together.
    page->findChild<QLineEdit*>(QStringLiteral("CountEdit"))->setText(QStringLiteral("5"));
    page->findChild<QLineEdit*>(QStringLiteral("GraphEdit"))->setText(QStringLiteral("50"));
    page->Calculate();
    return page;
  }
};

TEST_F(Keyboard, EveryControlHasAnAccessibleNameAndDescription) {
  TPageFrame* page = RunPage();
  QStringList missing;
  // findChildren goes down the whole tree and also returns containers, labels and the inner parts
  // of Qt's controls, so the filter below decides by type and object name what counts.
  for (QWidget* widget : page->findChildren<QWidget*>()) {
    const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                         qobject_cast<QAbstractSpinBox*>(widget) ||
                         qobject_cast<QAbstractButton*>(widget) || qobject_cast<QSlider*>(widget) ||
                         qobject_cast<QTabBar*>(widget) || qobject_cast<QChartView*>(widget);
    // The combo box's own list, a spin box's line and the tab bar's scroll buttons are Qt's
    // parts of a control, not controls of the page.
    if (!control || widget->objectName().isEmpty() ||
        widget->objectName().startsWith(QStringLiteral("qt_")) ||
        qobject_cast<QTabBar*>(widget->parent()))
      continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    // Gaps are collected rather than asserted one at a time, so a single failure lists each
    // control that lacks a name or a description.
    if (accessible->text(QAccessible::Name).trimmed().isEmpty())
      missing << widget->objectName() + QStringLiteral(": name");
    // Either source of the description is enough; a control is reported only when both are blank
    // after trimming.
    if (accessible->text(QAccessible::Description).trimmed().isEmpty() &&
        widget->accessibleDescription().trimmed().isEmpty())
      missing << widget->objectName() + QStringLiteral(": description");
  }
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

TEST_F(Keyboard, TheChartDescribesWhatItShows) {
  TPageFrame* page = RunPage();
  const QString description =
      page->findChild<QChartView*>(QStringLiteral("MainChart"))->accessibleDescription();
  // RunPage leaves FuncEdit alone, so the formula expected below is the page's initial text, while
  // N comes from the 5 it typed into CountEdit.
  EXPECT_TRUE(description.contains(QStringLiteral("N = 5"))) << description.toStdString();
  EXPECT_TRUE(description.contains(QStringLiteral("Sin(pi*x)"))) << description.toStdString();
  EXPECT_TRUE(description.contains(QStringLiteral("по норме Чебышева")))
      << description.toStdString();
}

// The names must be reached in the listed order, but other controls may come between them, so a
// case can name just the stops that matter for its basis.
struct TabCase {
  int basis;
  std::vector<const char*> controls;
};

class TabOrder : public Keyboard, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrder, ReachesEveryControlOfThePage) {
  TPageFrame* page = RunPage(GetParam().basis);
  page->findChild<QLineEdit*>(QStringLiteral("FuncEdit"))->setFocus();
  QStringList reached;  // in the order first reached
  // The 80 presses are an upper bound, well above the 19 names of the longest case. Tab may wrap
  // round and visit controls again, which is harmless because only the first visit is recorded.
  for (int i = 0; i < 80; ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (!reached.contains(focus->objectName())) reached << focus->objectName();
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  // Starting at -1 lets the first name pass at index 0, where FuncEdit lands because it holds the
  // focus before the first Tab.
  qsizetype last = -1;
  for (const char* name : GetParam().controls) {
    const qsizetype at = reached.indexOf(QString::fromLatin1(name));
    EXPECT_GE(at, 0) << name;
    // A name that was not reached has index -1 and is reported once, as missing. The max below
    // then keeps the previous position, so the names after it are still checked for order.
    if (at >= 0) {
      EXPECT_GT(at, last) << name << " out of order";
    }
    last = std::max(last, at);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bases, TabOrder,
    ::testing::Values(TabCase{0,
                              {"FuncEdit", "ComboBox1", "EditA1", "EditB1", "EditA2", "EditB2",
                               "LenEdit", "CountEdit", "GraphEdit", "ChebyshevEdit", "HelderEdit",
                               "ViewTabs", "ResetZoomButton", "MainChart", "TermSlider",
                               "PlayButton", "PlaySpeedBox", "PlayLoopBox", "ShowTermBox"}},
                      TabCase{2, {"RadioButton1", "CountEdit"}},
                      TabCase{3, {"Edit4", "Edit5", "LabeledEdit3", "LabeledEdit4", "CountEdit"}}));

TEST_F(Keyboard, CtrlNPutsTheFocusInTheFunction) {
  // The key is sent to the window instead of triggering the action, so the shortcut itself is
  // covered.
  QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(form.Notebook()->count(), 1);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("FuncEdit"));
  // Typing shows where the cursor stands: "+1" must land after the initial formula. Had the text
  // been selected, typing would have replaced it and left only "+1".
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("+1"));
  EXPECT_EQ(form.ActivePage()->findChild<QLineEdit*>(QStringLiteral("FuncEdit"))->text(),
            QStringLiteral("Sin(pi*x)+1"));
}

class CloseKeys : public Keyboard, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(CloseKeys, CloseTheActiveTab) {
  form.Action("ANew")->trigger();
  form.Action("ANew")->trigger();
  // The key goes to the widget with the focus, so the shortcut has to work from inside the page.
  // One tab of two must remain.
  QTest::keyClick(QApplication::focusWidget(), GetParam(), Qt::ControlModifier);
  EXPECT_EQ(form.Notebook()->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, CloseKeys, ::testing::Values(Qt::Key_W, Qt::Key_F4));

TEST_F(Keyboard, CtrlDigitChoosesTheView) {
  TPageFrame* page = RunPage();
  // The focused widget is looked up again for each key because changing the view may move the
  // focus. In the order 2, 3, 1 each expected view differs from the one before, so a later key
  // that did nothing would fail.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(page->Results()->Kind(), TChartKind::Spectrum);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(page->Results()->Kind(), TChartKind::Error);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(page->Results()->Kind(), TChartKind::Series);
  // A digit beyond the views changes nothing.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_9, Qt::ControlModifier);
  EXPECT_EQ(page->Results()->Kind(), TChartKind::Series);
}

}  // namespace
}  // namespace orvelta
