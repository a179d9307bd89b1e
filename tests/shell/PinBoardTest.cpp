// Pinned runs: a pin keeps its curve and figures through later runs and through a save and an
// open, pins are removed one by one, and a pin from another tab is taken only over the same
// interval.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "experiment/ExperimentFile.h"
#include "shell/Basic.h"
#include "tests/shell/ShownWindow.h"
#include "view/Main.h"
#include "view/PinBoard.h"
#include "view/ResultChart.h"
#include "view/ResultView.h"

namespace orvelta {
namespace {

class Pins : public ShownWindow {
 protected:
  TPageFrame* NewPage(const char* formula, const char* terms, int basis = 0) {
    form.Action("ANew")->trigger();
    TPageFrame* page = form.ActivePage();
    Set(page, "FuncEdit", formula);
    Set(page, "CountEdit", terms);
    page->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(basis);
    page->Calculate();
    return page;
  }
  // x run at N = 5 and pinned, then run at N = terms and pinned too.
  void TwoPinnedRuns(const char* terms, TPageFrame** page) {
    *page = NewPage("x", "5");
    ASSERT_EQ((*page)->PinCurrent(), QString());
    Set(*page, "CountEdit", terms);
    (*page)->Calculate();
    ASSERT_EQ((*page)->PinCurrent(), QString());
  }
  static void Set(TPageFrame* page, const char* name, const char* text) {
    page->findChild<QLineEdit*>(QString::fromUtf8(name))->setText(QString::fromUtf8(text));
  }
  static QList<QLineSeries*> PinSeries(TPageFrame* page) {
    QList<QLineSeries*> pins;
    for (QAbstractSeries* series : page->Chart()->series())
      if (series->objectName().startsWith(QStringLiteral("PinSeries")))
        pins << static_cast<QLineSeries*>(series);
    return pins;
  }
  static QString Cell(TPageFrame* page, int row, int column) {
    const QTableWidgetItem* item = page->PinBoard()->Table()->item(row, column);
    return item ? item->text() : QString();
  }

