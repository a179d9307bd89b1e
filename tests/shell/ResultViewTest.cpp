// The results side of a page: its three views, the N slider, zoom and reset, the readout, the
// stale mark and the clipboard, on a page that has run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QScatterSeries>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>
#include <cmath>

#include "experiment/Experiment.h"
#include "experiment/ExperimentFile.h"
#include "shell/Basic.h"
#include "tests/shell/CapturedMessages.h"
#include "tests/support/CaseNames.h"
#include "view/ChartCanvas.h"
#include "view/Main.h"
#include "view/NumberText.h"
#include "view/ResultChart.h"
#include "view/ResultView.h"

namespace orvelta {
namespace {

// A page inside the main window (for the status bar), run with a step function so that every
// view has something to show: Dirichlet sines, N = 10, M = 100.
class RanPage : public ::testing::Test {
 protected:
  RanPage() {
    form.resize(1000, 700);
    form.show();
    page = form.AddPage(QStringLiteral("Эксперимент №1"));
    Set("FuncEdit", "Hev(x-0.5)");
    page->Calculate();
    view = page->Results();
  }
  QLineEdit* Entry(const char* name) {
    return page->findChild<QLineEdit*>(QString::fromUtf8(name));
  }
  void Set(const char* name, const char* text) { Entry(name)->setText(QString::fromUtf8(text)); }
  QString Text(const char* name) { return Entry(name)->text(); }
  QValueAxis* XAxis() {
    return qobject_cast<QValueAxis*>(view->Canvas()->chart()->axes(Qt::Horizontal).first());
  }
  // What a fresh page shows for the same inputs with N terms.
  TRunResults RunWithTerms(int n) {
    TEntryTexts texts;
    texts.FuncEdit = "Hev(x-0.5)";
    texts.CountEdit = std::to_string(n);
    TExperiment experiment;
    return *experiment.Calculate(texts).Results;
  }

