// Keeping results: the chart as PNG or SVG (each text one run), the data as CSV, and the
// refusals that must come back as a reason rather than a broken file.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "experiment/Experiment.h"
#include "shell/Translations.h"
#include "tests/shell/CapturedMessages.h"
#include "tests/support/CaseNames.h"
#include "view/ChartCanvas.h"
#include "view/ConvergenceChart.h"
#include "view/Main.h"
#include "view/ResultChart.h"
#include "view/ResultView.h"
#include "view/SvgText.h"

namespace orvelta {
namespace {

QString Read(const QString& path) {
  QFile file(path);
  // EXPECT, as an ASSERT cannot return from a function with a result; a file that fails to open is
  // reported and then reads as empty text.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

class Exported : public ::testing::Test {
 protected:
  // Fills in the boundary entries, five terms and a grid of 20 intervals, then runs the page in
  // place. The ASSERT at the end leaves only this helper, so the calling test still goes on after
  // a failed run.
  void RunPage(const char* b1, const char* b2) {
    page.findChild<QLineEdit*>(QStringLiteral("EditB1"))->setText(QString::fromUtf8(b1));
    page.findChild<QLineEdit*>(QStringLiteral("EditB2"))->setText(QString::fromUtf8(b2));
    page.findChild<QLineEdit*>(QStringLiteral("CountEdit"))->setText(QStringLiteral("5"));
    page.findChild<QLineEdit*>(QStringLiteral("GraphEdit"))->setText(QStringLiteral("20"));
    page.Calculate();
    ASSERT_NE(page.Results()->Results(), nullptr);
  }
  QString File(const char* name) { return dir.filePath(QString::fromUtf8(name)); }

  // Declared before the page, so it is built first and outlives it; the directory goes with its
  // files after each test.
  CapturedMessages messages;
  QTemporaryDir dir;
  TPageFrame page;
};

TEST_F(Exported, CsvHoldsGridFunctionSumsAndCoefficientsWithPoints) {
  RunPage("0.0", "0.0");
  // An empty string means the file was written; anything else is the reason for a refusal.
  ASSERT_EQ(page.ExportDataTo(File("data.csv")), QString());
  const QStringList lines = Read(File("data.csv")).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 22);  // the header and M + 1 = 21 points
  EXPECT_EQ(lines[0], QStringLiteral("x,f,S,k,c_k"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("0,0,0,0,0"))) << lines[1].toStdString();
  EXPECT_EQ(lines[6].count(u','), 2) << "past the N coefficients only x, f, S";
  EXPECT_TRUE(lines[11].startsWith(QStringLiteral("0.5,1,"))) << "f = sin(πx) at x = 0.5";
}

TEST_F(Exported, CsvOfTheGeneralCaseAddsRootsAndEigenvalues) {
  RunPage("1.0", "1.0");
  ASSERT_EQ(page.ExportDataTo(File("robin.csv")), QString());
  const QStringList lines = Read(File("robin.csv")).split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines[0], QStringLiteral("x,f,S,k,c_k,root,eigenvalue"));
  const QStringList first = lines[1].split(u',');
  ASSERT_EQ(first.size(), 7);
  const double mu = first[5].toDouble(), lambda = first[6].toDouble();
  // 1.3065 solves tan μ = 2μ/(μ² − 1), where both sides are near 3.70.
  EXPECT_NEAR(mu, 1.3065, 1e-3) << "the first root of the Robin problem with L = 1";
  // Holds only if the file carries nearly all digits of both numbers: six decimals would already
  // miss this tolerance.
  EXPECT_NEAR(lambda, mu * mu, 1e-12);
}

TEST_F(Exported, SlidersNIsWhatTheCsvHolds) {
  RunPage("0.0", "0.0");
  // Set after the run, which had five terms: the export must follow the sums now shown, compared
  // exactly at j = 10.
  page.Results()->SetTerms(2);
  ASSERT_EQ(page.ExportDataTo(File("two.csv")), QString());
  const QStringList row = Read(File("two.csv")).split(u'\n')[11].split(u',');
  EXPECT_EQ(row[2].toDouble(), page.Results()->Sums()[10]);
}

struct ImageCase {
  const char* file;
  TChartKind kind;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ImageCase; failures then name the file instead of dumping bytes.
void PrintTo(const ImageCase& c, std::ostream* os) {
  *os << c.file;
}

class ExportedImage : public Exported, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(ExportedImage, PngIsAnImageOfTheViewShown) {
  RunPage("0.0", "0.0");
  page.Results()->SetKind(GetParam().kind);
  const QString path = File(GetParam().file);
  ASSERT_EQ(page.SaveChartTo(path), QString());
  // Reads the file back through Qt's decoder; a missing or broken file gives a null image.
  const QImage image(path);
  EXPECT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 800);
}

INSTANTIATE_TEST_SUITE_P(Views, ExportedImage,
                         ::testing::Values(ImageCase{"series.png", TChartKind::Series},
                                           ImageCase{"spectrum.png", TChartKind::Spectrum},
                                           ImageCase{"error.png", TChartKind::Error}));

TEST_F(Exported, SvgKeepsEachTextInOneRun) {
  RunPage("0.0", "0.0");
  ASSERT_EQ(page.SaveChartTo(File("chart.svg")), QString());
  // The searches below run from the ">" of the opening tag to "</text>", so a text split over two
  // elements does not match.
  const QString svg = Read(File("chart.svg"));
  // The title mixes Cyrillic and Latin; Qt's writer alone would split it at each change.
  EXPECT_TRUE(svg.contains(QStringLiteral(">График функции f(x) и её аппроксимации S(x)</text>")));
  EXPECT_TRUE(svg.contains(QStringLiteral(">f(x) = Sin(pi*x); тригонометрические функции</text>")))
      << "the line under the title";
}

// A window in English saves the convergence chart as its view shows it: the title above and the
// diagnosis under it in English alike.
class ExportedInEnglish : public Exported {
 protected:
  // The base class is built first, so the page already exists in Russian when the language changes
  // and has to follow the switch.
  ExportedInEnglish() { EXPECT_TRUE(InstallTranslations(TLanguage::English)); }
  // The translation belongs to the whole process: left in English, it would break later tests that
  // compare Russian captions.
  ~ExportedInEnglish() override { InstallTranslations(TLanguage::Russian); }
};

TEST_F(ExportedInEnglish, ConvergenceChartSpeaksTheWindowsLanguage) {
  RunPage("0.0", "0.0");
  page.Results()->SetKind(TChartKind::Convergence);
  // Taken from the chart on screen before saving, so the file is held against the view and not
  // against a second copy of the wording.
  const QString shown = ConvergenceSubtitle(page.Results()->Canvas()->chart());
  ASSERT_TRUE(shown.startsWith(QStringLiteral("the coefficients after k = 1")))
      << shown.toStdString();
  ASSERT_EQ(page.SaveChartTo(File("convergence.svg")), QString());
  const QString svg = Read(File("convergence.svg"));
  // S_n with its subscript: the title runs on in a text of its own for the "n".
  EXPECT_TRUE(svg.contains(QStringLiteral(">Convergence of the partial sums S</text>")));
  // A line too long for the chart is cut short with an ellipsis, so its start is compared.
  EXPECT_TRUE(svg.contains(QStringLiteral(">") + shown.left(60).toHtmlEscaped()))
      << "the diagnosis the view shows";
  // Matches the first Cyrillic letters and on to the next tag, so that a failure prints the rest
  // of the untranslated text.
  const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]+[^<]*"));
  EXPECT_FALSE(svg.contains(cyrillic)) << cyrillic.match(svg).captured().toStdString();
}

