// Experiment files: what is written reads back as it was, a run from an opened file equals the
// run that was saved, every kind of damaged file is refused with its message, and a save either
// replaces the file whole or leaves it as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/MathError.h"
#include "experiment/ExperimentFile.h"
#include "experiment/SchemaReader.h"
#include "support/CaseNames.h"
#include "support/TempFolder.h"

namespace orvelta {

// An entry's row in a test's name: its control's name (found by argument lookup here).
void PrintTo(const TEntryRow& row, std::ostream* os) {
  *os << row.Name;
}

namespace {

namespace fs = std::filesystem;

using testing_support::TempFolder;

// Numbers are compared with exact equality, not a tolerance, so a value that comes back from a
// file changed in its last bit fails. The callers use this both for stored results against the run
// they came from and for a repeated run against the first.
void ExpectSameResults(const TRunResults& got, const TRunResults& want) {
  EXPECT_EQ(got.Grid, want.Grid);
  EXPECT_EQ(got.FValues, want.FValues);
  EXPECT_EQ(got.Sums, want.Sums);
  // The loop below indexes want by got's size, so unequal sizes must stop here. ASSERT leaves this
  // helper only: the roots, eigenvalues and figures after it are then not compared, while the
  // calling test goes on.
  ASSERT_EQ(got.Coefficients.size(), want.Coefficients.size());
  // Coefficients are compared after conversion to double, so a difference that the conversion
  // drops is not reported.
  for (std::size_t k = 0; k < got.Coefficients.size(); ++k)
    EXPECT_EQ(static_cast<double>(got.Coefficients[k]), static_cast<double>(want.Coefficients[k]))
        << "c" << k;
  EXPECT_EQ(got.Roots, want.Roots);
  EXPECT_EQ(got.Eigenvalues, want.Eigenvalues);
  EXPECT_EQ(got.Deviation, want.Deviation);
  EXPECT_EQ(got.CoefficientSum, want.CoefficientSum);
}

// ---- round trips ----

struct RoundTrip {
  // A label for the case; the test bodies don't read it.
  const char* why;
  // Applied to a default TEntryTexts, so a row states just what differs from the initial texts; an
  // empty lambda keeps them as they are.
  std::function<void(TEntryTexts&)> edit;
};

using testing_support::PrintTo;

// Holds no state of its own: the tests work in memory and need nothing but the parameter.
class FileRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Every text as typed, including those the validation would refuse: a file keeps the page.
TEST_P(FileRoundTrip, TextsReadBackUnchanged) {
  // Results are left unset here, which the last expectation of the test relies on.
  TExperimentFile file;
  GetParam().edit(file.Texts);
  // Writer and reader are joined in memory with no disk between them. The name "a.qnd" is not
  // opened; the reader needs it for its messages.
  const TExperimentReadOutcome read = ParseExperimentText(ExperimentText(file), "a.qnd");
  ASSERT_TRUE(read.File) << read.Message;
  EXPECT_TRUE(read.File->Texts == file.Texts);
  // A page saved before any run must reopen without results, not with an empty set of them.
  EXPECT_FALSE(read.File->Results);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FileRoundTrip,
    ::testing::Values(
        RoundTrip{"initial texts", [](TEntryTexts&) {}},
        RoundTrip{"every basis and the second kind",
                  [](TEntryTexts& t) { t.Basis = kBesselBasis, t.FirstKind = false; }},
        RoundTrip{"Legendre", [](TEntryTexts& t) { t.Basis = kLegendreBasis; }},
        RoundTrip{"Chebyshev second kind",
                  [](TEntryTexts& t) { t.Basis = kChebyshevBasis, t.FirstKind = false; }},
        RoundTrip{"texts the validation refuses, kept as typed",
                  [](TEntryTexts& t) {
                    // Four entries are bad at once: a count that is no number, a decimal comma, an
                    // empty length and an unclosed parenthesis. Saving and reading must not run
                    // the page's validation, or a half-typed page could not be kept.
                    t.CountEdit = "abc", t.EditB2 = "1,5", t.LenEdit = "", t.FuncEdit = "Sin(x";
                  }},
        RoundTrip{"quotes, backslashes and blanks",
                  [](TEntryTexts& t) { t.FuncEdit = "  \"x\" \\ 'y' ", t.Edit4 = " 1.0 "; }},
        RoundTrip{"Cyrillic and a character beyond the BMP",
                  [](TEntryTexts& t) { t.FuncEdit = "Синус(x) \xF0\x9D\x9C\x8B"; }},
        RoundTrip{"the longest text an entry holds, in two-byte characters", [](TEntryTexts& t) {
                    // The limit counts letters, not bytes. Each ж takes two bytes in UTF-8, so
                    // 32767 letters make a text of 65534 bytes; a reader or writer that compared
                    // the byte length with the limit would refuse this case.
                    t.FuncEdit.clear();
                    for (std::size_t i = 0; i < kMaxEntryTextLength; ++i) t.FuncEdit += "ж";
                  }}));

// Same shape as RoundTrip, with a stricter rule: the edited texts must pass the page's check,
// because the test asserts that the run succeeded before it saves anything.
struct RunCase {
  const char* why;
  std::function<void(TEntryTexts&)> edit;
};

// TempFolder is already a test fixture, as its use with TEST_F shows, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second ::testing::Test base.
class FileRun : public TempFolder, public ::testing::WithParamInterface<RunCase> {};

// The saved results are what the page showed, and the opened texts run to the same numbers.
TEST_P(FileRun, OpenedFileShowsAndRunsAsSaved) {
  TExperimentFile file;
  GetParam().edit(file.Texts);
  TExperiment page;
  TRunOutcome run = page.Calculate(file.Texts);
  ASSERT_TRUE(run.Check.Ok) << run.Check.Message;
  // Copied rather than moved: run.Results stays the reference for both comparisons further down.
  file.Results = *run.Results;
  const std::string path = Path("run.qnd");
  // The writer returns its error message, and an empty string means success. Without the file the
  // rest of the test has nothing to read, hence ASSERT.
  ASSERT_EQ(WriteExperimentFile(path, file), "");

  const TExperimentReadOutcome read = ReadExperimentFile(path);
  ASSERT_TRUE(read.File) << read.Message;
  ASSERT_TRUE(read.File->Results);
  // Exact equality after a trip through text requires that numbers are written with enough digits
  // to restore the same double.
  ExpectSameResults(*read.File->Results, *run.Results);
  // A second TExperiment does the repeated run, so nothing kept by the first page can supply its
  // numbers; the opened texts alone must lead to them.
  TExperiment opened;
  const TRunOutcome again = opened.Calculate(read.File->Texts);
  ASSERT_TRUE(again.Check.Ok) << again.Check.Message;
  // The earlier comparison checked the numbers stored in the file, this one the numbers calculated
  // anew from its texts. Either could be wrong while the other holds.
  ExpectSameResults(*again.Results, *run.Results);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, FileRun,
    ::testing::Values(
        RunCase{"trigonometric closed form", [](TEntryTexts&) {}},
        RunCase{"trigonometric with roots",
                [](TEntryTexts& t) { t.EditB1 = "1", t.FuncEdit = "x", t.CountEdit = "4"; }},
        RunCase{"Legendre", [](TEntryTexts& t) { t.Basis = kLegendreBasis; }},
        RunCase{"Chebyshev second kind",
                [](TEntryTexts& t) { t.Basis = kChebyshevBasis, t.FirstKind = false; }},
        RunCase{"Bessel", [](TEntryTexts& t) { t.Basis = kBesselBasis, t.CountEdit = "3"; }}));

// Results saved stale: the entries moved on (another basis, another N, another formula) after
// the run. They reopen stale, with the formula and basis of their own run.
TEST(FileFormat, StaleResultsKeepTheirOwnFormulaAndBasis) {
  // The order of steps matters: run with the Bessel entries, store the results and the formula
  // they belong to, and only then change the entries. Copying the formula after the change would
  // store "x" and the test would no longer tell the two apart.
  TExperimentFile file;
  file.Texts.Basis = kBesselBasis;
  file.Texts.CountEdit = "3";
  // This text is what must come back as the number 1.5 in the results' Order, although the saved
  // entries name another basis by then.
  file.Texts.LabeledEdit4 = "1.5";
  TExperiment page;
  const TRunOutcome run = page.Calculate(file.Texts);
  ASSERT_TRUE(run.Check.Ok) << run.Check.Message;
  file.Results = *run.Results;
  file.ResultsFormula = file.Texts.FuncEdit;
  file.ResultsStale = true;
  // The new entries are chosen so that the results' basis can't be worked out from them: the
  // family is Legendre and the count "abc" fails the check. A reader that fell back on the entries
  // would name the wrong family below.
  file.Texts.Basis = kLegendreBasis, file.Texts.CountEdit = "abc", file.Texts.FuncEdit = "x";

  const TExperimentReadOutcome read = ParseExperimentText(ExperimentText(file), "a.qnd");
  ASSERT_TRUE(read.File) << read.Message;
  ASSERT_TRUE(read.File->Results);
  EXPECT_TRUE(read.File->ResultsStale);
  // FuncEdit was not touched before the run, so the expected formula is the initial text of that
  // entry, not the "x" saved with the page.
  EXPECT_EQ(read.File->ResultsFormula, "Sin(pi*x)");
  EXPECT_TRUE(read.File->Texts == file.Texts);
  const TSeriesBasis& b = read.File->Results->Basis;
  EXPECT_EQ(b.Basis, kBesselBasis);
  EXPECT_TRUE(b.Known);
  EXPECT_EQ(b.Order, 1.5);
  // Compared with the run's own value because the test types no length and leaves the initial one
  // in force.
  EXPECT_EQ(b.Len, run.Results->Basis.Len);
  ExpectSameResults(*read.File->Results, *run.Results);
}

// One stored document and what the reader must make of its results' basis. Family and Known are
// separate answers: a basis whose sums can't be formed again is still named.
struct StoredBasis {
  const char* why;
  std::string text;
  std::int32_t basis;  // the family the legend names
  bool known;          // whether the sums can be formed again
};

// The texts are written out by hand rather than by ExperimentText, since the cases need shapes
// such as results with no basis beside them.
class FileResultsBasis : public ::testing::TestWithParam<StoredBasis> {};

TEST_P(FileResultsBasis, NamesTheFamilyOfTheResults) {
  const TExperimentReadOutcome read = ParseExperimentText(GetParam().text, "a.qnd");
  ASSERT_TRUE(read.File) << read.Message;
  ASSERT_TRUE(read.File->Results);
  EXPECT_EQ(read.File->Results->Basis.Basis, GetParam().basis);
  EXPECT_EQ(read.File->Results->Basis.Known, GetParam().known);
}

// A file of earlier builds, with no basis beside its results.
std::string Unbased(const char* basis, const char* entries) {
  // Both arguments are pasted in as they are: basis is a bare name, entries a list of JSON members
  // without the braces, and "" gives an empty object. The results are a small valid set of two
  // grid points and one coefficient. The text must end in the two braces that close the results
  // and the document, because Based cuts them off.
  return std::string(R"({"format": "orvelta-experiment", "version": 1, "basis": ")") + basis +
         R"(", "entries": {)" + entries +
         R"(}, "results": {"deviation": 0.5, "coefficient_sum": 1, "grid": [0, 1], "f": [1, 2],
         "sums": [1, 2], "coefficients": [1]}})";
}

