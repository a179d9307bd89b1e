// F9 runs off the window's thread: the event loop keeps turning, the run commands follow the
// active tab's run, Stop and Pause act on it, and stopping or closing keeps the window sound.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "shell/Basic.h"
#include "tests/shell/ShownWindow.h"
#include "view/Main.h"
#include "view/ResultChart.h"

namespace orvelta {
namespace {

class RunWindow : public ShownWindow {
 protected:
  RunWindow() {
    form.Action("ANew")->trigger();
    page = qobject_cast<TPageFrame*>(form.Notebook()->currentWidget());
  }
  void Trigger(const char* name) { form.Action(name)->trigger(); }
  bool Enabled(const char* name) { return form.Action(name)->isEnabled(); }
  void Set(TPageFrame* p, const char* name, const char* text) {
    p->findChild<QLineEdit*>(QString::fromUtf8(name))->setText(QString::fromUtf8(text));
  }
  QString Figure(const char* name) {
    return page->findChild<QLineEdit*>(QString::fromUtf8(name))->text();
  }
  QList<QPointF> S() { return ApproximationSeries(page->Chart())->points(); }
  bool WaitUntilIdle(TPageFrame* p, int ms = 5000) {
    return QTest::qWaitFor([p] { return !p->Running(); }, ms);
  }
  // f costs about a millisecond a value: 100 001 grid values take seconds on any machine.
  void MakeSlow(TPageFrame* p) {
    // Cheap to sample (smooth on [-1, 1]) but dear at every grid point: the run spends its
    // seconds on f at the grid, where the share done moves steadily.
    Set(p, "FuncEdit", "LegendreP(100000,x/1000000)");
    p->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(1);
    Set(p, "GraphEdit", "100000");
    // The forecast of this run is within a factor of two of the limit for asking; on a loaded
    // machine it may pass it, and these tests are about the run, not the question.
    messages.yesNoAnswers = {true, true, true};
  }
  // A first run with the initial inputs, whose results the later runs must not disturb.
  void RunQuickly() {
    Trigger("AExecute");
    ASSERT_TRUE(WaitUntilIdle(page));
    ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
  }

  TPageFrame* page = nullptr;
};

TEST_F(RunWindow, EventLoopTurnsWhileARunComputes) {
  MakeSlow(page);
  Trigger("AExecute");
  ASSERT_TRUE(page->Running());
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0, longestGap = 0;
  int ticks = 0;
  QTimer timer;
  timer.setInterval(50);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longestGap = std::max(longestGap, now - last);
    last = now;
    ++ticks;
  });
  timer.start();
  QTest::qWait(600);
  EXPECT_TRUE(page->Running()) << "the run ended too soon to show anything";
  EXPECT_GE(ticks, 6);
  // Generous against a loaded machine; a blocked loop would show a gap of the whole wait.
  EXPECT_LT(longestGap, 300);
  auto* bar = form.findChild<QProgressBar*>(QStringLiteral("RunProgress"));
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_FALSE(form.Notebook()->tabIcon(0).isNull()) << "the busy tab is marked";
  Trigger("AStop");
  ASSERT_TRUE(WaitUntilIdle(page));
  EXPECT_FALSE(bar->isVisible());
  EXPECT_TRUE(form.Notebook()->tabIcon(0).isNull());
}

TEST_F(RunWindow, StatusBarSaysWhatIsGoingOnAndTheBarNeverGoesBack) {
  RunQuickly();
  Set(page, "CountEdit", "12");  // the results are stale: the note asks for F9
  ASSERT_TRUE(form.statusBar()->currentMessage().contains(QStringLiteral("F9")));
  MakeSlow(page);
  Trigger("AExecute");
  ASSERT_TRUE(page->Running());
  // F9 is disabled during the run: its note gives way to what is going on.
  EXPECT_EQ(form.statusBar()->currentMessage(),
            QStringLiteral("Идёт расчёт «Эксперимент №1»: прервать — Esc"));
  auto* bar = form.findChild<QProgressBar*>(QStringLiteral("RunProgress"));
  int last = 0;
  bool wentBack = false;
  for (int i = 0; i < 10; ++i) {
    QTest::qWait(60);
    wentBack = wentBack || bar->value() < last;
    last = bar->value();
  }
  EXPECT_FALSE(wentBack);
  EXPECT_GT(last, 0);
  Trigger("APause");
  EXPECT_TRUE(
      form.statusBar()->currentMessage().startsWith(QStringLiteral("Расчёт приостановлен")));
  Trigger("AStop");
  ASSERT_TRUE(WaitUntilIdle(page));
  EXPECT_FALSE(form.statusBar()->currentMessage().contains(QStringLiteral("Идёт расчёт")));
}