  CapturedMessages messages;
  TBasicForm form;
  TPageFrame* page = nullptr;
  TResultView* view = nullptr;
};

struct ViewCase {
  TChartKind kind;
  const char* tab;   // the tab's caption
  qsizetype points;  // points drawn for the run of the fixture
  const char* why;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
  *os << c.tab;
}

class ViewSwitch : public RanPage, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewSwitch, TabShowsItsChartFromTheStoredRun) {
  const ViewCase& c = GetParam();
  const double* sums = view->Sums().data();
  auto* tabs = page->findChild<QTabBar*>(QStringLiteral("ViewTabs"));
  tabs->setCurrentIndex(static_cast<int>(c.kind));
  EXPECT_EQ(tabs->tabText(static_cast<int>(c.kind)), QString::fromUtf8(c.tab));
  EXPECT_EQ(view->Kind(), c.kind);
  QChart* chart = view->Canvas()->chart();
  EXPECT_EQ(chart, view->Chart(c.kind));
  const auto* series = qobject_cast<QXYSeries*>(chart->series().first());
  if (c.points > 0) {
    EXPECT_EQ(series->count(), c.points) << c.why;
  } else {
    EXPECT_GE(series->count(), 2 * chart->plotArea().width()) << c.why;
  }
  EXPECT_EQ(view->Sums().data(), sums) << "switching sums nothing again";
  EXPECT_EQ(view->Terms(), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Views, ViewSwitch,
    ::testing::Values(ViewCase{TChartKind::Series, "Ряд: f и S", -1,
                               "the display grid, not the run's 101 points"},
                      // c_0, c_4 and c_8 of the step are 0 and are left out of the logarithm.
                      ViewCase{TChartKind::Spectrum, "Спектр", 7,
                               "c_1 … c_9 without c_4 and c_8"},
                      ViewCase{TChartKind::Error, "Погрешность", 101, "the grid"}));

TEST_F(RanPage, SpectrumIsLogOfTheCoefficientsAndNamesTheBasis) {
  view->SetKind(TChartKind::Spectrum);
  const QList<QPointF> points = SpectrumSeries(view->Canvas()->chart())->points();
  const TArray& c = view->Results()->Coefficients;
  ASSERT_FALSE(points.isEmpty());
  EXPECT_EQ(points[0].x(), 1.0);
  EXPECT_DOUBLE_EQ(points[0].y(), std::log10(std::fabs(static_cast<double>(c[1]))));
  EXPECT_TRUE(view->Canvas()->chart()->title().contains(QStringLiteral("тригонометрические")));
}

TEST_F(RanPage, ErrorViewOnALogAxisLeavesOutZeroDeviations) {
  view->SetKind(TChartKind::Error);
  view->SetLogScale(true);
  EXPECT_TRUE(ErrorLogScale(view->Canvas()->chart()));
  // S and f are both 0 at x = 0 (sines vanish there, and so does the step).
  const QList<QPointF> points = ErrorSeries(view->Canvas()->chart())->points();
  EXPECT_EQ(points.size(), 100);
  for (const QPointF& p : points) EXPECT_GT(p.y(), 0.0);
  view->SetLogScale(false);
  EXPECT_EQ(ErrorSeries(view->Canvas()->chart())->count(), 101);
}

TEST_F(RanPage, SliderResumsForFewerTermsLikeARunWithThatMany) {
  auto* slider = page->findChild<QSlider*>(QStringLiteral("TermSlider"));
  EXPECT_EQ(slider->minimum(), 1);
  EXPECT_EQ(slider->maximum(), 10);
  EXPECT_EQ(slider->value(), 10);
  slider->setValue(4);
  QTRY_COMPARE(view->Terms(), 4);
  const TRunResults four = RunWithTerms(4);
  ASSERT_EQ(view->Sums().size(), 101u);
  for (std::size_t j = 0; j < four.Sums.size(); ++j)
    EXPECT_NEAR(view->Sums()[j], four.Sums[j], 1e-15) << j;
  // The chart's curve is the sum of the same four terms on the display grid.
  const QList<QPointF> s = ApproximationSeries(page->Chart())->points();
  ASSERT_GT(s.size(), 101);
  for (qsizetype j = 0; j < s.size(); j += 97) {
    double sum = 0;
    for (int k = 0; k < 4; ++k)
      sum += static_cast<double>(four.Coefficients[k]) * std::sin(k * M_PI * s[j].x());
    EXPECT_NEAR(s[j].y(), sum, 1e-14) << "x = " << s[j].x();
  }
  EXPECT_EQ(Text("ChebyshevEdit"), ShownNumber(view->Deviation()));
  EXPECT_EQ(Text("HelderEdit"), ShownNumber(four.CoefficientSum));
  EXPECT_NEAR(view->Deviation(), four.Deviation, 1e-15);
  EXPECT_EQ(view->CoefficientSum(), four.CoefficientSum);
  EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("FiguresTermLabel"))->text(),
            QStringLiteral("для n = 4 из 10 членов"));
  EXPECT_TRUE(ApproximationSeries(page->Chart())->name().endsWith(QStringLiteral("n = 4 из 10")));
  slider->setValue(10);
  QTRY_COMPARE(view->Terms(), 10);
  const std::vector<double> all(view->Sums().begin(), view->Sums().end());
  EXPECT_EQ(all, view->Results()->Sums) << "back at N the run's own sums";
}

TEST_F(RanPage, CaptionNamesFormulaBasisAndTerms) {
  EXPECT_EQ(FunctionSeries(page->Chart())->name(), QStringLiteral("график функции f(x)"));
  EXPECT_EQ(ApproximationSeries(page->Chart())->name(),
            QStringLiteral("график аппроксимации S(x), N = 10"));
  // The formula and the basis under the title, which keeps its own words first.
  EXPECT_EQ(page->Chart()->title(),
            QStringLiteral("График функции f(x) и её аппроксимации S(x)<br><small>f(x) = "
                           "Hev(x-0.5); тригонометрические функции</small>"));
}