// An earlier file of a Robin run whose lowest eigenvalue is negative, with its roots beside it.
std::string UnbasedRobin(const char* results) {
  // The argument is the inside of the eigenvalues array, not a whole results object. It must hold
  // two numbers to match the two roots and two coefficients. The numbers fit together roughly:
  // 2.02 squared is about 4.1 and 2.87 squared about 8.2, so the two cases that use this differ
  // just in the sign of the first eigenvalue.
  return std::string(R"({"format": "orvelta-experiment", "version": 1, "basis": "trig",
    "entries": {"CountEdit": "2", "EditB1": "-0.5", "EditB2": "1.0"}, "results": {"deviation": 0.5,
    "coefficient_sum": 1, "grid": [0, 1], "f": [1, 2], "sums": [1, 2], "coefficients": [1, 0.5],
    "roots": [2.02, 2.87], "eigenvalues": [)") +
         results + "]" + "}}";
}

// Takes the document from Unbased, drops its last two characters "}}", adds a basis member to the
// results and closes both objects again. The argument is a complete JSON value. The top-level
// basis stays "trig", so a case with "legendre" here shows that the results' own basis wins over
// the page's.
std::string Based(const char* series) {
  return Unbased("trig", "").substr(0, Unbased("trig", "").size() - 2) + R"(, "basis": )" + series +
         "}}";
}

// Known is false in several ways here: entries that fail the check, a stored length of 0, a
// negative eigenvalue in an earlier file, and Bessel results without their zeros. In each the file
// still opens and the family is still named, so the stored curve can be shown.
INSTANTIATE_TEST_SUITE_P(
    Stored, FileResultsBasis,
    ::testing::Values(
        StoredBasis{"earlier file, entries that check", Unbased("legendre", ""), kLegendreBasis,
                    true},
        // It used to come back as the trigonometric basis with a slider that silently refused.
        StoredBasis{"earlier file, entries that do not check",
                    Unbased("chebyshev", R"("CountEdit": "abc")"), kChebyshevBasis, false},
        StoredBasis{"stored basis beside other entries",
                    Based(R"({"basis": "legendre", "chebyshev_kind": "first", "a1": 0, "b1": 0,
                              "a2": 0, "b2": 0, "order": 0, "length": 2})"),
                    kLegendreBasis, true},
        StoredBasis{"stored basis that the validation refuses",
                    Based(R"({"basis": "trig", "a1": 1, "b1": 0, "a2": 1, "b2": 0, "order": 0,
                              "length": 0})"),
                    kTrigonometricBasis, false},
        // Earlier builds scaled the exponential mode otherwise: its coefficient fits no term
        // of today's, so the stored curve is shown and not summed again.
        StoredBasis{"earlier file, a negative eigenvalue", UnbasedRobin("-4.1, 8.2"),
                    kTrigonometricBasis, false},
        StoredBasis{"earlier file, positive eigenvalues only", UnbasedRobin("4.1, 8.2"),
                    kTrigonometricBasis, true},
        StoredBasis{"Bessel results without their zeros",
                    Based(R"({"basis": "bessel", "a1": 1, "b1": 0, "a2": 0, "b2": 0,
                              "order": 0.5, "length": 1})"),
                    kBesselBasis, false}));

