// The views of single terms: the coefficient table shows the run's own coefficients, roots and
// eigenvalues with the norms and Bessel's shares, follows the slider and copies whole; the
// eigenfunctions of every basis are orthonormal to rounding, and the roots marked on the
// characteristic equation are the run's, the negative or zero mode apart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "experiment/Experiment.h"
#include "experiment/Parseval.h"
#include "experiment/PartialSums.h"
#include "experiment/basis/Basis.h"
#include "expr/MathParser.h"
#include "tests/support/CaseNames.h"
#include "view/CoefficientTable.h"
#include "view/EigenfunctionView.h"
#include "view/Main.h"
#include "view/ParsevalFigures.h"
#include "view/PlayControls.h"
#include "view/ResultView.h"

namespace orvelta {
namespace {

// Checks the coefficient table and the eigenfunction view against real runs instead of made-up
// data. RunOf turns a TermCase into the entry texts a user would type, calculates them and returns
// the results as a shared pointer, which the tests hand to a view and then compare with what it
// displays. The parameterized suite repeats its checks over kCases, while later tests pick single
// cases by index, so the order of that array matters. The page tests build a TPageFrame with its
// initial inputs, and the last suite reads headers, titles, legends and tooltips.
struct TermCase {
  const char* why;
  const char* formula;
  int basis;
  bool firstKind;
  // trigonometric a1, b1, a2, b2 or Bessel a, b (then the order)
  const char *a1, *b1, *a2, *b2, *order;
};

using testing_support::PrintTo;

// Takes the number of terms as text because it goes into CountEdit like typed input. The grid is
// fixed at 200 for each run made here.
std::shared_ptr<const TRunResults> RunOf(const TermCase& c, const char* terms) {
  TEntryTexts t;
  t.FuncEdit = c.formula;
  t.CountEdit = terms;
  t.GraphEdit = "200";
  t.Basis = c.basis;
  t.FirstKind = c.firstKind;
  // Bessel cases reuse a1 and b1 as a and b and read the order; a2 and b2 are ignored. The other
  // bases, Legendre and Chebyshev included, fill the trigonometric fields instead.
  if (c.basis == kBesselBasis) {
    t.Edit4 = c.a1, t.Edit5 = c.b1, t.LabeledEdit4 = c.order;
  } else {
    t.EditA1 = c.a1, t.EditB1 = c.b1, t.EditA2 = c.a2, t.EditB2 = c.b2;
  }
  TExperiment page;
  TRunOutcome outcome = page.Calculate(t);
  EXPECT_TRUE(outcome.Check.Ok) << outcome.Check.Message;
  // The results are moved into shared ownership, so they outlive the local page and outcome, and
  // the views can hold them together with the test.
  return std::make_shared<const TRunResults>(std::move(*outcome.Results));
}

// Tests below address cases 0, 3, 5 and 12 by position, so add new ones at the end. Case 3 must
// keep its negative eigenvalue at index 0. Case 4 expands 1-x, which for a1 = 1 and b1 = -1 is the
// zero mode b1 + a1·x up to sign.
const TermCase kCases[] = {
    {"Dirichlet sines (φ_0 ≡ 0 left out)", "x*(1-x)", kTrigonometricBasis, true, "1", "0", "1", "0",
     ""},
    {"Neumann cosines with the constant mode", "x^2", kTrigonometricBasis, true, "0", "1", "0", "1",
     ""},
    {"Dirichlet–Neumann half-wave sines", "x", kTrigonometricBasis, true, "1", "0", "0", "1", ""},
    {"Robin with a negative eigenvalue", "x*(1-x)", kTrigonometricBasis, true, "1", "-0.5", "1",
     "1", ""},
    {"Robin with the zero eigenvalue b1 + a1·x", "1-x", kTrigonometricBasis, true, "1", "-1", "1",
     "0", ""},
    {"general Robin a1 = b1 = a2 = b2 = 1", "Exp(x)", kTrigonometricBasis, true, "1", "1", "1", "1",
     ""},
    {"Legendre", "Abs(x)", kLegendreBasis, true, "", "", "", "", ""},
    {"Chebyshev first kind", "Exp(x)", kChebyshevBasis, true, "", "", "", "", ""},
    {"Chebyshev second kind", "Exp(x)", kChebyshevBasis, false, "", "", "", "", ""},
    {"Bessel J_0, y(1) = 0", "1-x^2", kBesselBasis, true, "1", "0", "", "", "0"},
    {"Bessel J_0.7, y'(1) = 0", "x", kBesselBasis, true, "0", "1", "", "", "0.7"},
    {"Bessel mixed with the zero mode x^1", "x^2", kBesselBasis, true, "-1", "1", "", "", "1"},
    {"Bessel mixed, fractional order", "1-x", kBesselBasis, true, "2", "1", "", "", "1.5"},
};

// ‖f‖² as the page hands it to the table.
double NormOf(const TRunResults& r, const char* formula) {
  // The formulas use x alone, so the other two arguments of Evaluate are 0. The lambda holds f by
  // reference, and the pointer returned by SeriesTerms lives until the full expression ends, which
  // covers the whole call.
  TMathFunction f;
  EXPECT_EQ(f.Parse(formula), prOk);
  return WeightedNormSquared([&f](double x) -> Extended { return f.Evaluate(x, 0, 0); },
                             *SeriesTerms(r));
}

class TermViews : public ::testing::TestWithParam<TermCase> {};

TEST_P(TermViews, TableRowsAreTheRunsCoefficientsRootsAndNorms) {
  const auto r = RunOf(GetParam(), "12");
  TCoefficientTable table;
  table.ShowResults(r, NormOf(*r, GetParam().formula));
  // Empty parts are dropped so that a trailing line break adds no line: one header and 12 terms
  // make 13.
  const QStringList lines = table.TabText().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 13);
  // Trigonometric runs may come without stored roots, yet the table still has the root and
  // eigenvalue columns for them; hence the second condition.
  const bool roots = !r->Roots.empty() || GetParam().basis == kTrigonometricBasis;
  EXPECT_EQ(lines[0], roots ? "k\tc_k\troot\teigenvalue\tnorm_squared\tnormalised\tshare"
                            : "k\tc_k\tnorm_squared\tnormalised\tshare");
  if (roots) {
    // The root column is named as the basis's own view names its roots.
    const QString header =
        table.Table()->model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(header,
              GetParam().basis == kBesselBasis ? QStringLiteral("zₖ") : QStringLiteral("μₖ"));
  }
  const std::shared_ptr<const TSeriesTerms> terms = SeriesTerms(*r);
  ASSERT_NE(terms, nullptr);
  double lastShare = 0;
  for (std::size_t k = 0; k < 12; ++k) {
    const QStringList cells = lines[static_cast<int>(k) + 1].split('\t');
    EXPECT_EQ(cells[1].toDouble(), static_cast<double>(r->Coefficients[k])) << "c" << k;
    // Without stored roots there is nothing of the run to compare columns 2 and 3 with.
    if (!r->Roots.empty()) {
      EXPECT_EQ(cells[2].toDouble(), r->Roots[k]) << "root " << k;
      EXPECT_EQ(cells[3].toDouble(), r->Eigenvalues[k]) << "eigenvalue " << k;
    }
    // The share accumulates from row to row, and its cell may be blank. The last filled one is
    // therefore the share of all the terms up to there.
    if (!cells.last().isEmpty()) lastShare = cells.last().toDouble();
  }
  // Bessel's inequality, and near equality for these smooth or mildly kinked f.
  EXPECT_LE(lastShare, 1 + 1e-9);
  // Twelve terms must carry more than 98 % of ‖f‖², which a wrong norm or a lost coefficient would
  // easily miss.
  EXPECT_GT(lastShare, 0.98);
}

TEST_P(TermViews, EigenfunctionsAreOrthonormalAndTheRootsAreTheRuns) {
  const auto r = RunOf(GetParam(), "30");
  const std::shared_ptr<const TSeriesTerms> terms = SeriesTerms(*r);
  ASSERT_NE(terms, nullptr);
  // Both figures are tested against 0, so Diagonal is the deviation of the normalised squares from
  // 1, not the squares themselves.
  const TEigenfunctionView::TGram gram = TEigenfunctionView::Gram(*terms, 30);
  // One of the 30 terms may be missing: with Dirichlet conditions φ_0 is identically zero and
  // cannot be normalised.
  EXPECT_GE(gram.Terms, 29);
  EXPECT_LT(gram.OffDiagonal, 1e-12);
  EXPECT_LT(gram.Diagonal, 1e-12);
  TEigenfunctionView view;
  view.ShowResults(r);
  view.show();
  const std::vector<double>& marked = view.MarkedRoots();
  // These polynomial bases have no characteristic equation, so no root may be marked and the
  // remaining checks do not apply.
  if (GetParam().basis == kLegendreBasis || GetParam().basis == kChebyshevBasis) {
    EXPECT_TRUE(marked.empty());
    return;
  }
  ASSERT_FALSE(marked.empty());
  if (!r->Roots.empty()) {
    // The loop runs over the marked roots, not the run's, so the view may mark fewer than 30, but
    // those must be the first ones and in the same order.
    for (std::size_t k = 0; k < marked.size(); ++k) EXPECT_EQ(marked[k], r->Roots[k]) << k;
  }
  // Every root marked is a zero of the characteristic function (a negative mode of its sinh
  // branch, which the curve draws at −μ).
  for (std::size_t k = 0; k < marked.size(); ++k) {
    // Negative and zero modes do not come from the oscillating branch, so their roots need not be
    // zeros of the function evaluated here.
    if (terms->Mode(k) != TTermMode::Oscillating) continue;
    // The value a little to the right of the root sets the scale, since the function's size varies
    // between bases and roots. If it is 99 there, the scale is 100 and a residual up to 1e-7
    // passes; where the function is small, the added 1 keeps the bound near 1e-9.
    const double scale = 1 + std::fabs(static_cast<double>(terms->Characteristic(marked[k] + 0.1)));
    EXPECT_NEAR(static_cast<double>(terms->Characteristic(marked[k])) / scale, 0, 1e-9) << k;
  }
}

// Each of the 13 cases runs through both tests above, 26 in all, numbered in the order of kCases.
INSTANTIATE_TEST_SUITE_P(Bases, TermViews, ::testing::ValuesIn(kCases));

TEST(TermViewsRobin, TheNegativeModeIsMarkedApartAndNamed) {
  const auto r = RunOf(kCases[3], "10");
  // Everything below presumes a negative mode at index 0, so the test ends here if case 3 stops
  // giving one.
  ASSERT_LT(r->Eigenvalues[0], 0);
  TEigenfunctionView view;
  view.ShowResults(r);
  view.show();
  QScatterSeries* special =
      view.CharacteristicChart()->findChild<QScatterSeries*>(QStringLiteral("SpecialRootSeries"));
  ASSERT_NE(special, nullptr);
  ASSERT_EQ(special->count(), 1);
  // The stored root is μ itself; only its drawn position has the sign reversed.
  EXPECT_EQ(special->at(0).x(), -r->Roots[0]);
  EXPECT_TRUE(view.CharacteristicChart()->localizeNumbers()) << "ticks as the other charts write";
  const QString names = view.findChild<QLabel*>(QStringLiteral("SpecialModeLabel"))->text();
  EXPECT_TRUE(names.startsWith(QStringLiteral("λ<sub>0</sub> = "))) << names.toStdString();
  EXPECT_TRUE(names.contains(QStringLiteral("отрицательное собственное значение")));
  // The orthogonality figures arrive later than the view appears. qWaitFor keeps the event loop
  // turning meanwhile, and the label is read only once they are done; its 10 is the number of
  // terms asked for above.
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.OrthogonalityDone(); }, 20000));
  EXPECT_TRUE(view.OrthogonalityLabel()->text().contains(QStringLiteral("первых 10")))
      << view.OrthogonalityLabel()->text().toStdString();
}