TEST_F(RanPage, ZoomAboutThePointerAndResetToTheRun) {
  QChart* chart = view->Canvas()->chart();
  EXPECT_EQ(XAxis()->min(), 0.0);
  EXPECT_EQ(XAxis()->max(), 1.0);
  const QRectF area = chart->plotArea();
  const QPointF at(area.left() + area.width() / 4, area.center().y());
  const double before = chart->mapToValue(at).x();
  view->Canvas()->ZoomAbout(at, 2.0);
  EXPECT_NEAR(XAxis()->max() - XAxis()->min(), 0.5, 1e-9);
  // Within a few pixels: the labels of the new ticks may shift the plot area a little. A zoom
  // about the centre would move this value by an eighth.
  EXPECT_NEAR(chart->mapToValue(at).x(), before, 0.005) << "the value under the pointer stays";
  page->findChild<QToolButton*>(QStringLiteral("ResetZoomButton"))->click();
  EXPECT_EQ(XAxis()->min(), 0.0);
  EXPECT_EQ(XAxis()->max(), 1.0);
}

TEST_F(RanPage, RubberBandZoomsShiftDragPansDoubleClickResets) {
  QWidget* viewport = view->Canvas()->viewport();
  const QRectF area = view->Canvas()->chart()->plotArea();
  const QPoint from = area.center().toPoint() - QPoint(40, 40);
  const QPoint to = area.center().toPoint() + QPoint(40, 40);
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  QTest::mouseMove(viewport, to);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
  const double span = XAxis()->max() - XAxis()->min();
  EXPECT_LT(span, 0.5) << "zoomed into the rectangle";

  const double min = XAxis()->min();
  QTest::mousePress(viewport, Qt::LeftButton, Qt::ShiftModifier, area.center().toPoint());
  QTest::mouseMove(viewport, area.center().toPoint() + QPoint(50, 0));
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ShiftModifier,
                      area.center().toPoint() + QPoint(50, 0));
  EXPECT_LT(XAxis()->min(), min) << "dragging right shows what lies left";
  EXPECT_NEAR(XAxis()->max() - XAxis()->min(), span, 1e-9);

  QTest::mouseDClick(viewport, Qt::LeftButton, {}, area.center().toPoint());
  EXPECT_EQ(XAxis()->min(), 0.0);
  EXPECT_EQ(XAxis()->max(), 1.0);
}

TEST_F(RanPage, TicksFallOnNiceStepsAndZeroReadsZero) {
  auto* x = qobject_cast<QCategoryAxis*>(XAxis());
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->categoriesLabels().join(u' '), QStringLiteral("0 0.2 0.4 0.6 0.8 1"));
  view->Canvas()->ZoomAbout(view->Canvas()->chart()->plotArea().center(), 4.0);
  const QStringList zoomed = x->categoriesLabels();
  ASSERT_GE(zoomed.size(), 4);
  EXPECT_NEAR(x->endValue(zoomed[1]) - x->endValue(zoomed[0]), 0.05, 1e-12);
  // A range from −1 reaches 0 on a tick that must read 0, not −5.55E-17.
  x->setRange(-1.0, 1.0);
  EXPECT_TRUE(x->categoriesLabels().contains(QStringLiteral("0")));
  EXPECT_TRUE(x->categoriesLabels().contains(QStringLiteral("-0.6")));
}

TEST_F(RanPage, ReadoutShowsTheNearestGridPoint) {
  // 0.503 is nearest to x_50 = 0.5, where the step is 1.
  const QString text = view->Readout(QPointF(0.503, 0.0));
  EXPECT_TRUE(text.startsWith(QStringLiteral("x = 0.5    f(x) = 1    S(x) = ")))
      << text.toStdString();
  view->SetKind(TChartKind::Spectrum);
  EXPECT_TRUE(
      view->Readout(QPointF(2.2, 0)).startsWith(QStringLiteral("k = 2    c<sub>k</sub> = ")));
}