TEST(FileFormat, UnknownKeysAreIgnoredAndMissingEntriesReadAsInitialTexts) {
  // Unknown keys stand at both levels, "later" in the document and "Comment" among the entries, so
  // that skipping is tried in both places.
  const std::string text = R"({"format": "orvelta-experiment", "version": 1, "later": [1, 2],
    "basis": "legendre", "entries": {"CountEdit": "7", "Comment": "for the seminar"},
    "results": null})";
  const TExperimentReadOutcome read = ParseExperimentText(text, "a.qnd");
  ASSERT_TRUE(read.File) << read.Message;
  // Starts from the initial texts and changes just the two values the document gives; the
  // comparison of whole Texts then covers the missing entries as well.
  TEntryTexts want;
  want.CountEdit = "7";
  want.Basis = kLegendreBasis;
  EXPECT_TRUE(read.File->Texts == want);
  // A results member of null counts as no results, the same as leaving it out.
  EXPECT_FALSE(read.File->Results);
}

TEST(FileFormat, ByteOrderMarkInFrontIsAccepted) {
  // The three bytes are the UTF-8 byte-order mark. They are put in front by hand, and the
  // expectation below cuts them off again with substr(3) to put back the first two alone.
  const std::string text = "\xEF\xBB\xBF" + ExperimentText(TExperimentFile{});
  EXPECT_TRUE(ParseExperimentText(text, "a.qnd").File);
  // Only whole and in front.
  EXPECT_FALSE(ParseExperimentText("\xEF\xBB" + text.substr(3), "a.qnd").File);
  // With a blank before it the mark is no longer at the start, and it is not something JSON allows
  // between values.
  EXPECT_FALSE(ParseExperimentText(" " + text, "a.qnd").File);
}

