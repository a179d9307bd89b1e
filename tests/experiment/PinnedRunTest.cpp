// Pinned runs, notes and titles: the figures a pin carries, the thinning of its curve, and the
// file keys "note", "pins" and "title" with the English "note_en" and "title_en" (written only
// when present, read back as written, refused when damaged), and which language a window shows.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Language.h"
#include "experiment/Experiment.h"
#include "experiment/ExperimentFile.h"
#include "experiment/PinnedRun.h"
#include "support/CaseNames.h"

namespace orvelta {
namespace {

// Pins are taken with PinOf, from a real run made here or from hand-filled results where the size
// of the grid matters, and their curve and figures are compared with known values. Experiment
// files then go through ExperimentText and back through ParseExperimentText, which must return
// equal notes, titles and pins. Bad content is tried from both sides: ExperimentFileProblem must
// name it in a file held in memory, and the reader must refuse it in text put together by hand.
// NoteIn and TitleIn are checked for the choice between the two languages.
TRunResults RunOf(const char* formula, const char* terms, const char* nodes) {
  TEntryTexts texts;
  texts.FuncEdit = formula;
  texts.CountEdit = terms;
  texts.GraphEdit = nodes;
  TExperiment page;
  const TRunOutcome outcome = page.Calculate(texts, nullptr, 1);
  EXPECT_TRUE(outcome.Check.Ok) << outcome.Check.Message;
  return *outcome.Results;
}

// PinOf is given the sums, the number of terms and two of the figures, and computes the L2 error
// itself from the run's grid and function values. The 101 nodes are few enough to be kept whole,
// so grid and sums must be equal element by element.
TEST(PinnedRun, CarriesTheFiguresAndCurveOfTheSumShown) {
  const TRunResults r = RunOf("x", "10", "100");
  const TPinnedRun pin = PinOf(r, r.Sums, 10, r.Deviation, r.CoefficientSum);
  EXPECT_EQ(pin.Grid, r.Grid);
  EXPECT_EQ(pin.Sums, r.Sums);
  EXPECT_EQ(pin.Deviation, r.Deviation);
  EXPECT_EQ(pin.CoefficientSum, r.CoefficientSum);
  EXPECT_EQ(PinCaption(pin), "N = 10: тригонометрические функции, a1 = 1, b1 = 0, a2 = 1, b2 = 0, L = 1");
  // The sine series of x: ‖x − S_N‖² = 1/3 − Σ c_k²/2 by Parseval (the norm of sin is 1/2); the
  // trapezoid rule on 101 points differs from the integral by far less than the figure itself.
  const double parseval = std::sqrt(1.0 / 3 - r.CoefficientSum / 2);
  // For ten terms Σ c_k² is about 0.628, so the expected error is √(0.3333 − 0.3140) ≈ 0.139, and
  // the tolerance is 2 % of that.
  EXPECT_NEAR(pin.L2Error, parseval, 0.02 * parseval);
}

// One call of L2ErrorFigure: f and s hold the values of the two curves at the nodes of grid, index
// by index.
struct L2Case {
  const char* why;
  std::vector<double> grid, f, s;
  double expected;
};

class L2Error : public ::testing::TestWithParam<L2Case> {};

TEST_P(L2Error, IsTheTrapezoidRuleOfTheSquaredDeviation) {
  const L2Case& c = GetParam();
  EXPECT_NEAR(L2ErrorFigure(c.grid, c.f, c.s), c.expected, 1e-15) << c.why;
}

// The grid {0, 1, 4} is uneven on purpose of the widths: a squared gap of 4 gives 4·1 + 4·3 = 16
// and the root 4, which a rule assuming equal steps over the same nodes could miss. On two points
// the squares 0 and 1 average to 0.5, not to the 1/3 of the exact integral. A single point spans
// no interval, so the figure is 0 even though the curves differ there.
INSTANTIATE_TEST_SUITE_P(
    Cases, L2Error,
    ::testing::Values(
        L2Case{"equal curves", {0, 1}, {2, 3}, {2, 3}, 0},
        L2Case{"a constant gap of 2 over [0, 4]", {0, 1, 4}, {0, 0, 0}, {2, 2, 2}, 4},
        L2Case{
            "a gap 0 to 1 on two points: (∫ trapezoid)^½", {0, 1}, {0, 0}, {0, 1}, std::sqrt(0.5)},
        L2Case{"fewer than two points", {0}, {0}, {1}, 0}));

TEST(PinnedRun, CurveOfAFineGridIsThinnedWithBothEndsKept) {
  TRunResults r;
  const std::size_t points = 100001;
  for (std::size_t j = 0; j < points; ++j) r.Grid.push_back(static_cast<double>(j) / (points - 1));
  // With f = 0 and the sums equal to the grid, the deviation at x is x itself, and its L2 norm
  // over [0, 1] is √(1/3).
  r.FValues.assign(points, 0.0);
  const std::vector<double> sums(r.Grid);
  const TPinnedRun pin = PinOf(r, sums, 3, 0, 0);
  ASSERT_LE(pin.Grid.size(), kMaxPinPoints);
  EXPECT_GT(pin.Grid.size(), kMaxPinPoints / 2);
  EXPECT_EQ(pin.Grid.front(), 0.0);
  EXPECT_EQ(pin.Grid.back(), 1.0);
  // Sums started as a copy of the grid, so they stay equal only if thinning keeps the same indices
  // in both arrays.
  EXPECT_EQ(pin.Sums, pin.Grid);
  // The figures stay those of the whole grid.
  EXPECT_NEAR(pin.L2Error, std::sqrt(1.0 / 3), 1e-9);
}

// Grids of 3 and 5 nodes match because their first and last nodes agree. An empty grid has no ends
// and matches nothing here, so a default pin compares as a different interval.
TEST(PinnedRun, SameIntervalComparesTheEnds) {
  TPinnedRun a, b, c;
  a.Grid = {0, 0.5, 1};
  b.Grid = {0, 0.25, 0.5, 0.75, 1};
  c.Grid = {-1, 1};
  EXPECT_TRUE(SameInterval(a, b));
  EXPECT_FALSE(SameInterval(a, c));
  EXPECT_FALSE(SameInterval(a, TPinnedRun{}));
}

// ---- the file keys ----

TPinnedRun SomePin() {
  // The three figures differ from each other, so values swapped between keys would break the
  // equality after reading. The tiny −2e-300 would be lost if numbers were written with a fixed
  // count of decimals.
  return TPinnedRun{"Полиномы Лежандра", "[−1, 1]",        7, 0.25, 0.125, 1.5,
                    {-1, 0, 1},          {0.5, 0, -2e-300}};
}

TEST(NoteAndPins, ReadBackAsWritten) {
  TExperimentFile file;
  // Quotes, a line break and a tab are all allowed in a note and must be escaped in the JSON text;
  // a title with a line break is refused.
  file.Note = "Ступенька: «выброс» 9 %.\nВторая строка\tс табуляцией.";
  file.Pins = {SomePin(), SomePin()};
  // Makes the two pins unequal, so their order in the file is checked too.
  file.Pins[1].Terms = 40;
  file.Title = "Ступенька и явление Гиббса";
  file.NoteEn = "The step: a 9% \"overshoot\".\nA second line\twith a tab.";
  file.TitleEn = "The step and the Gibbs phenomenon";
  const TExperimentReadOutcome read = ParseExperimentText(ExperimentText(file), "a.qnd");
  ASSERT_TRUE(read.File) << read.Message;
  EXPECT_EQ(read.File->Note, file.Note);
  EXPECT_EQ(read.File->Pins, file.Pins);
  EXPECT_EQ(read.File->Title, file.Title);
  EXPECT_EQ(read.File->NoteEn, file.NoteEn);
  EXPECT_EQ(read.File->TitleEn, file.TitleEn);
}

// The writer checks what the reader would refuse, so no file is written that cannot be opened.
TEST(NoteAndPins, WhatTheReaderRefusesIsNotWritten) {
  TExperimentFile file;
  file.Pins = {SomePin()};
  // Three nodes still match the three sums of SomePin, so the step back from 1 to 0 is the only
  // thing wrong.
  file.Pins[0].Grid = {1, 0, 2};
  EXPECT_EQ(ExperimentFileProblem(file),
            "сетка закреплённого расчёта не возрастает или содержит не конечное число");
  // Each step removes the previous problem before adding the next, since one message is returned
  // and a leftover could hide the one expected. Here assign also replaces the pin with the bad
  // grid.
  file.Pins.assign(kMaxPinCount + 1, SomePin());
  EXPECT_EQ(ExperimentFileProblem(file), "закреплённых расчётов больше 16");
  file.Pins.clear();
  file.Title = "две\nстроки";
  EXPECT_EQ(ExperimentFileProblem(file), "запись «title» содержит управляющий знак");
  file.Title.clear();
  file.TitleEn = "two\nlines";
  EXPECT_EQ(ExperimentFileProblem(file), "запись «title_en» содержит управляющий знак");
  file.TitleEn.clear();
  file.NoteEn.assign(kMaxNoteLength + 1, 'x');
  EXPECT_EQ(ExperimentFileProblem(file), "запись «note_en» длиннее 4000 знаков");
}

TEST(NoteAndPins, AbsentWhenEmptySoAFileWithoutThemStaysAsBefore) {
  const std::string text = ExperimentText(TExperimentFile{});
  EXPECT_EQ(text.find("\"note\""), std::string::npos);
  EXPECT_EQ(text.find("\"pins\""), std::string::npos);
  // The ending _en" covers both English keys with one search.
  EXPECT_EQ(text.find("_en\""), std::string::npos);
}

// The text of a file in its two languages and the one to be shown; an empty string stands for a
// language the file lacks.
struct ShownText {
  const char* why;
  const char* russian;
  const char* english;
  TLanguage language;
  const char* shown;
};

using testing_support::PrintTo;

// A window shows the text written in its language, else whichever the file has: a file written
// in one language is never shown empty.
class TextShown : public ::testing::TestWithParam<ShownText> {};

TEST_P(TextShown, IsTheInterfaceLanguagesElseTheOther) {
  const ShownText& c = GetParam();
  TExperimentFile file;
  // Note and title get the same strings, so one table row checks both NoteIn and TitleIn.
  file.Note = file.Title = c.russian;
  file.NoteEn = file.TitleEn = c.english;
  EXPECT_EQ(NoteIn(file, c.language), c.shown);
  EXPECT_EQ(TitleIn(file, c.language), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TextShown,
    ::testing::Values(
        ShownText{"both, Russian window", "шаг", "step", TLanguage::Russian, "шаг"},
        ShownText{"both, English window", "шаг", "step", TLanguage::English, "step"},
        ShownText{"Russian only, English window", "шаг", "", TLanguage::English, "шаг"},
        ShownText{"English only, Russian window", "", "step", TLanguage::Russian, "step"},
        ShownText{"neither", "", "", TLanguage::English, ""}));

// Takes node count, term count and pin count at their limits together. If one of these constants
// is raised, this test shows whether the reader still accepts what the writer produces.
TEST(NoteAndPins, TheMostPinsOfTheFinestGridMakeAFileThatReadsBack) {
  TRunResults r;
  // The bound is inclusive because M steps have M + 1 nodes.
  for (int j = 0; j <= kMaxNodeCount; ++j) r.Grid.push_back(j * 1e-6);
  r.FValues.assign(r.Grid.size(), 0.0);
  TExperimentFile file;
  file.Pins.assign(kMaxPinCount, PinOf(r, r.Grid, kMaxTermCount, 1, 1));
  const std::string text = ExperimentText(file);
  const TExperimentReadOutcome read = ParseExperimentText(text, "a.qnd");
  ASSERT_TRUE(read.File) << read.Message;
  EXPECT_EQ(read.File->Pins.size(), kMaxPinCount);
}

// The members are raw JSON text added to an otherwise valid file; the message is the part that
// follows the file name.
struct DamagedPin {
  const char* why;
  std::string members;
  const char* message;
};

// A valid pin with one member replaced (or added); a key may appear only once in a file.
std::string Pin(const char* key, nlohmann::json value) {
  // In the JSON library's brace syntax a list of pairs that each start with a string becomes an
  // object, while {0, 1} becomes an array. Assigning by key below replaces the member, where
  // splicing in text would repeat the key.
  nlohmann::json pin = {{"basis", "b"},   {"conditions", "c"}, {"terms", 3},
                        {"deviation", 0}, {"l2_error", 0},     {"coefficient_sum", 0},
                        {"grid", {0, 1}}, {"sums", {0, 1}}};
  pin[key] = std::move(value);
  return pin.dump();
}

class NoteOrPinsRefused : public ::testing::TestWithParam<DamagedPin> {};

TEST_P(NoteOrPinsRefused, WithItsMessage) {
  // The head is left open after its last comma, so the members and the closing brace complete it.
  const std::string text =
      R"({"format": "orvelta-experiment", "version": 1, "basis": "trig", "entries": {}, )" +
      GetParam().members + "}";
  const TExperimentReadOutcome read = ParseExperimentText(text, "a.qnd");
  EXPECT_FALSE(read.File);
  EXPECT_EQ(read.Message, std::string("Файл «a.qnd» повреждён: ") + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, NoteOrPinsRefused,
    ::testing::Values(
        DamagedPin{"note as a number", R"("note": 1)",
                   "запись «note» не является строкой (это число)"},
        DamagedPin{"note with a control character", R"("note": "a\u0007b")",
                   "запись «note» содержит управляющий знак"},
        DamagedPin{"note too long", R"("note": ")" + std::string(kMaxNoteLength + 1, 'x') + "\"",
                   "запись «note» длиннее 4000 знаков"},
        DamagedPin{"title with a line break", R"("title": "a\nb")",
                   "запись «title» содержит управляющий знак"},
        DamagedPin{"English note as a number", R"("note_en": 1)",
                   "запись «note_en» не является строкой (это число)"},
        DamagedPin{"English note too long",
                   R"("note_en": ")" + std::string(kMaxNoteLength + 1, 'x') + "\"",
                   "запись «note_en» длиннее 4000 знаков"},
        DamagedPin{"English title with a line break", R"("title_en": "a\nb")",
                   "запись «title_en» содержит управляющий знак"},
        DamagedPin{"English title too long",
                   R"("title_en": ")" + std::string(kMaxTitleLength + 1, 'x') + "\"",
                   "запись «title_en» длиннее 200 знаков"},
        DamagedPin{"pins as an object", R"("pins": {})",
                   "запись «pins» не является массивом (это объект)"},
        DamagedPin{"a pin as a number", R"("pins": [1])",
                   "закреплённый расчёт не является объектом (это число)"},
        DamagedPin{"a pin without its basis", R"("pins": [{"terms": 1}])",
                   "в закреплённом расчёте нет текста «basis»"},
        DamagedPin{"zero terms", R"("pins": [)" + Pin("terms", 0) + "]",
                   "число членов закреплённого расчёта не является целым от 1 до 10000"},
        DamagedPin{"a negative figure", R"("pins": [)" + Pin("l2_error", -1) + "]",
                   "число «l2_error» закреплённого расчёта отрицательно или не конечно"},
        DamagedPin{"sums shorter than the grid", R"("pins": [)" + Pin("sums", {0}) + "]",
                   "массивы «grid» и «sums» закреплённого расчёта должны быть одной длины, от 2 "
                   "до 8193"},
        DamagedPin{"a grid that goes back", R"("pins": [)" + Pin("grid", {1, 0}) + "]",
                   "сетка закреплённого расчёта не возрастает или содержит не конечное число"}));

}  // namespace
}  // namespace orvelta