TEST(TermViewsTable, FollowsTheSliderAndExports) {
  const auto r = RunOf(kCases[0], "8");
  TCoefficientTable table;
  table.ShowResults(r, NormOf(*r, "x*(1-x)"));
  table.show();
  // With 3 terms in the sum, rows 0 to 2 keep the default colour and row 3 is the first grey one.
  // The next two checks sit on either side of that boundary.
  table.SetTerms(3);
  QAbstractItemModel* model = table.Table()->model();
  EXPECT_FALSE(model->index(2, 1).data(Qt::ForegroundRole).isValid());
  EXPECT_EQ(model->index(3, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
  table.Copy();
  EXPECT_EQ(QApplication::clipboard()->text(), table.TabText());
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("c.csv"));
  // An empty string reports success; otherwise the failed comparison prints what ExportTo
  // returned.
  ASSERT_EQ(table.ExportTo(path), QString());
  QFile file(path);
  // Opened without text mode, so line endings are compared just as they were written.
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), table.CsvText());
  EXPECT_TRUE(table.CsvText().startsWith(QStringLiteral("k,c_k,root,eigenvalue,")));
}

// sin πx in the sine basis: ‖f‖² = 1/2, c_1 = 1 and ‖φ_1‖² = 1/2, so the share reaches 1 at k = 1.
TEST(TermViewsTable, ShareIsBesselsSumOverTheNormOfF) {
  // A copy of the Dirichlet case with another formula: the basis stays that of sines, and the
  // shared array is untouched.
  TermCase sine = kCases[0];
  sine.formula = "Sin(pi*x)";
  const auto r = RunOf(sine, "4");
  TCoefficientTable table;
  table.ShowResults(r, 0.5);
  const QStringList lines = table.TabText().split('\n', Qt::SkipEmptyParts);
  // Row k = 0 belongs to the mode that is identically zero, so it adds nothing. Row k = 1 then
  // adds 1² · 0.5 / 0.5 = 1.
  EXPECT_EQ(lines[1].split('\t').last(), QStringLiteral("0"));
  EXPECT_NEAR(lines[2].split('\t').last().toDouble(), 1, 1e-9);
  EXPECT_EQ(lines[2].split('\t')[4], QStringLiteral("0.5"));
}