// The largest double is about 1.8e308, so converting 1e999 overflows. Refusing the file is not
// enough: the overflow must not stay behind as a fault that a later calculation could take for its
// own.
TEST(FileFormat, NumberBeyondTheDoubleRangeLeavesNoFaultFlag) {
  const std::string text =
      R"({"format": "orvelta-experiment", "version": 1, "basis": "trig", "entries": {},
          "results": {"deviation": 1e999}})";
  EXPECT_FALSE(ParseExperimentText(text, "a.qnd").File);
  EXPECT_FALSE(RaisedFault());
}

// ---- damaged files ----

struct DamagedFile {
  // Label of the case, not part of what is checked.
  const char* why;
  // The complete document handed to the reader, in most rows built by the helpers below.
  std::string text;
  const char* message;  // after "Файл «a.qnd» "
};

// A file of the right format and version with the given members.
std::string WithTop(const std::string& members) {
  // The basis is already supplied, and a repeated key is itself an error, so the cases about a
  // missing, unknown or misshapen top-level basis write out the whole document instead of calling
  // this.
  return R"({"format": "orvelta-experiment", "version": 1, "basis": "trig", )" + members + "}";
}
std::string WithEntries(const std::string& entries) {
  // Takes the members without their braces; "" gives a valid document with no entry set.
  return WithTop(R"("entries": {)" + entries + "}");
}
// Results of a run with two grid points and one coefficient; a member of more replaces the one
// of the same key.
std::string ResultsWith(const std::string& more) {
  // The smallest set the reader accepts: grid, f and sums of equal length 2, and one coefficient.
  // A case changes one part of it, so that part alone explains the refusal.
  const std::pair<const char*, const char*> base[] = {
      {"deviation", "0.5"}, {"coefficient_sum", "1"}, {"grid", "[0, 1]"},
      {"f", "[1, 2]"},      {"sums", "[1, 2]"},       {"coefficients", "[1]"}};
  std::string members;
  // A base member is left out if more contains its key in quotes followed directly by a colon. For
  // more = , "sums": [1] the search finds "sums": and the base sums are skipped. Keeping both
  // would be refused for the repeated key, hiding the fault under test. Write keys in more without
  // a blank before the colon, or the match fails.
  for (const auto& [key, value] : base)
    if (more.find('"' + std::string(key) + "\":") == std::string::npos)
      members += (members.empty() ? "\"" : ", \"") + std::string(key) + "\": " + value;
  // The text of more is appended directly after the base members, so it has to begin with a comma.
  return WithTop(R"("entries": {}, "results": {)" + members + more + "}");
}

// Every row of DamagedFile goes through two tests: the text given whole, and the same text in
// chunks of several sizes.
class FileRefused : public ::testing::TestWithParam<DamagedFile> {};

// The message is compared whole, name included, so a file refused for a different reason than the
// row intends fails the test.
TEST_P(FileRefused, WithItsMessageNamingTheFile) {
  const TExperimentReadOutcome read = ParseExperimentText(GetParam().text, "a.qnd");
  EXPECT_FALSE(read.File);
  EXPECT_EQ(read.Message, std::string("Файл «a.qnd» ") + GetParam().message);
}

// Read from a file, the text comes in chunks; the outcome must not depend on where they are cut
// (a byte-order mark split in two, a key or a number across two chunks).
TEST_P(FileRefused, TheSameWhereverTheChunksAreCut) {
  const std::string& text = GetParam().text;
  // One byte at a time cuts every multi-byte character, key and number; three bytes cut them at
  // shifting places; 4096 takes the short texts in one piece and the very long ones in many.
  for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
    std::size_t at = 0;
    const TExperimentReadOutcome read = ReadExperimentChunks(
        [&](std::string& buffer) {
          // The chunk replaces what the buffer held, and at grows by the bytes really handed over,
          // so it never passes text.size() and substr can't throw. Once at equals the size, substr
          // yields an empty string, which is how this source shows its end. For the empty file
          // that is the first call already.
          buffer = text.substr(at, chunk);
          at += buffer.size();
          // Zero reports that the read itself had no error; the source in this test never fails.
          return 0;
        },
        "a.qnd", text.size());
    EXPECT_FALSE(read.File) << chunk;
    EXPECT_EQ(read.Message, std::string("Файл «a.qnd» ") + GetParam().message) << chunk;
  }
}

