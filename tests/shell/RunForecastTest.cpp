// F9 forecasts the run: one of more than a minute asks first and starts only on Да, and while a
// run goes the progress bar tells the time left.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>

#include "experiment/Experiment.h"
#include "experiment/RunEstimate.h"
#include "shell/Basic.h"
#include "tests/shell/ShownWindow.h"
#include "view/Main.h"
#include "view/ResultChart.h"

namespace orvelta {
namespace {

class RunForecast : public ShownWindow {
 protected:
  RunForecast() {
    form.Action("ANew")->trigger();
    page = qobject_cast<TPageFrame*>(form.Notebook()->currentWidget());
  }
  ~RunForecast() override {
    page->StopRun();
    WaitUntilIdle();
  }
  void Execute() { form.Action("AExecute")->trigger(); }
  void Set(const char* name, const char* text) {
    page->findChild<QLineEdit*>(QString::fromUtf8(name))->setText(QString::fromUtf8(text));
  }
  QString Text(const char* name) {
    return page->findChild<QLineEdit*>(QString::fromUtf8(name))->text();
  }
  QList<QPointF> S() { return ApproximationSeries(page->Chart())->points(); }
  bool WaitUntilIdle(int ms = 5000) {
    return QTest::qWaitFor([this] { return !page->Running(); }, ms);
  }
  void UseLegendre() {
    page->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
  }
  // A million grid values of a polynomial of degree 10⁵: minutes of work on any machine, while
  // the pilot that forecasts it takes a fraction of a second.
  void MakeDear() {
    Set("FuncEdit", "LegendreP(100000,x)");
    UseLegendre();
    Set("CountEdit", "1");
    Set("GraphEdit", "1000000");
  }
  // A second or more of work on all cores, long enough to watch the progress bar, and a forecast
  // for one worker well short of the question even on a loaded machine.
  void MakeSlow() {
    Set("FuncEdit", "LegendreP(100000,x/1000000)");
    UseLegendre();
    Set("GraphEdit", "50000");
  }

  TPageFrame* page = nullptr;
};

TEST_F(RunForecast, ACheapRunStartsWithoutAsking) {
  Execute();
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_TRUE(messages.yesNoTexts.isEmpty()) << messages.yesNoTexts.join('\n').toStdString();
  EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
  EXPECT_FALSE(S().isEmpty());
}

TEST_F(RunForecast, NoToADearRunStartsNothingAndKeepsTheScreen) {
  Execute();
  ASSERT_TRUE(WaitUntilIdle());
  const QString deviation = Text("ChebyshevEdit");
  const QString sum = Text("HelderEdit");
  const auto points = S();
  MakeDear();
  messages.yesNoAnswers = {false};
  Execute();
  ASSERT_EQ(messages.yesNoTexts.size(), 1);
  EXPECT_TRUE(messages.yesNoTexts.front().contains(QStringLiteral(" с")))
      << messages.yesNoTexts.front().toStdString();
  EXPECT_EQ(messages.yesNoQuestions.front(), QStringLiteral("Всё равно выполнить расчёт?"));
  EXPECT_FALSE(page->Running());
  EXPECT_TRUE(form.Action("AExecute")->isEnabled());
  EXPECT_EQ(Text("ChebyshevEdit"), deviation);
  EXPECT_EQ(Text("HelderEdit"), sum);
  EXPECT_EQ(S(), points);
  EXPECT_EQ(Text("FuncEdit"), QStringLiteral("LegendreP(100000,x)")) << "the inputs stay";
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(RunForecast, YesToADearRunStartsItWithTheForecastAsTimeLeft) {
  MakeDear();
  messages.yesNoAnswers = {true};
  Execute();
  ASSERT_EQ(messages.yesNoTexts.size(), 1);
  ASSERT_TRUE(page->Running());
  // Before the pace is known the time left is the forecast, above a minute for one worker.
  EXPECT_GT(page->RunSecondsLeft(), kRunTimeLimitSeconds / DefaultThreadCount() - 1);
  page->StopRun();
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_TRUE(messages.texts.isEmpty()) << "a stop is no error";
}

TEST_F(RunForecast, ProgressBarTellsTheTimeLeft) {
  MakeSlow();
  Execute();
  EXPECT_TRUE(messages.yesNoTexts.isEmpty()) << messages.yesNoTexts.join('\n').toStdString();
  ASSERT_TRUE(page->Running()) << messages.texts.join('\n').toStdString();
  auto* bar = form.findChild<QProgressBar*>(QStringLiteral("RunProgress"));
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return bar->text().contains(QStringLiteral("осталось около")); }, 3000))
      << bar->text().toStdString();
  // On f at the grid, the dear stage, the pace gives the figure: a plausible, positive time.
  ASSERT_TRUE(QTest::qWaitFor([&] { return page->RunProgress() > 0.96; }, 20000));
  QTest::qWait(600);
  EXPECT_TRUE(bar->text().contains(QStringLiteral("осталось около"))) << bar->text().toStdString();
  EXPECT_GT(page->RunSecondsLeft(), 0);
  EXPECT_LT(page->RunSecondsLeft(), 600);
}

}  // namespace
}  // namespace orvelta
