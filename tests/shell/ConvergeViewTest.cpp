// Watching a series converge on a page that has run: curves at screen resolution whatever M,
// resampled on zoom; playing the terms; the convergence view and its diagnosis; the Gibbs mark;
// the Parseval figures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLineSeries>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>
#include <cmath>

#include "experiment/Convergence.h"
#include "experiment/Experiment.h"
#include "experiment/GibbsMeasure.h"
#include "tests/shell/CapturedMessages.h"
#include "view/ChartCanvas.h"
#include "view/ConvergenceChart.h"
#include "view/DisplaySampler.h"
#include "view/GibbsMarks.h"
#include "view/Main.h"
#include "view/PlayControls.h"
#include "view/ResultChart.h"
#include "view/ResultView.h"

namespace orvelta {
namespace {

class Converge : public ::testing::Test {
 protected:
  Converge() {
    page.resize(1100, 700);
    page.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    view = page.Results();
  }
  QLineEdit* Entry(const char* name) { return page.findChild<QLineEdit*>(QString::fromUtf8(name)); }
  void Set(const char* name, const char* text) { Entry(name)->setText(QString::fromUtf8(text)); }
  // Runs f with N terms on M intervals in the sine basis (or the basis given).
  void Run(const char* f, int n, int m, int basis = kTrigonometricBasis) {
    page.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(basis);
    Set("FuncEdit", f);
    Set("CountEdit", std::to_string(n).c_str());
    Set("GraphEdit", std::to_string(m).c_str());
    page.Calculate();
    ASSERT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
  }
  QList<QPointF> S() { return ApproximationSeries(page.Chart())->points(); }
  double PlotWidth() { return page.Chart()->plotArea().width(); }