// Used where the text does not identify itself as an experiment: nothing in it, no JSON object, no
// format or a foreign one. Once the right format has been read, the refusals speak of a damaged or
// newer file instead.
constexpr const char* kNotOurs = "не является файлом эксперимента";

// Byte positions in messages count from 1. The text cut off in the middle is 38 bytes long: 33 up
// to and including the blank after the comma, then 5 for the opening quote and vers. The error is
// therefore at byte 39, the first one past the end.
INSTANTIATE_TEST_SUITE_P(
    Damaged, FileRefused,
    ::testing::Values(
        DamagedFile{"empty file", "", kNotOurs}, DamagedFile{"plain text", "Sin(pi*x)\n", kNotOurs},
        DamagedFile{"JSON of another shape", "[1, 2]", kNotOurs},
        DamagedFile{"object without a format", R"({"version": 1})", kNotOurs},
        DamagedFile{"another program's format", R"({"format": "quarndel", "version": 1})",
                    kNotOurs},
        DamagedFile{"cut off in the middle", R"({"format": "orvelta-experiment", "vers)",
                    "повреждён: ошибка в записи JSON (байт 39)"},
        DamagedFile{"no version", R"({"format": "orvelta-experiment", "basis": "trig"})",
                    "повреждён: нет версии формата (целого числа от 1)"},
        DamagedFile{"version as a text", R"({"format": "orvelta-experiment", "version": "1"})",
                    "повреждён: нет версии формата (целого числа от 1)"},
        DamagedFile{"version zero", R"({"format": "orvelta-experiment", "version": 0})",
                    "повреждён: нет версии формата (целого числа от 1)"},
        DamagedFile{"newer version", R"({"format": "orvelta-experiment", "version": 2})",
                    "записан более новой версией программы (версия формата 2, эта версия читает "
                    "версию 1); откройте его в новой версии Орвелты"},
        DamagedFile{"no entries", WithTop(R"("x": 1)"), "повреждён: нет записи «entries»"},
        DamagedFile{"entries as a list", WithTop(R"("entries": [])"),
                    "повреждён: запись «entries» не является объектом (это массив)"},
        DamagedFile{"entry as a number", WithEntries(R"("CountEdit": 10)"),
                    "повреждён: текст поля «CountEdit» не является строкой (это число)"},
        DamagedFile{"entry with a line break", WithEntries(R"("FuncEdit": "x\n+1")"),
                    "повреждён: текст поля «FuncEdit» содержит управляющий знак"},
        DamagedFile{
            "entry longer than an entry holds",
            WithEntries(R"("FuncEdit": ")" + std::string(kMaxEntryTextLength + 1, 'x') + "\""),
            "повреждён: текст поля «FuncEdit» длиннее 32767 знаков"},
        DamagedFile{"no basis", R"({"format": "orvelta-experiment", "version": 1, "entries": {}})",
                    "повреждён: нет записи «basis»"},
        DamagedFile{"unknown basis",
                    R"({"format": "orvelta-experiment", "version": 1, "basis": "hermite",
                        "entries": {}})",
                    "повреждён: неизвестный базис «hermite»"},
        DamagedFile{"basis as a selector index",
                    R"({"format": "orvelta-experiment", "version": 1, "basis": 0,
                        "entries": {}})",
                    "повреждён: запись «basis» не является строкой (это число)"},
        DamagedFile{"unknown Chebyshev kind",
                    WithTop(R"("entries": {}, "chebyshev_kind": "third")"),
                    "повреждён: неизвестный род многочленов Чебышева «third»"},
        DamagedFile{"results as a list", WithTop(R"("entries": {}, "results": [])"),
                    "повреждён: запись «results» не является объектом (это массив)"},
        DamagedFile{"results without the grid", WithTop(R"("entries": {}, "results":
                    {"deviation": 0, "coefficient_sum": 0})"),
                    "повреждён: в результатах нет массива «grid»"},
        DamagedFile{"results without a figure", WithTop(R"("entries": {}, "results": {})"),
                    "повреждён: в результатах нет числа «deviation»"},
        DamagedFile{"negative coefficient sum",
                    WithTop(R"("entries": {}, "results": {"deviation": 0, "coefficient_sum": -1})"),
                    "повреждён: результат «coefficient_sum» отрицателен"},
        DamagedFile{"a text among the sums", ResultsWith(R"(, "sums": [1, "2"])"),
                    "повреждён: элемент массива «sums» не является числом (это строка)"},
        DamagedFile{"a null among the grid points",
                    WithTop(R"("entries": {}, "results": {"deviation": 0, "coefficient_sum": 0,
                        "grid": [0, null]})"),
                    "повреждён: элемент массива «grid» не является числом (это null)"},
        DamagedFile{"number beyond the double range",
                    WithTop(R"("entries": {}, "results": {"deviation": 1e999})"),
                    "повреждён: число вне допустимого диапазона"},
        DamagedFile{"sums shorter than the grid", ResultsWith(R"(, "sums": [1])"),
                    "повреждён: массивы «grid», «f» и «sums» результатов должны быть одной "
                    "длины, не меньше 2"},
        DamagedFile{"no coefficient", ResultsWith(R"(, "coefficients": [])"),
                    "повреждён: в результатах нет ни одного коэффициента"},
        DamagedFile{"roots without eigenvalues", ResultsWith(R"(, "roots": [3.1])"),
                    "повреждён: в результатах нет массива «eigenvalues»"},
        DamagedFile{"a root too many", ResultsWith(R"(, "roots": [1, 2], "eigenvalues": [1, 4])"),
                    "повреждён: массивы «roots» и «eigenvalues» результатов не соответствуют "
                    "коэффициентам"},
        DamagedFile{"a stale mark that is no yes or no", ResultsWith(R"(, "stale": "yes")"),
                    "повреждён: отметка «stale» результатов не является логическим значением "
                    "(это строка)"},
        DamagedFile{"results' basis of no known family",
                    ResultsWith(R"(, "basis": {"basis": "hermite"})"),
                    "повреждён: неизвестный базис «hermite»"},
        DamagedFile{"results' basis without its length",
                    ResultsWith(R"(, "basis": {"basis": "trig", "a1": 1, "b1": 0, "a2": 1,
                        "b2": 0, "order": 0})"),
                    "повреждён: в базисе результатов нет числа «length»"},
        // The reader would take a NUL for the end of the text and the rest for nothing.
        DamagedFile{"JSON followed by a NUL and garbage",
                    WithEntries("") + std::string("\0garbage", 8),
                    "повреждён: в файле есть нулевой байт"},
        DamagedFile{"format twice", R"({"format": "orvelta-experiment", "format": "quarndel"})",
                    "повреждён: запись «format» повторяется"},
        DamagedFile{"an entry twice", WithEntries(R"("CountEdit": "5", "CountEdit": "7")"),
                    "повреждён: запись «CountEdit» повторяется"},
        DamagedFile{"a grid point twice", ResultsWith(R"(, "grid": [0, 1], "grid": [0, 2])"),
                    "повреждён: запись «grid» повторяется"},
        // Each of these once overflowed the stack or froze the window in a message box.
        DamagedFile{"a basis of 100000 nested lists",
                    R"({"format": "orvelta-experiment", "version": 1, "basis": )" +
                        std::string(100000, '[') + std::string(100000, ']') + "}",
                    "повреждён: вложенность записей глубже 64 уровней"},
        DamagedFile{
            "deep nesting inside an unknown member",
            WithTop(R"("entries": {}, "later": )" + std::string(65, '[') + std::string(65, ']')),
            "повреждён: вложенность записей глубже 64 уровней"},
        DamagedFile{"a basis name of a million characters",
                    R"({"format": "orvelta-experiment", "version": 1, "entries": {}, "basis": ")" +
                        std::string(1000000, 'x') + "\"}",
                    "повреждён: неизвестный базис «xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…»"},
        DamagedFile{"a Chebyshev kind of a million Cyrillic letters",
                    WithTop(R"("entries": {}, "chebyshev_kind": ")" +
                            [] {
                              // A million letters of two bytes each. The message must show just a
                              // short beginning and an ellipsis, and the cut has to fall between
                              // letters: cutting by bytes could leave half a character in it.
                              std::string kind;
                              for (int i = 0; i < 1000000; ++i) kind += "ж";
                              return kind;
                            }() +
                            "\""),
                    "повреждён: неизвестный род многочленов Чебышева "
                    "«жжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжж…»"},
        DamagedFile{"a Chebyshev kind as a list",
                    WithTop(R"("entries": {}, "chebyshev_kind": [[]])"),
                    "повреждён: запись «chebyshev_kind» не является строкой (это массив)"},
        // No run has more points or terms: a longer array is refused before it is kept whole.
        DamagedFile{"a grid longer than any run's",
                    ResultsWith(R"(, "grid": [)" +
                                [] {
                                  // The first zero has no comma, and the loop adds kMaxNodeCount +
                                  // 1 more, so the array holds kMaxNodeCount + 2 elements.
                                  std::string zeros = "0";
                                  for (std::int32_t i = 0; i < kMaxNodeCount + 1; ++i)
                                    zeros += ",0";
                                  return zeros;
                                }() +
                                "]"),
                    "повреждён: в массиве «grid» больше 1000001 элементов"},
        // Skipped, but counted: the parser's own bookkeeping grows with a run of brackets.
        DamagedFile{"an unknown member of a million and two empty objects",
                    WithTop(R"("entries": {}, "later": [{})" +
                            [] {
                              // Starts empty because the first {} already stands in the literal
                              // before it. With kMaxSkippedElements more the list is exactly one
                              // element over the limit.
                              std::string objects;
                              for (std::size_t i = 0; i < kMaxSkippedElements; ++i)
                                objects += ",{}";
                              return objects;
                            }() +
                            "]"),
                    "повреждён: в файле есть массив или объект больше чем из 1000001 элементов"},
        DamagedFile{"more coefficients than any run's",
                    ResultsWith(R"(, "coefficients": [)" +
                                [] {
                                  // One element plus kMaxTermCount more, again one over the limit:
                                  // 10001 where the message allows 10000.
                                  std::string ones = "1";
                                  for (std::int32_t i = 0; i < kMaxTermCount; ++i) ones += ",1";
                                  return ones;
                                }() +
                                "]"),
                    "повреждён: в массиве «coefficients» больше 10000 элементов"}));