TEST_F(Exported, RefusalsComeBackAsAReason) {
  // Must come before RunPage, while the page has no results yet.
  EXPECT_FALSE(page.SaveChartTo(File("none.png")).isEmpty()) << "no run yet";
  RunPage("0.0", "0.0");
  EXPECT_FALSE(page.SaveChartTo(File("chart.jpg")).isEmpty());
  EXPECT_FALSE(page.SaveChartTo(File("missing/chart.png")).isEmpty());
  EXPECT_FALSE(page.ExportDataTo(File("missing/data.csv")).isEmpty());
  // A refused format must not leave an empty file behind either.
  EXPECT_FALSE(QFile::exists(File("chart.jpg")));
}

struct SvgCase {
  const char* why;
  const char* in;
  const char* out;
};

using testing_support::PrintTo;

class SvgRuns : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgRuns, JoinsOnlyNeighboursOfOneLine) {
  // Wrapped in std::string so that the contents are compared, not the pointers.
  EXPECT_EQ(JoinSvgTextRuns(GetParam().in).toStdString(), std::string(GetParam().out));
}

// Only the first case changes: both runs share fill, y = 5 and font, so the second loses its tag,
// its x = 20 and the line break before it, while the space after "Ab" stays. In the third case y
// is equal too, but the group boundary between the texts keeps them apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgRuns,
    ::testing::Values(SvgCase{"two runs of one line",
                              R"(<text fill="a" x="1" y="5" font="f">Ab </text>
<text fill="a" x="20" y="5" font="f">cd</text>)",
                              R"(<text fill="a" x="1" y="5" font="f">Ab cd</text>)"},
                      SvgCase{"another baseline stays apart",
                              R"(<text x="1" y="5">a</text><text x="1" y="9">b</text>)",
                              R"(<text x="1" y="5">a</text><text x="1" y="9">b</text>)"},
                      SvgCase{"another group stays apart",
                              R"(<text x="1" y="5">a</text></g><g><text x="9" y="5">b</text>)",
                              R"(<text x="1" y="5">a</text></g><g><text x="9" y="5">b</text>)"},
                      SvgCase{"other markup is kept",
                              R"(<svg><path d="M0 0"/><text x="2" y="3">ü</text></svg>)",
                              R"(<svg><path d="M0 0"/><text x="2" y="3">ü</text></svg>)"}));

}  // namespace
}  // namespace orvelta
