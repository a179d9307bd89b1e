// The window that fits: at its start size and at its minimum nothing of a run's page is elided
// or out of reach; its size and place, and each file dialog's folder, are kept for next time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QScrollArea>
#include <QSettings>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "shell/Basic.h"
#include "tests/shell/CapturedMessages.h"
#include "view/GibbsMarks.h"
#include "view/Main.h"
#include "view/NotePanel.h"
#include "view/ResultView.h"
#include "view/SaveDialog.h"

namespace orvelta {
namespace {

QSettings Settings() {
  return QSettings(QStringLiteral("Orvelta"), QStringLiteral("Orvelta"));
}

// The texts of the chart as drawn; Qt Charts elides what does not fit with "..." or "…".
QStringList ElidedChartTexts(QChartView* view) {
  QStringList elided;
  for (QGraphicsItem* item : view->scene()->items()) {
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
      const QString shown = text->toPlainText();
      if (text->isVisible() && (shown.contains(QStringLiteral("...")) || shown.contains(u'…')))
        elided << shown;
    }
  }
  return elided;
}

struct FitCase {
  const char* name;
  bool minimum;  // at the window's minimum size, else at its start size
  // An example opened instead of a fresh page: its note panel takes height from the chart, and
  // its jump gives the chart an overshoot mark.
  const char* example = nullptr;
};

void PrintTo(const FitCase& fit, std::ostream* out) {
  *out << fit.name;
}

class WindowFit : public ::testing::TestWithParam<FitCase> {
 protected:
  WindowFit() { Settings().remove(QStringLiteral("Geometry")); }
  CapturedMessages messages;
};

TEST_P(WindowFit, ShowsARunWithoutElisionOrScrolling) {
  TBasicForm form;
  EXPECT_EQ(form.size(), QSize(792, 536)) << "the start size";
  if (GetParam().minimum) form.resize(form.minimumSize());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  TPageFrame* page = nullptr;
  if (GetParam().example) {
    page = form.OpenExample(QString::fromLatin1(GetParam().example));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->NotePanel()->isVisible());
    ASSERT_NE(page->Results()->Results(), nullptr) << "the example runs as it opens";
  } else {
    form.Action("ANew")->trigger();
    page = form.ActivePage();
    page->Calculate();
  }
  QTest::qWait(50);  // the layout settles on the event loop
  if (GetParam().example) {
    EXPECT_FALSE(page->Results()->GibbsMarks()->Marks().empty());
  }

  // The views' captions show whole, never elided; with more views than the row holds, the
  // switch scrolls, and the view chosen is always in sight.
  auto* tabs = page->findChild<QTabBar*>(QStringLiteral("ViewTabs"));
  for (int i = 0; i < tabs->count(); ++i) {
    EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
        << tabs->tabText(i).toStdString();
    tabs->setCurrentIndex(i);
    QTest::qWait(10);
    EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << tabs->tabText(i).toStdString();
  }
  tabs->setCurrentIndex(0);
  QTest::qWait(20);

  auto* slider = page->findChild<QWidget*>(QStringLiteral("TermSlider"));
  EXPECT_GE(slider->width(), 100) << "the slider squeezed";
  auto* chart = page->findChild<QChartView*>(QStringLiteral("MainChart"));
  const QStringList elided = ElidedChartTexts(chart);
  EXPECT_TRUE(elided.isEmpty()) << elided.join(QStringLiteral(" | ")).toStdString();

  // The coefficient table shows every number whole: its columns are as wide as their texts.
  tabs->setCurrentIndex(4);
  QTest::qWait(20);
  auto* table = page->findChild<QTableView*>(QStringLiteral("CoefficientTable"));
  ASSERT_NE(table, nullptr);
  for (int column = 0; column < table->model()->columnCount(); ++column) {
    if (table->isColumnHidden(column)) continue;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
      const QString text = table->model()->index(row, column).data().toString();
      EXPECT_GE(table->columnWidth(column), table->fontMetrics().horizontalAdvance(text))
          << "row " << row << ", column " << column << ": " << text.toStdString();
    }
  }
  tabs->setCurrentIndex(0);
  QTest::qWait(20);

  if (!GetParam().minimum) {
    // Both figures in view without scrolling the column.
    auto* scroll = page->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    const QRect viewport = scroll->viewport()->rect();
    for (const char* name : {"ChebyshevEdit", "HelderEdit"}) {
      auto* widget = page->findChild<QWidget*>(QString::fromLatin1(name));
      const QRect shown(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
      EXPECT_TRUE(viewport.contains(shown)) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowFit,
                         ::testing::Values(FitCase{"start", false}, FitCase{"minimum", true},
                                           FitCase{"startWithNote", false, ":/examples/step.qnd"},
                                           FitCase{"minimumWithNote", true, ":/examples/step.qnd"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowGeometry, IsRememberedFromOneStartToTheNext) {
  Settings().remove(QStringLiteral("Geometry"));
  {
    TBasicForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.resize(900, 640);
    QTest::qWait(20);
    form.close();
  }
  TBasicForm next;
  EXPECT_EQ(next.size(), QSize(900, 640));
  Settings().remove(QStringLiteral("Geometry"));
}

struct SuffixCase {
  const char* path;
  const char* filter;
  const char* expected;
  const char* why;
};

class FilterSuffixTest : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(FilterSuffixTest, AddsTheChosenFiltersExtension) {
  EXPECT_EQ(
      WithFilterSuffix(QString::fromUtf8(GetParam().path), QString::fromUtf8(GetParam().filter)),
      QString::fromUtf8(GetParam().expected))
      << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Names, FilterSuffixTest,
    ::testing::Values(
        SuffixCase{"/tmp/график", "Изображение PNG (*.png)", "/tmp/график.png", "a bare name"},
        SuffixCase{"/tmp/график", "Рисунок SVG (*.svg)", "/tmp/график.svg", "the other filter"},
        SuffixCase{"/tmp/данные", "CSV (*.csv)", "/tmp/данные.csv", "the data export"},
        SuffixCase{"/tmp/a.svg", "Изображение PNG (*.png)", "/tmp/a.svg",
                   "an extension typed is kept"},
        SuffixCase{"/tmp/v1.2/data", "CSV (*.csv)", "/tmp/v1.2/data.csv",
                   "a dot in the folder is no extension"},
        SuffixCase{"/tmp/a", "Все файлы (*.*)", "/tmp/a", "no extension to give"},
        SuffixCase{"", "CSV (*.csv)", "", "cancelled"}));

TEST(DialogFolders, EachDialogKeepsItsOwn) {
  QTemporaryDir charts, data;
  RememberFolder(QStringLiteral("Chart"), charts.filePath(QStringLiteral("a.png")));
  RememberFolder(QStringLiteral("Data"), data.filePath(QStringLiteral("b.csv")));
  EXPECT_EQ(QDir(LastFolder(QStringLiteral("Chart"))), QDir(charts.path()));
  EXPECT_EQ(QDir(LastFolder(QStringLiteral("Data"))), QDir(data.path()));
  // A folder removed since is no place to start.
  const QString gone = charts.path();
  charts.remove();
  EXPECT_EQ(LastFolder(QStringLiteral("Chart")), QString()) << gone.toStdString();
  Settings().remove(QStringLiteral("Folders"));
}

}  // namespace
}  // namespace orvelta