// A file of exactly the limit is read; one byte more is refused before it is parsed.
TEST(FileFormat, SizeLimitHoldsAtExactlyItsBytes) {
  // WithTop closes its document with a brace, but here the string of "pad" is still open, so that
  // brace becomes the first character of the string. The real end of string and document is added
  // below.
  const std::string head = WithTop(R"("entries": {}, "pad": ")");
  // The 2 stands for the closing quote and brace: head.size() + (limit - head.size() - 2) + 2
  // gives the limit exactly. The filler lies inside an unknown member, which the reader skips.
  const std::string atLimit =
      head + std::string(kMaxExperimentFileSize - head.size() - 2, ' ') + "\"}";
  // Guards the arithmetic above; if it were off by one, both expectations below would test the
  // wrong size.
  ASSERT_EQ(atLimit.size(), kMaxExperimentFileSize);
  const TExperimentReadOutcome read = ParseExperimentText(atLimit, "big.qnd");
  EXPECT_TRUE(read.File) << read.Message;
  // A blank after the document is valid JSON, so the size is the one thing that can cause this
  // refusal.
  EXPECT_EQ(ParseExperimentText(atLimit + " ", "big.qnd").Message,
            "Файл «big.qnd» слишком велик для файла эксперимента (больше 100 МБ)");
}