  CapturedMessages messages;
  TPageFrame page;
  TResultView* view = nullptr;
};

// At M = 100 the 40-term sum of a step has ripples of width 1/40 between grid points 1/100
// apart; the chart's curve must not depend on M.
TEST_F(Converge, DisplayGridIsIndependentOfM) {
  Run("Hev(x-0.5)", 40, 100);
  const QList<QPointF> coarse = S();
  EXPECT_GE(coarse.size(), 2 * PlotWidth()) << "two points a pixel of the plot";
  EXPECT_EQ(coarse.first().x(), 0.0);
  EXPECT_EQ(coarse.last().x(), 1.0);
  Run("Hev(x-0.5)", 40, 3000);
  const QList<QPointF> fine = S();
  ASSERT_EQ(fine.size(), coarse.size());
  for (qsizetype j = 0; j < fine.size(); ++j) {
    EXPECT_EQ(fine[j].x(), coarse[j].x());
    EXPECT_NEAR(fine[j].y(), coarse[j].y(), 1e-9) << "x = " << fine[j].x();
  }
  EXPECT_EQ(view->Sums().size(), 3001u) << "the figures keep the run's grid";
}

TEST_F(Converge, ZoomResamplesTheVisibleRange) {
  Run("Hev(x-0.5)", 40, 100);
  auto* x = qobject_cast<QValueAxis*>(page.Chart()->axes(Qt::Horizontal).first());
  x->setRange(0.45, 0.55);
  QTRY_VERIFY(!S().isEmpty() && S().first().x() >= 0.45 && S().last().x() <= 0.55);
  const QList<QPointF> zoomed = S();
  EXPECT_GE(zoomed.size(), 2 * PlotWidth());
  EXPECT_NEAR(zoomed[1].x() - zoomed[0].x(), 0.1 / (zoomed.size() - 1), 1e-12)
      << "a new uniform grid over the visible range, not the old points";
  // The overshoot's true height: the peak of the zoomed curve beats every sample at M = 100.
  double peak = 0;
  for (const QPointF& p : zoomed) peak = std::max(peak, p.y());
  double gridPeak = 0;  // the samples of the run's grid, x = 0.50, 0.51, …, 0.55
  for (std::size_t j = 50; j <= 55; ++j) gridPeak = std::max(gridPeak, view->Sums()[j]);
  EXPECT_GT(peak, gridPeak + 0.01);
  EXPECT_NEAR(peak - 1, kGibbsLimit, 0.01);
  ASSERT_EQ(view->GibbsMarks()->Marks().size(), 1u) << "the step's mark; the zoom's edge is no end";
  // The mark's crest is refined between the samples: at or above the highest of them.
  EXPECT_GE(view->GibbsMarks()->Marks()[0].PeakY, peak);
  EXPECT_NEAR(view->GibbsMarks()->Marks()[0].PeakY, peak, 1e-4);
  view->ResetZoom();
  QTRY_VERIFY(S().first().x() == 0.0 && S().last().x() == 1.0);
  EXPECT_GE(S().size(), 2 * PlotWidth());
}

TEST_F(Converge, PlayStepsThroughTheTermsAndStopsAtN) {
  Run("Hev(x-0.5)", 12, 100);
  TPlayControls* play = view->Play();
  play->findChild<QSpinBox*>(QStringLiteral("PlaySpeedBox"))->setValue(50);
  QList<int> shown;
  QObject::connect(play, &TPlayControls::TermsRequested, play, [&](int n) { shown.append(n); });
  play->findChild<QToolButton*>(QStringLiteral("PlayButton"))->click();
  EXPECT_TRUE(play->Playing());
  QTRY_VERIFY_WITH_TIMEOUT(!play->Playing(), 5000);
  EXPECT_EQ(view->Terms(), 12);
  QList<int> expected;
  for (int n = 1; n <= 12; ++n) expected.append(n);
  EXPECT_EQ(shown, expected) << "from n = 1 when the whole series was shown, one term a frame";
  EXPECT_EQ(view->Display().Terms(), 12u);
}

TEST_F(Converge, PlayLoopsWhenAskedAndStopsOnANewRun) {
  Run("Hev(x-0.5)", 4, 100);
  TPlayControls* play = view->Play();
  play->findChild<QSpinBox*>(QStringLiteral("PlaySpeedBox"))->setValue(50);
  play->findChild<QCheckBox*>(QStringLiteral("PlayLoopBox"))->setChecked(true);
  QList<int> shown;
  QObject::connect(play, &TPlayControls::TermsRequested, play, [&](int n) { shown.append(n); });
  play->Play();
  QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 6, 5000);
  EXPECT_EQ(shown.mid(0, 6), (QList<int>{1, 2, 3, 4, 1, 2}));
  EXPECT_TRUE(play->Playing());
  Run("Hev(x-0.5)", 5, 100);
  EXPECT_FALSE(play->Playing()) << "new results stop the play";
}

TEST_F(Converge, ShowTermDrawsTheLastTermUnderS) {
  Run("Hev(x-0.5)", 10, 100);
  view->SetTerms(3);
  auto* term = page.Chart()->findChild<QLineSeries*>(QStringLiteral("TermSeries"));
  ASSERT_NE(term, nullptr);
  EXPECT_FALSE(term->isVisible());
  view->Play()->findChild<QCheckBox*>(QStringLiteral("ShowTermBox"))->setChecked(true);
  EXPECT_TRUE(term->isVisible());
  const double c2 = static_cast<double>(view->Results()->Coefficients[2]);
  const QList<QPointF> points = term->points();
  ASSERT_GT(points.size(), 100);
  for (qsizetype j = 0; j < points.size(); j += 101)
    EXPECT_NEAR(points[j].y(), c2 * std::sin(2 * M_PI * points[j].x()), 1e-14);
  const QList<QAbstractSeries*> order = page.Chart()->series();
  EXPECT_LT(order.indexOf(term), order.indexOf(ApproximationSeries(page.Chart())))
      << "drawn before S, so S stays on top";
}

TEST_F(Converge, ConvergenceViewShowsBothErrorsAndTheDiagnosis) {
  Run("Hev(x-0.5)", 60, 400);
  auto* tabs = page.findChild<QTabBar*>(QStringLiteral("ViewTabs"));
  int convergence = -1;
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->tabText(i) == QStringLiteral("Сходимость")) convergence = i;
  ASSERT_EQ(convergence, 3) << "the fourth view, after Ряд, Спектр and Погрешность";
  tabs->setCurrentIndex(convergence);
  EXPECT_EQ(view->Kind(), TChartKind::Convergence);
  QChart* chart = view->Canvas()->chart();
  ASSERT_NE(view->Convergence(), nullptr);
  EXPECT_EQ(MaxErrorSeries(chart)->count(), 60);
  EXPECT_EQ(L2ErrorSeries(chart)->count(), 60);
  EXPECT_TRUE(ConvergenceSubtitle(chart).startsWith(QStringLiteral("|c_k| ~ k^−1: у f скачок")))
      << ConvergenceSubtitle(chart).toStdString();
  EXPECT_FALSE(ConvergenceLinearTerms(chart)) << "an algebraic decay on log–log axes";
  // On the chart the powers and subscripts are set as such, the consequence on a line of its own.
  EXPECT_TRUE(chart->title().contains(QStringLiteral("|c<sub>k</sub>| ~ k<sup>−1</sup>")))
      << chart->title().toStdString();
  EXPECT_TRUE(chart->title().contains(QStringLiteral("<br>— в равномерной норме")));
  // The curve at n is the figure E the slider gives for n.
  view->SetTerms(17);
  EXPECT_EQ(view->Convergence()->Curve.MaxError[16], view->Deviation());
  EXPECT_EQ(CurrentTermSeries(chart)->count(), 2);
  EXPECT_EQ(CurrentTermSeries(chart)->at(0).x(), 17);
}