// On the page: the two views stand beside the charts, and the table follows the page's slider.
TEST(TermViewsPage, TabsBesideTheChartsAndTheTableFollowsTheSlider) {
  TPageFrame page;
  page.resize(900, 600);
  page.show();
  page.Calculate();
  auto* tabs = page.findChild<QTabBar*>(QStringLiteral("ViewTabs"));
  QStringList titles;
  for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
  ASSERT_TRUE(titles.contains(QStringLiteral("Коэффициенты")));
  ASSERT_TRUE(titles.contains(QStringLiteral("Собственные функции")));
  tabs->setCurrentIndex(static_cast<int>(titles.indexOf(QStringLiteral("Коэффициенты"))));
  EXPECT_EQ(page.Results()->CurrentPanel(), page.Coefficients());
  // The initial inputs ask for 10 terms, the same count that makes k = 9 the last term in
  // TermLegend.
  EXPECT_EQ(page.Coefficients()->Table()->model()->rowCount(), 10);
  // The page hands the table its ‖f‖²: sin πx is carried whole by c_1.
  const QStringList lines = page.Coefficients()->TabText().split('\n', Qt::SkipEmptyParts);
  EXPECT_NEAR(lines[2].split('\t').last().toDouble(), 1, 1e-6);
  // Set on the result view, not on the table, to prove that the number is passed on: rows 0 to 3
  // belong to the sum and row 4 is the first one left out.
  page.Results()->SetTerms(4);
  QAbstractItemModel* model = page.Coefficients()->Table()->model();
  EXPECT_FALSE(model->index(3, 1).data(Qt::ForegroundRole).isValid());
  EXPECT_TRUE(model->index(4, 1).data(Qt::ForegroundRole).isValid());
  tabs->setCurrentIndex(static_cast<int>(titles.indexOf(QStringLiteral("Собственные функции"))));
  EXPECT_EQ(page.Results()->CurrentPanel(), page.Eigenfunctions());
  EXPECT_FALSE(page.Eigenfunctions()->MarkedRoots().empty());
  // The first tab is a chart, which is no panel, hence the null pointer.
  tabs->setCurrentIndex(0);
  EXPECT_EQ(page.Results()->CurrentPanel(), nullptr);
}