// A member the reader knows, met again inside an unknown one, is not taken for the real one.
TEST(FileFormat, KnownKeysInsideUnknownMembersAreSkippedWithThem) {
  // The inner values would be noticed if taken for real: a foreign format, a CountEdit that is a
  // number, a basis that is a list, and a second CountEdit of "8" nested under "more". Only the
  // "7" directly in the top-level entries may count.
  const std::string text = WithTop(R"("later": {"format": "x", "entries": {"CountEdit": 1},
    "basis": [[{}]]}, "entries": {"CountEdit": "7", "more": [{}, {"CountEdit": "8"}]})");
  const TExperimentReadOutcome read = ParseExperimentText(text, "a.qnd");
  ASSERT_TRUE(read.File) << read.Message;
  EXPECT_EQ(read.File->Texts.CountEdit, "7");
}

// ---- the file system ----

TEST_F(TempFolder, MissingFileAndFolderAreNamedInTheMessage) {
  const std::string missing = Path("missing.qnd");
  EXPECT_EQ(ReadExperimentFile(missing).Message,
            "Не удалось открыть файл «" + missing + "»: файл не найден");
  // POSIX lets a folder be opened for reading, so a failed open alone would not lead to this
  // message; the reader has to look at what the path is.
  EXPECT_EQ(ReadExperimentFile(folder_.string()).Message,
            "Не удалось открыть файл «" + folder_.string() + "»: это папка, а не файл");
  // The missing part is the folder, not the file: a file that does not exist yet is the normal
  // case for a save.
  const std::string nowhere = Path("no-such-folder/a.qnd");
  EXPECT_EQ(WriteExperimentFile(nowhere, TExperimentFile{}),
            "Не удалось сохранить файл «" + nowhere + "»: папка не найдена");
  // The system's own text for it ("No such device or address") would stand untranslated.
  const std::string pipe = Path("pipe.qnd");
  // Nothing opens the reading end of this pipe, so the save has to come back with its message
  // instead of waiting for a reader.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(
      WriteExperimentFile(pipe, TExperimentFile{}),
      "Не удалось сохранить файл «" + pipe + "»: канал или устройство, которое никто не читает");
}

// A pipe would block the open until someone writes to it, a device would be read for ever.
TEST_F(TempFolder, OnlyRegularFilesAreReadAndNothingWaits) {
  const std::string pipe = Path("pipe.qnd");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // /dev/null would read as an empty file and be reported as no experiment file. Expecting the
  // message about devices shows that the kind of file is settled before its contents.
  for (const std::string& path : {pipe, std::string("/dev/zero"), std::string("/dev/null")})
    EXPECT_EQ(
        ReadExperimentFile(path).Message,
        "Не удалось открыть файл «" + path + "»: это не обычный файл, а канал или устройство");
}

TEST_F(TempFolder, ReadingReportsItsProgressAndCanBeCancelled) {
  // The results below come from other texts than file.Texts, which stays initial. That does not
  // matter here, since the test looks at how the reading proceeds and not at the numbers.
  TExperimentFile file;
  TExperiment page;
  TEntryTexts texts;
  // Makes the results, and so the file, large enough that reading it takes more than one progress
  // report.
  texts.GraphEdit = "200000";
  file.Results = *page.Calculate(texts).Results;
  ASSERT_EQ(WriteExperimentFile(Path("big.qnd"), file), "");
  // Taken from the disk, so the total given to the callback is checked against the real size and
  // not against the reader's own count.
  const std::size_t size = std::filesystem::file_size(Path("big.qnd"));
  std::vector<std::size_t> seen;
  const TExperimentReadOutcome read =
      ReadExperimentFile(Path("big.qnd"), [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, size);
        seen.push_back(done);
        // Returning true lets the reading go on; false cancels it, as the second read does.
        return true;
      });
  ASSERT_TRUE(read.File) << read.Message;
  // With fewer than two reports the check for order below would pass without showing anything.
  ASSERT_GE(seen.size(), 2u);
  // Equal neighbours are allowed: progress may repeat a value but must not go back.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), size);

  const TExperimentReadOutcome cancelled =
      ReadExperimentFile(Path("big.qnd"), [](std::size_t done, std::size_t) { return done == 0; });
  EXPECT_TRUE(cancelled.Cancelled);
  EXPECT_FALSE(cancelled.File);
  // A cancelled read is told from a failed one by Cancelled and an empty message: the user asked
  // for it, so there is no error to show.
  EXPECT_EQ(cancelled.Message, "");
}