TEST_F(RanPage, EditedInputMarksTheResultsStaleUntilTheNextRun) {
  EXPECT_FALSE(view->Stale());
  Set("CountEdit", "12");
  EXPECT_TRUE(view->Stale());
  EXPECT_TRUE(Entry("ChebyshevEdit")->property("stale").toBool());
  EXPECT_TRUE(form.statusBar()->currentMessage().startsWith(QStringLiteral("Результаты не")));
  page->Calculate();
  EXPECT_FALSE(view->Stale());
  EXPECT_FALSE(Entry("HelderEdit")->property("stale").toBool());
  EXPECT_TRUE(form.statusBar()->currentMessage().isEmpty());
}

TEST_F(RanPage, FailedRunLeavesTheOldResultsMarkedStale) {
  Set("CountEdit", "0");
  const QList<QPointF> shown = ApproximationSeries(page->Chart())->points();
  page->Calculate();  // rejected: the message, and the old curves stay, greyed
  EXPECT_EQ(messages.texts.size(), 1);
  EXPECT_TRUE(view->Stale());
  EXPECT_EQ(ApproximationSeries(page->Chart())->points(), shown);
  Set("CountEdit", "10");
  Set("FuncEdit", "1/x");  // a division by zero at x = 0
  EXPECT_THROW(page->Calculate(), std::runtime_error);
  EXPECT_TRUE(view->Stale());
}

// A stopped run leaves the results it replaced; they stay valid unless an input changed before
// or during the run. The page starts from a file with stored results, which are not stale, and
// slow inputs, so that the run is still going when it is stopped.
struct StopCase {
  bool editBefore, editDuring, stale;
  const char* why;
};

using testing_support::PrintTo;

class StoppedRun : public RanPage, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppedRun, KeepsTheResultsStaleOnlyWhenAnInputChanged) {
  const StopCase& c = GetParam();
  TExperimentFile file = page->Snapshot();
  ASSERT_TRUE(file.Results);
  file.Texts.Basis = kLegendreBasis;
  file.Texts.FuncEdit = "LegendreP(100000,x/1000000)";  // about a millisecond a value
  file.Texts.GraphEdit = "100000";
  page->Restore(file);
  EXPECT_FALSE(view->Stale()) << "stored results belong to the stored inputs";
  EXPECT_TRUE(page->findChild<QSlider*>(QStringLiteral("TermSlider"))->isEnabled());
  const QString deviation = Text("ChebyshevEdit");
  if (c.editBefore) Set("GraphEdit", "99999");
  // On a loaded machine the forecast of this run may pass the limit for asking.
  messages.yesNoAnswers = {true};
  ASSERT_TRUE(page->StartCalculate());
  if (c.editDuring) Set("CountEdit", "11");
  page->StopRun();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !page->Running(); }, 5000));
  EXPECT_TRUE(messages.texts.isEmpty()) << "a stop is no error";
  EXPECT_EQ(view->Stale(), c.stale) << c.why;
  EXPECT_EQ(Text("ChebyshevEdit"), deviation) << "the previous figures stay";
}

INSTANTIATE_TEST_SUITE_P(
    Stops, StoppedRun,
    ::testing::Values(StopCase{false, false, false, "inputs as stored: the results still match"},
                      StopCase{true, false, true, "edited before F9: they matched other inputs"},
                      StopCase{false, true, true, "edited while it ran"}));