// A name with a subscript never shows its underscore: rich text where the widget takes it (chart
// titles and legends, tooltips), Unicode subscripts in the table's header.
struct SubscriptCase {
  const char* where;
  // A plain function, so the widgets are built inside the test body and not while the parameters
  // are being listed, when there may be no QApplication yet. Lambdas without captures convert to
  // it.
  QString (*text)();
  const char* shows;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its place; it
// must stay in the namespace of SubscriptCase.
void PrintTo(const SubscriptCase& c, std::ostream* os) {
  *os << c.where;
}

QString TableHeaders() {
  TCoefficientTable table;
  // The norm of 1 is arbitrary, as only the headers are read.
  table.ShowResults(RunOf(kCases[5], "5"), 1);
  QStringList headers;
  QAbstractItemModel* model = table.Table()->model();
  for (int i = 0; i < model->columnCount(); ++i)
    headers << model->headerData(i, Qt::Horizontal).toString();
  return headers.join(QStringLiteral(" | "));
}

QString CharacteristicTitle(const TermCase& c) {
  TEigenfunctionView view;
  view.ShowResults(RunOf(c, "5"));
  view.show();
  return view.CharacteristicChart()->title();
}

QString TermLegend() {
  TPageFrame page;
  // Ticked before the calculation, so that the term's series is there with its name when the
  // legend is read.
  page.findChild<QCheckBox*>(QStringLiteral("ShowTermBox"))->setChecked(true);
  page.Calculate();
  return page.Results()
      ->Chart(TChartKind::Series)
      ->findChild<QLineSeries*>(QStringLiteral("TermSeries"))
      ->name();
}

class Subscripts : public ::testing::TestWithParam<SubscriptCase> {};

TEST_P(Subscripts, ShowNoUnderscore) {
  const QString text = GetParam().text();
  // An empty text would pass this check alone, so the next one also demands the expected fragment.
  EXPECT_FALSE(text.contains(u'_')) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().shows))) << text.toStdString();
}