// A large run's pass goes off the window's thread: the view says it is busy, then shows the
// curve; a new run meanwhile abandons the pass, and its own curve is the one shown.
TEST_F(Converge, LargePassRunsOffTheWindowsThread) {
  Run("Hev(x-0.5)", 300, 2000);
  view->SetKind(TChartKind::Convergence);
  QChart* chart = view->Canvas()->chart();
  EXPECT_TRUE(view->ConvergenceBusy());
  EXPECT_EQ(view->Convergence(), nullptr);
  EXPECT_EQ(ConvergenceSubtitle(chart), QStringLiteral("вычисляется сходимость…"));
  EXPECT_EQ(MaxErrorSeries(chart)->count(), 0);
  QTRY_VERIFY_WITH_TIMEOUT(view->Convergence() != nullptr, 30000);
  EXPECT_FALSE(view->ConvergenceBusy());
  EXPECT_EQ(MaxErrorSeries(chart)->count(), 300);
  EXPECT_TRUE(ConvergenceSubtitle(chart).startsWith(QStringLiteral("|c_k| ~ k^−1")))
      << ConvergenceSubtitle(chart).toStdString();

  Run("Hev(x-0.5)", 400, 2000);
  EXPECT_TRUE(view->ConvergenceBusy());
  Run("Abs(x-0.5)", 50, 100);
  EXPECT_FALSE(view->ConvergenceBusy()) << "a small run's pass is done at once";
  QTest::qWait(200);  // a stale outcome of the abandoned pass would arrive meanwhile
  ASSERT_NE(view->Convergence(), nullptr);
  EXPECT_EQ(view->Convergence()->Curve.MaxError.size(), 50u);
  EXPECT_EQ(MaxErrorSeries(chart)->count(), 50);
}

TEST_F(Converge, RungeInChebyshevIsGeometricOnALinearAxisOfN) {
  Run("Hev(x-0.5)", 30, 400);
  view->SetKind(TChartKind::Convergence);
  Run("1/(1+25*x^2)", 80, 400, kChebyshevBasis);
  // One axis of n shown and attached, whichever the previous run needed.
  int shown = 0;
  for (QAbstractAxis* axis : view->Canvas()->chart()->axes(Qt::Horizontal))
    shown += axis->isVisible();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(MaxErrorSeries(view->Canvas()->chart())->attachedAxes().size(), 2);
  view->SetKind(TChartKind::Convergence);
  QChart* chart = view->Canvas()->chart();
  EXPECT_TRUE(ConvergenceLinearTerms(chart));
  EXPECT_TRUE(ConvergenceSubtitle(chart).contains(QStringLiteral("ρ ≈ 1") +
                                                  QLocale().decimalPoint() + QStringLiteral("2")))
      << ConvergenceSubtitle(chart).toStdString();
  EXPECT_TRUE(ConvergenceSubtitle(chart).contains(QStringLiteral("эллипсе")));
  // Ticks of n at whole numbers from 0 (at N = 30 a fifth of the range, 7.5, read "8").
  const auto* n = chart->findChild<QValueAxis*>(QStringLiteral("LinearTermAxis"));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->tickType(), QValueAxis::TicksDynamic);
  EXPECT_EQ(n->tickAnchor(), 0.0);
  EXPECT_EQ(n->tickInterval(), 20.0) << "0, 20, 40, 60, 80 for N = 80";
}