TEST_F(TempFolder, FileBeyondTheLimitIsRefusedByItsSizeUnread) {
  const std::string path = Path("big.qnd");
  // resize_file needs an existing file, so an empty one is created first.
  Write(path, "");
  std::filesystem::resize_file(path, kMaxExperimentFileSize + 1);  // sparse: nothing to read
  // The added bytes read as zeros, which could never parse as an experiment; getting the size
  // message shows that the length was checked first.
  EXPECT_EQ(ReadExperimentFile(path).Message,
            "Файл «" + path + "» слишком велик для файла эксперимента (больше 100 МБ)");
}

// A text the reader refuses is never written, whichever basis its entry belongs to.
class SaveRefused : public TempFolder, public ::testing::WithParamInterface<TEntryRow> {};

TEST_P(SaveRefused, TextsTheReaderWouldRefuse) {
  // The row's Text is a pointer to a member of TEntryTexts, so one test body can set whichever
  // entry the row describes.
  const TEntryRow& row = GetParam();
  const std::string path = Path("lab.qnd");
  // The two pairs must have the same type to form one list, hence the explicit std::string in
  // both. The second text is 32768 characters long, one over the limit.
  for (const auto& [text, why] :
       {std::pair{std::string("1\n2"), "содержит управляющий знак"},
        std::pair{std::string(kMaxEntryTextLength + 1, '1'), "длиннее 32767 знаков"}}) {
    // Made anew for each text, so exactly one entry is bad and the message can name no other.
    TExperimentFile file;
    file.Texts.*row.Text = text;
    EXPECT_EQ(WriteExperimentFile(path, file),
              "Не удалось сохранить файл «" + path + "»: текст поля «" + row.Name + "» " + why);
    // Neither lab.qnd nor a temporary may be left in the folder after a refused save.
    EXPECT_TRUE(Names().empty());
  }
}

// Each row of the table becomes a test named after its entry, so a new row is covered without a
// change here. GoogleTest requires these names to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryEntry, SaveRefused, ::testing::ValuesIn(kEntryTable),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TempFolder, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
  const std::string path = Path("lab.qnd");
  // The earlier contents are there to be replaced; the comparison after the save would show any
  // remainder of them.
  Write(path, "old contents");
  ::chmod(path.c_str(), 0640);
  TExperimentFile file;
  file.Texts.FuncEdit = "x*(1-x)";
  ASSERT_EQ(WriteExperimentFile(path, file), "");
  EXPECT_EQ(Read(path), ExperimentText(file));
  // The temporary must be gone once it has taken the file's place.
  EXPECT_EQ(Names(), std::vector<std::string>{"lab.qnd"});
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the bits for the file type. Mode 0640 differs both from 0600, which temporaries
  // made by mkstemp get, and from the common default 0644, so it can't come out right by chance.
  EXPECT_EQ(info.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";
}

TEST_F(TempFolder, SaveThroughALinkReplacesTheFileItNames) {
  Write(Path("real.qnd"), "old contents");
  // The link's target is relative and is resolved from the folder the link lies in, not from the
  // working directory of the test.
  fs::create_symlink("real.qnd", Path("link.qnd"));
  ASSERT_EQ(WriteExperimentFile(Path("link.qnd"), TExperimentFile{}), "");
  // A rename onto the link's own path would put a regular file in its place and leave real.qnd
  // with the old contents, so the save has to follow the link first.
  EXPECT_TRUE(fs::is_symlink(Path("link.qnd")));
  EXPECT_EQ(Read(Path("real.qnd")), ExperimentText(TExperimentFile{}));
  // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
  // two macro arguments.
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.qnd", "real.qnd"}));
}

TEST_F(TempFolder, FailedSaveKeepsWhatWasThereAndRemovesItsTemporary) {
  // A folder in the file's place: the temporary is written, the rename over it fails.
  fs::create_directory(Path("lab.qnd"));
  // A file inside the folder shows that the failed save did not clear the folder to make room.
  Write(Path("lab.qnd/inside"), "kept");
  // Returns 0 on success and an error number otherwise, unlike WriteExperimentFile, which returns
  // a message.
  EXPECT_NE(WriteFileWholeError(Path("lab.qnd"), "new"), 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"lab.qnd"});
  EXPECT_EQ(Read(Path("lab.qnd/inside")), "kept");
  // The same failure through the upper layer: it must reach the caller as a message, and again no
  // temporary may stay behind.
  EXPECT_NE(WriteExperimentFile(Path("lab.qnd"), TExperimentFile{}), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"lab.qnd"});
}

}  // namespace
}  // namespace orvelta