  QTemporaryDir folder;
};

TEST_F(Pins, APinSurvivesALaterRunWithItsCurveAndFigures) {
  TPageFrame* page = NewPage("Hev(x-0.5)", "10");
  const std::vector<double> sums10 = page->Results()->Results()->Sums;
  const double deviation10 = page->Results()->Deviation();
  const double l2Error10 = page->Results()->L2Error();
  ASSERT_EQ(page->PinCurrent(), QString());
  Set(page, "CountEdit", "40");
  page->Calculate();
  ASSERT_EQ(page->PinBoard()->Pins().size(), 1u);
  const TPinnedRun& pin = page->PinBoard()->Pins()[0];
  EXPECT_EQ(pin.Terms, 10);
  EXPECT_EQ(pin.Sums, sums10);
  EXPECT_EQ(pin.Deviation, deviation10);
  // The same L² error as the page's figure for N = 10, not a second definition of it.
  EXPECT_EQ(pin.L2Error, l2Error10);
  ASSERT_EQ(PinSeries(page).size(), 1);
  EXPECT_EQ(PinSeries(page)[0]->count(), static_cast<int>(sums10.size()));
  EXPECT_TRUE(PinSeries(page)[0]->name().startsWith(QStringLiteral("N = 10: ")));
  // The table: the pin, then the run shown now with its own N.
  ASSERT_EQ(page->PinBoard()->Table()->rowCount(), 2);
  EXPECT_EQ(Cell(page, 0, 3), QStringLiteral("10"));
  EXPECT_EQ(Cell(page, 1, 3), QStringLiteral("40"));
  EXPECT_TRUE(page->IsModified());
}

TEST_F(Pins, TheCurrentRowFollowsTheSlider) {
  TPageFrame* page = NewPage("x", "20");
  page->Results()->SetTerms(5);
  const int last = page->PinBoard()->Table()->rowCount() - 1;
  EXPECT_EQ(Cell(page, last, 3), QStringLiteral("5"));
  ASSERT_EQ(page->PinCurrent(), QString());
  EXPECT_EQ(page->PinBoard()->Pins()[0].Terms, 5);
}

TEST_F(Pins, PinsSurviveASaveAndAnOpen) {
  TPageFrame* page = nullptr;
  ASSERT_NO_FATAL_FAILURE(TwoPinnedRuns("15", &page));
  const std::vector<TPinnedRun> pins = page->PinBoard()->Pins();
  const QString path = folder.filePath(QStringLiteral("pins.qnd"));
  ASSERT_EQ(WriteExperimentFile(path.toStdString(), page->Snapshot()), "");
  TPageFrame* opened = form.OpenFile(path);
  ASSERT_NE(opened, nullptr);
  ASSERT_NE(opened, page);
  EXPECT_EQ(opened->PinBoard()->Pins(), pins);
  EXPECT_EQ(PinSeries(opened).size(), 2);
  EXPECT_FALSE(opened->IsModified());
}

TEST_F(Pins, RemovedOneByOne) {
  TPageFrame* page = nullptr;
  ASSERT_NO_FATAL_FAILURE(TwoPinnedRuns("8", &page));
  page->PinBoard()->RemovePin(0);
  ASSERT_EQ(page->PinBoard()->Pins().size(), 1u);
  EXPECT_EQ(page->PinBoard()->Pins()[0].Terms, 8);
  ASSERT_EQ(PinSeries(page).size(), 1);
  EXPECT_TRUE(PinSeries(page)[0]->name().startsWith(QStringLiteral("N = 8: ")));
  page->PinBoard()->RemovePin(0);
  EXPECT_TRUE(PinSeries(page).isEmpty());
  EXPECT_FALSE(page->PinBoard()->Table()->isVisible());
}

TEST_F(Pins, FromAnotherTabOnTheSameIntervalOnly) {
  TPageFrame* robin = NewPage("x", "10");
  Set(robin, "EditB2", "1.0");
  robin->Calculate();
  TPageFrame* legendre = NewPage("x", "10", 1);
  TPageFrame* dirichlet = NewPage("x", "30");
  QMenu menu;
  dirichlet->PinBoard()->FillOtherRunsMenu(&menu);
  ASSERT_EQ(menu.actions().size(), 2);
  // The trigonometric run on [0, 1] is taken.
  menu.actions()[0]->trigger();
  ASSERT_EQ(dirichlet->PinBoard()->Pins().size(), 1u);
  EXPECT_EQ(dirichlet->PinBoard()->Pins()[0].Conditions, robin->CurrentRun()->Conditions);
  // The Legendre run on [−1, 1] is refused with the reason, and nothing is pinned.
  menu.actions()[1]->trigger();
  EXPECT_EQ(dirichlet->PinBoard()->Pins().size(), 1u);
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("Расчёт на отрезке [−1, 1] нельзя")))
      << messages.texts[0].toStdString();
  EXPECT_EQ(legendre->PinBoard()->Pins().size(), 0u);
}

// A run on another interval keeps the pins but takes them off its chart, and says so in the table.
TEST_F(Pins, ARunOnAnotherIntervalHidesThePinsUntilItsIntervalReturns) {
  TPageFrame* page = NewPage("x", "10");
  ASSERT_EQ(page->PinCurrent(), QString());
  page->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
  page->Calculate();
  ASSERT_EQ(page->PinBoard()->Pins().size(), 1u) << "the pin stays pinned";
  ASSERT_EQ(PinSeries(page).size(), 1);
  EXPECT_FALSE(PinSeries(page)[0]->isVisible()) << "[0, 1] on the chart of [−1, 1]";
  EXPECT_TRUE(page->PinBoard()->Table()->item(0, 1)->toolTip().contains(QStringLiteral("[−1, 1]")));
  page->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(0);
  page->Calculate();
  EXPECT_TRUE(PinSeries(page)[0]->isVisible());
  EXPECT_TRUE(page->PinBoard()->Table()->item(0, 1)->toolTip().isEmpty());
}

// The pin's caption and table write ν as the window writes numbers, with the locale's separator.
TEST_F(Pins, CaptionWritesNumbersAsTheWindowDoes) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Russian));
  TPageFrame* bessel = NewPage("1-x^2", "10", 3);
  const std::optional<TPinnedRun> run = bessel->CurrentRun();
  QLocale::setDefault(saved);
  ASSERT_TRUE(run.has_value());
  EXPECT_NE(run->Basis.find("ν = 0,7"), std::string::npos) << run->Basis;
}

TEST_F(Pins, NothingToPinBeforeARun) {
  form.Action("ANew")->trigger();
  EXPECT_EQ(form.ActivePage()->PinCurrent(),
            QStringLiteral("Нет результатов: сначала выполните расчёт"));
}

}  // namespace
}  // namespace orvelta
