// Live parameters: with the box on, each edit after which the entries check runs once, and an
// edit whose run is forecast slow, or whose entries do not check, runs nothing and asks nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "experiment/Experiment.h"
#include "tests/shell/CapturedMessages.h"
#include "view/Main.h"
#include "view/ResultView.h"

namespace orvelta {
namespace {

class LiveMode : public ::testing::Test {
 protected:
  LiveMode() {
    page.resize(900, 600);
    page.show();
    page.LiveForecast = [this](const TExperiment&) { return forecast; };
    QObject::connect(&page, &TPageFrame::RunStateChanged, &page, [this] {
      if (page.Running()) ++runs;
    });
    page.LiveBox()->setChecked(true);
  }
  void Type(const char* entry, const char* text) {
    page.findChild<QLineEdit*>(QString::fromUtf8(entry))->setText(QString::fromUtf8(text));
  }
  // Lets the queued edit reach its run and the run its end.
  void Settle() {
    QTest::qWait(0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !page.Running(); }, 20000));
    QTest::qWait(0);
  }
  std::size_t Terms() const {
    const TRunResults* r = page.Results()->Results();
    return r ? r->Coefficients.size() : 0;
  }
  // An edit and whatever it starts, to its end.
  void Edit(const char* entry, const char* text) {
    Type(entry, text);
    Settle();
  }
  // The runs started so far and the terms of the results shown.
  void ExpectRuns(int started, std::size_t terms) const {
    EXPECT_EQ(runs, started);
    EXPECT_EQ(Terms(), terms);
  }

  CapturedMessages messages;
  TPageFrame page;
  double forecast = 0.01;
  int runs = 0;
};

TEST_F(LiveMode, EachEditThatChecksRunsOnce) {
  Edit("CountEdit", "12");
  ExpectRuns(1, 12u);
  EXPECT_FALSE(page.Results()->Stale());
  Edit("CountEdit", "13");
  ExpectRuns(2, 13u);
  EXPECT_TRUE(messages.texts.isEmpty());
}

// An edit while the previous edit's run is still going ends that run and runs the entries as
// they stand once it has stopped, so what is shown belongs to the last edit.
TEST_F(LiveMode, AnEditDuringARunRunsTheLatestEntries) {
  Type("GraphEdit", "20000");
  Type("CountEdit", "3000");
  QTest::qWait(0);
  Type("CountEdit", "3001");
  // The stopped run is followed by the run of the latest entries.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !page.Running() && Terms() == 3001u; }, 20000));
  Settle();
  EXPECT_EQ(Terms(), 3001u);
  EXPECT_FALSE(page.Results()->Stale());
  EXPECT_LE(runs, 2);
}

TEST_F(LiveMode, ASlowForecastRunsNothing) {
  forecast = TPageFrame::kLiveRunSeconds;
  Edit("CountEdit", "12");
  ExpectRuns(0, 0u);
  EXPECT_TRUE(messages.yesNoTexts.isEmpty());
}

TEST_F(LiveMode, EntriesThatDoNotCheckRunNothingAndShowNoMessage) {
  Edit("CountEdit", "1");
  ASSERT_EQ(runs, 1);
  Edit("CountEdit", "1x");
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(page.Results()->Stale());
  EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(LiveMode, OffByDefaultAsF9Alone) {
  TPageFrame fresh;
  EXPECT_FALSE(fresh.LiveBox()->isChecked());
  int started = 0;
  QObject::connect(&fresh, &TPageFrame::RunStateChanged, &fresh,
                   [&] { started += fresh.Running(); });
  fresh.findChild<QLineEdit*>(QStringLiteral("CountEdit"))->setText(QStringLiteral("12"));
  QTest::qWait(10);
  EXPECT_EQ(started, 0);
}

}  // namespace
}  // namespace orvelta