TEST_F(RunWindow, StopEndsTheRunPromptlyAndKeepsThePreviousResults) {
  RunQuickly();
  const QString deviation = Figure("ChebyshevEdit");
  const QString sum = Figure("HelderEdit");
  const auto points = S();
  MakeSlow(page);
  Trigger("AExecute");
  ASSERT_TRUE(page->Running());
  EXPECT_FALSE(Enabled("AExecute"));
  EXPECT_TRUE(Enabled("AStop"));
  EXPECT_TRUE(Enabled("APause"));
  QTest::qWait(100);
  QElapsedTimer clock;
  clock.start();
  QTest::keyClick(&form, Qt::Key_Escape);
  ASSERT_TRUE(WaitUntilIdle(page, 2000)) << "Esc did not stop the run";
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_TRUE(messages.texts.isEmpty()) << "a stop is no error";
  EXPECT_EQ(form.statusBar()->currentMessage(), QStringLiteral("Расчёт остановлен"));
  EXPECT_EQ(Figure("ChebyshevEdit"), deviation);
  EXPECT_EQ(Figure("HelderEdit"), sum);
  EXPECT_EQ(S(), points);
  EXPECT_TRUE(Enabled("AExecute"));
  EXPECT_FALSE(Enabled("AStop"));
  EXPECT_FALSE(Enabled("APause"));
}

TEST_F(RunWindow, PauseHaltsProgressAndResumeGoesOn) {
  MakeSlow(page);
  Trigger("AExecute");
  // Wait until f on the grid is under way, where the share done moves steadily.
  ASSERT_TRUE(QTest::qWaitFor([&] { return page->RunProgress() > 0.951; }, 10000));
  Trigger("APause");
  ASSERT_TRUE(page->RunPaused());
  EXPECT_TRUE(form.Action("APause")->isChecked());
  QTest::qWait(200);  // evaluations already begun finish
  const double held = page->RunProgress();
  QTest::qWait(300);
  EXPECT_EQ(page->RunProgress(), held) << "a paused run made progress";
  Trigger("APause");
  EXPECT_FALSE(page->RunPaused());
  EXPECT_TRUE(QTest::qWaitFor([&] { return page->RunProgress() > held; }, 5000));
  Trigger("AStop");
  ASSERT_TRUE(WaitUntilIdle(page));
}

TEST_F(RunWindow, F9DuringARunQueuesNoSecondRun) {
  MakeSlow(page);
  Trigger("AExecute");
  ASSERT_TRUE(page->Running());
  QTest::keyClick(&form, Qt::Key_F9);
  Trigger("AExecute");
  EXPECT_FALSE(page->StartCalculate()) << "a page runs one run at a time";
  page->StopRun();
  ASSERT_TRUE(WaitUntilIdle(page));
  QTest::qWait(100);
  EXPECT_FALSE(page->Running()) << "a second run started after the first";
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(RunWindow, OtherTabsRunWhileOneComputes) {
  MakeSlow(page);
  Trigger("AExecute");
  Trigger("ANew");
  auto* second = qobject_cast<TPageFrame*>(form.Notebook()->currentWidget());
  ASSERT_NE(second, page);
  EXPECT_TRUE(Enabled("AExecute")) << "Run is disabled only for the running tab";
  EXPECT_FALSE(Enabled("AStop"));
  Trigger("AExecute");
  ASSERT_TRUE(WaitUntilIdle(second));
  EXPECT_NE(second->findChild<QLineEdit*>(QStringLiteral("HelderEdit"))->text(),
            QStringLiteral("отсутствует"));
  EXPECT_TRUE(page->Running());
  form.Notebook()->setCurrentIndex(0);
  EXPECT_FALSE(Enabled("AExecute"));
  Trigger("AStop");
  ASSERT_TRUE(WaitUntilIdle(page));
}

TEST_F(RunWindow, ClosingARunningTabStopsItsRun) {
  MakeSlow(page);
  Trigger("AExecute");
  QTest::qWait(50);
  QElapsedTimer clock;
  clock.start();
  messages.answers = {SaveAnswer::Discard};  // the edited formula makes the page modified
  Trigger("AClose");
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_EQ(form.Notebook()->count(), 0);
  EXPECT_FALSE(Enabled("AStop"));
  QTest::qWait(50);  // a result posted by the ended run must find no page
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(RunWindow, ClosingTheWindowStopsEveryRun) {
  auto window = std::make_unique<TBasicForm>();
  window->Action("ANew")->trigger();
  auto* running = qobject_cast<TPageFrame*>(window->Notebook()->currentWidget());
  MakeSlow(running);
  window->Action("AExecute")->trigger();
  ASSERT_TRUE(running->Running());
  QTest::qWait(50);
  QElapsedTimer clock;
  clock.start();
  window.reset();
  EXPECT_LT(clock.elapsed(), 1000);
  QTest::qWait(50);
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(RunWindow, FaultDuringTheRunIsShownOnceAndKeepsTheResults) {
  RunQuickly();
  const QString deviation = Figure("ChebyshevEdit");
  Set(page, "FuncEdit", "1/(x-0.5)");
  Set(page, "GraphEdit", "2");
  Trigger("AExecute");
  ASSERT_TRUE(WaitUntilIdle(page));
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.texts[0], QStringLiteral("Деление на ноль"));
  EXPECT_EQ(Figure("ChebyshevEdit"), deviation);
}

}  // namespace
}  // namespace orvelta