// The diagnosis writes its numbers as the figures do, with the regional decimal separator,
// whatever the language of its words.
struct SeparatorCase {
  QLocale::Language locale;
  const char* says;
};

class ConvergeSeparator : public Converge, public ::testing::WithParamInterface<SeparatorCase> {
 protected:
  ~ConvergeSeparator() override { QLocale::setDefault(saved); }
  const QLocale saved;
};

TEST_P(ConvergeSeparator, DiagnosisTakesTheRegionalSeparator) {
  QLocale::setDefault(QLocale(GetParam().locale));
  Run("1/(1+25*x^2)", 80, 400, kChebyshevBasis);
  view->SetKind(TChartKind::Convergence);
  const QString shown = ConvergenceSubtitle(view->Canvas()->chart());
  EXPECT_TRUE(shown.contains(QString::fromUtf8(GetParam().says))) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, ConvergeSeparator,
                         ::testing::Values(SeparatorCase{QLocale::Russian, "ρ ≈ 1,2"},
                                           SeparatorCase{QLocale::English, "ρ ≈ 1.2"},
                                           SeparatorCase{QLocale::German, "ρ ≈ 1,2"}));

// At N = 1000 a ripple spans a sample or two of the display grid; the mark still gives the
// crest, not the highest sample.
TEST_F(Converge, GibbsMarkFindsTheCrestOfANarrowRipple) {
  Run("Hev(x-0.5)", 1000, 100);
  const std::vector<TGibbsMark>& marks = view->GibbsMarks()->Marks();
  ASSERT_EQ(marks.size(), 2u);
  for (const TGibbsMark& mark : marks) EXPECT_NEAR(mark.Share, kGibbsLimit, 1e-3) << mark.JumpX;
}

TEST_F(Converge, GibbsMarkNamesTheOvershootNextToTheJump) {
  Run("Hev(x-0.5)", 200, 100);
  const std::vector<TGibbsMark>& marks = view->GibbsMarks()->Marks();
  ASSERT_EQ(marks.size(), 2u) << "the step, and f(1) = 1 against y(1) = 0";
  for (const TGibbsMark& mark : marks) EXPECT_NEAR(mark.Share, kGibbsLimit, 0.003);
  auto* series = page.Chart()->findChild<QScatterSeries*>(QStringLiteral("GibbsSeries"));
  ASSERT_NE(series, nullptr);
  EXPECT_EQ(series->count(), 2);
  const QStringList labels = view->GibbsMarks()->Labels();
  ASSERT_EQ(labels.size(), 2);
  // The height to two decimals of a per cent, then the ripple's width.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\+[89]\\.\\d\\d % скачка, ширина 0\\.00\\d+$"))
                  .match(labels[0])
                  .hasMatch())
      << labels[0].toStdString();
  // A continuous f satisfying the conditions has no mark.
  Run("Sin(pi*x)", 10, 100);
  EXPECT_TRUE(view->GibbsMarks()->Marks().empty());
  EXPECT_EQ(series->count(), 0);
}

TEST_F(Converge, SpectrumAxisFitsTheTrueDecay) {
  Run("Hev(x-0.5)", 64, 200);
  view->SetKind(TChartKind::Spectrum);
  QChart* chart = view->Canvas()->chart();
  EXPECT_EQ(SpectrumSeries(chart)->count(), 48) << "c_0 and every c_4k left out";
  const auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
  EXPECT_GT(y->min(), -3.0) << "the axis reaches 2/(63π), not the rounding noise";
}