// Stored results are summed again in the basis of their own run, whatever the entries say: an
// entry edited into one the validation refuses leaves the slider working.
TEST_F(RanPage, OpenedResultsResumInTheBasisOfTheirRun) {
  TExperimentFile file = page->Snapshot();
  ASSERT_TRUE(file.Results);
  const std::vector<double> four = [this] {
    const TRunResults r = RunWithTerms(4);
    return r.Sums;
  }();
  file.Texts.LenEdit = "-1";
  TPageFrame opened;
  opened.Restore(file);
  EXPECT_TRUE(opened.findChild<QSlider*>(QStringLiteral("TermSlider"))->isEnabled());
  opened.Results()->SetTerms(4);
  ASSERT_EQ(opened.Results()->Sums().size(), four.size());
  for (std::size_t j = 0; j < four.size(); ++j)
    EXPECT_NEAR(opened.Results()->Sums()[j], four[j], 1e-15) << "x_" << j;
}

// Results whose terms cannot be formed again keep their sum, and the slider says why it is off.
TEST_F(RanPage, SliderOfResultsThatCannotBeResummedSaysWhy) {
  TExperimentFile file = page->Snapshot();
  ASSERT_TRUE(file.Results);
  file.Results->Basis.Known = false;
  TPageFrame opened;
  opened.Restore(file);
  const auto* slider = opened.findChild<QSlider*>(QStringLiteral("TermSlider"));
  EXPECT_FALSE(slider->isEnabled());
  EXPECT_TRUE(slider->toolTip().contains(QStringLiteral("нельзя пересчитать")))
      << slider->toolTip().toStdString();
  opened.Restore(page->Snapshot());
  EXPECT_TRUE(slider->isEnabled());
  EXPECT_FALSE(slider->toolTip().contains(QStringLiteral("нельзя пересчитать")));
}

TEST_F(RanPage, CopyPutsTheChartAndItsDataWithPointsOnTheClipboard) {
  QLocale::setDefault(QLocale(QLocale::Russian));
  form.Action("Action11")->trigger();
  QLocale::setDefault(QLocale::c());
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasImage());
  const QStringList lines = data->text().split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 102);
  EXPECT_EQ(lines[0], QStringLiteral("x\tf\tS"));
  EXPECT_TRUE(lines[51].startsWith(QStringLiteral("0.5\t1\t"))) << lines[51].toStdString();
  EXPECT_FALSE(data->text().contains(u',')) << "copied numbers keep the point";
}

TEST_F(RanPage, MessagesCarryTheLineThatSaysWhatWasWrong) {
  Set("FuncEdit", "sin(x)");
  page->Calculate();
  ASSERT_EQ(messages.texts.size(), 1);
  EXPECT_EQ(messages.texts[0], QStringLiteral("Встречена неизвестная функция или оператор"));
  EXPECT_TRUE(messages.details[0].contains(QStringLiteral("«Sin»")));
  Set("FuncEdit", "1/(x-0.5)");
  form.Action("AExecute")->trigger();  // the fault goes to the window's error report
  ASSERT_TRUE(QTest::qWaitFor([this] { return !page->Running(); }, 5000));
  ASSERT_EQ(messages.details.size(), 2);
  EXPECT_EQ(messages.texts[1], QStringLiteral("Деление на ноль"));
  EXPECT_EQ(messages.details[1], QStringLiteral("Сбой при вычислении f(x) в точке x = 0.5."));
}

TEST(ResultViewLocale, FiguresAxesAndReadoutShareTheRegionalSeparator) {
  QLocale::setDefault(QLocale(QLocale::Russian));
  CapturedMessages messages;
  {
    TPageFrame page;
    page.findChild<QLineEdit*>(QStringLiteral("FuncEdit"))->setText(QStringLiteral("x/4"));
    page.Calculate();
    EXPECT_EQ(page.Chart()->locale().decimalPoint(), QStringLiteral(","));
    EXPECT_TRUE(page.Chart()->localizeNumbers());
    EXPECT_TRUE(page.Results()->Readout(QPointF(0.5, 0)).startsWith(QStringLiteral("x = 0,5")));
  }
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace orvelta