// The expected texts are fragments: the table's stops before the last column. Case 12 has b = 1,
// so the derivative stays in its equation.
INSTANTIATE_TEST_SUITE_P(
    Texts, Subscripts,
    ::testing::Values(
        SubscriptCase{"table header", TableHeaders, "k | cₖ | μₖ | λₖ | ‖φₖ‖² | cₖ·‖φₖ‖"},
        SubscriptCase{"Robin equation", [] { return CharacteristicTitle(kCases[5]); },
                      "μ<sub>k</sub> = L·√λ<sub>k</sub>"},
        SubscriptCase{"Bessel equation", [] { return CharacteristicTitle(kCases[12]); },
                      "J′<sub>ν</sub>(z) = 0 и его корни z<sub>k</sub>"},
        SubscriptCase{"term legend", TermLegend, "c<sub>k</sub>·φ<sub>k</sub>(x), k = 9"},
        SubscriptCase{"term tooltip",
                      [] {
                        // The temporary widget lives until the end of the full expression, and
                        // toolTip returns a string of its own, so nothing refers to the widget
                        // afterwards.
                        return TPlayControls()
                            .findChild<QCheckBox*>(QStringLiteral("ShowTermBox"))
                            ->toolTip();
                      },
                      "c<sub>k</sub>·φ<sub>k</sub>(x)"},
        SubscriptCase{"Parseval tooltip", [] { return TParsevalFigures().toolTip(); },
                      "‖S<sub>n</sub> − f‖"}));

}  // namespace
}  // namespace orvelta