// f = 1 in sines: c_k = 4/(kπ) at odd k, so the first n terms carry Σ_{odd k<n} 8/(π²k²) of
// ‖f‖² = 1, and the gap is the squared L² error.
TEST_F(Converge, ParsevalShareAndL2ErrorBesideTheFigures) {
  Run("1", 20, 20000);
  double carried = 0;
  for (int k = 1; k < 20; k += 2) carried += 8 / (M_PI * M_PI * k * k);
  EXPECT_NEAR(view->ParsevalShare(), carried, 1e-7);
  EXPECT_NEAR(view->L2Error() * view->L2Error(), 1 - carried, 2e-4);
  QLineEdit* share = Entry("ParsevalEdit");
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(share->text(),
            QLocale().toString(100 * view->ParsevalShare(), 'f', 6) + QStringLiteral(" %"));
  EXPECT_TRUE(share->toolTip().contains(QStringLiteral("относительной погрешности самого ряда")));
  EXPECT_NE(Entry("L2Edit")->text(), QStringLiteral("—"));
  view->SetTerms(2);
  EXPECT_NEAR(view->ParsevalShare(), 8 / (M_PI * M_PI), 1e-7);
}

// The gap 1 − share is the series' own squared relative L² error, the same on any grid; the L²
// field is measured on the run's grid, and on a coarse one it differs, as its tooltip says.
TEST_F(Converge, TheParsevalGapIsTheSeriesOwnErrorNotTheGrids) {
  Run("Hev(x-0.5)", 40, 100);
  const double share = view->ParsevalShare(), coarse = view->L2Error();
  Run("Hev(x-0.5)", 40, 20000);
  EXPECT_NEAR(view->ParsevalShare(), share, 1e-9);
  const double gap = 1 - share, norm2 = 0.5;
  EXPECT_NEAR(view->L2Error() * view->L2Error() / norm2, gap, 0.02 * gap);
  EXPECT_GT(std::fabs(coarse * coarse / norm2 - gap), 0.1 * gap) << coarse;
  EXPECT_TRUE(Entry("L2Edit")->toolTip().contains(QStringLiteral("сетке из M интервалов")));
}

// About a millisecond a value, and a jump that the quadrature of f² bisects towards: it must not
// hold the window. Whether the share is found in time depends on the machine; either way the
// entry says what the view holds.
TEST_F(Converge, DearFormulaDoesNotHoldTheWindow) {
  QElapsedTimer clock;
  clock.start();
  Run("LegendreP(100000,x/1000000)*Hev(x-0.1)", 5, 10, kLegendreBasis);
  EXPECT_LT(clock.elapsed(), 3000);
  const QString share = Entry("ParsevalEdit")->text();
  if (std::isnan(view->ParsevalShare()))
    EXPECT_EQ(share, QStringLiteral("—"));
  else
    EXPECT_NE(share, QStringLiteral("—"));
  EXPECT_NE(Entry("L2Edit")->text(), QStringLiteral("—")) << "the grid's L² error needs no f";
}

// Out of time, ‖f‖² is left unknown; given time, it is ∫_{0.1}^{1} 1 dx.
TEST_F(Converge, NormOutOfTimeIsUnknown) {
  Run("Hev(x-0.1)", 5, 10, kLegendreBasis);
  TDisplaySampler hurried(std::chrono::milliseconds(0));
  ASSERT_TRUE(hurried.Reset(view->SharedResults(), "Hev(x-0.1)"));
  EXPECT_FALSE(hurried.NormSquared().has_value());
  TDisplaySampler patient;
  ASSERT_TRUE(patient.Reset(view->SharedResults(), "Hev(x-0.1)"));
  ASSERT_TRUE(patient.NormSquared().has_value());
  EXPECT_NEAR(*patient.NormSquared(), 0.9, 1e-8);
}

}  // namespace
}  // namespace orvelta
