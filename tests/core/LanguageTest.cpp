// The language rule shared by the window and the command line, and the English catalogue of
// the core's messages: every Russian text the core can give has its English row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Language.h"
#include "core/MessageCatalogue.h"

namespace orvelta {
namespace {

struct LocaleCase {
  const char* name;
  TLanguage expected;
};

class LanguageOfLocaleTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageOfLocaleTest, FollowsTheRule) {
  EXPECT_EQ(LanguageOfLocale(GetParam().name), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, LanguageOfLocaleTest,
    testing::Values(LocaleCase{"ru_RU.UTF-8", TLanguage::Russian},
                    LocaleCase{"ru", TLanguage::Russian}, LocaleCase{"ru_UA", TLanguage::Russian},
                    // A bare system speaks the program's own language.
                    LocaleCase{"C", TLanguage::Russian}, LocaleCase{"C.UTF-8", TLanguage::Russian},
                    LocaleCase{"POSIX", TLanguage::Russian}, LocaleCase{"", TLanguage::Russian},
                    LocaleCase{"en_US.UTF-8", TLanguage::English},
                    LocaleCase{"de_DE", TLanguage::English},
                    // "rw" (Kinyarwanda) only starts like "ru" in its first letter.
                    LocaleCase{"rw_RW", TLanguage::English},
                    LocaleCase{"uk_UA.UTF-8", TLanguage::English}));

// A null pointer stands for a variable that is not set, an empty text for one that is set to
// nothing; the last case below depends on the difference.
struct EnvironmentCase {
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  TLanguage expected;
  const char* why;
};

class SystemLanguageTest : public testing::TestWithParam<EnvironmentCase> {
 protected:
  // The environment belongs to the whole process, so values left by one case would still be there
  // for the tests that run after it.
  void TearDown() override {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(variable);
  }
};

TEST_P(SystemLanguageTest, TakesTheFirstVariableSet) {
  const EnvironmentCase& c = GetParam();
  // Null has to go through unsetenv, because setenv with an empty text would leave the variable
  // set. All three variables are written before SystemLanguage is called, so whatever the shell
  // passed in cannot sway the result.
  const auto set = [](const char* variable, const char* value) {
    if (value)
      setenv(variable, value, 1);
    else
      unsetenv(variable);
  };
  set("LC_ALL", c.lcAll);
  set("LC_MESSAGES", c.lcMessages);
  set("LANG", c.lang);
  EXPECT_EQ(SystemLanguage(), c.expected) << c.why;
}

// The last case tells an empty variable from one that decides: were the empty LC_ALL taken as a
// locale name, the result would be Russian, as for the empty name in the cases above, but LANG is
// expected to give English.
INSTANTIATE_TEST_SUITE_P(
    Variables, SystemLanguageTest,
    testing::Values(EnvironmentCase{nullptr, nullptr, nullptr, TLanguage::Russian, "nothing set"},
                    EnvironmentCase{nullptr, nullptr, "en_US.UTF-8", TLanguage::English,
                                    "LANG alone"},
                    EnvironmentCase{"ru_RU.UTF-8", nullptr, "en_US.UTF-8", TLanguage::Russian,
                                    "LC_ALL over LANG"},
                    EnvironmentCase{nullptr, "en_GB.UTF-8", "ru_RU.UTF-8", TLanguage::English,
                                    "LC_MESSAGES over LANG"},
                    EnvironmentCase{"", nullptr, "en_US.UTF-8", TLanguage::English,
                                    "an empty LC_ALL counts as unset"}));

struct TranslateCase {
  const char* russian;
  const char* english;
  const char* why;
};

class TranslateTest : public testing::TestWithParam<TranslateCase> {};

// The whole text is compared, so a message with a nested reason or a label passes only if its
// inner parts are translated as well.
TEST_P(TranslateTest, GivesTheEnglishText) {
  EXPECT_EQ(Translate(GetParam().russian, TLanguage::English), GetParam().english)
      << GetParam().why;
  // Asking for Russian must give back exactly the text passed in, also for texts that have no
  // translation.
  EXPECT_EQ(Translate(GetParam().russian, TLanguage::Russian), GetParam().russian);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, TranslateTest,
    testing::Values(
        TranslateCase{"Деление на ноль", "Division by zero", "a fixed text"},
        TranslateCase{"Ошибка. Кол-во членов ряда должно быть не больше 10000",
                      "Error. The number of series terms must not exceed 10000",
                      "a number carried over"},
        TranslateCase{"Ошибка. Для функций Бесселя этого порядка кол-во членов ряда должно быть "
                      "не больше 12",
                      "Error. For Bessel functions of this order the number of series terms "
                      "must not exceed 12",
                      "the longer of two rows that share a start"},
        TranslateCase{"Не удалось открыть файл «/tmp/a b.qnd»: нет доступа",
                      "Could not open the file «/tmp/a b.qnd»: permission denied",
                      "a nested reason translated, the path kept"},
        TranslateCase{"Файл «x.qnd» повреждён: текст поля «FuncEdit» длиннее 32767 знаков",
                      "The file «x.qnd» is damaged: the text of the entry «FuncEdit» is longer "
                      "than 32767 characters",
                      "two levels of nesting"},
        TranslateCase{"Файл «a.qnd» повреждён: запись «entries» не является объектом (это массив)",
                      "The file «a.qnd» is damaged: the record «entries» is not an object (it is "
                      "an array)",
                      "a sentence assembled from parts, each part translated"},
        TranslateCase{"Длина отрезка L: нужно вещественное число с точкой, например 1.5, -2 или "
                      "15e-1; поле пусто.",
                      "Interval length L: a real number with a decimal point is needed, such as "
                      "1.5, -2 or 15e-1; the entry is empty.",
                      "a label and an optional tail, both translated"},
        TranslateCase{"a1: нужно вещественное число с точкой, например 1.5, -2 или 15e-1.",
                      "a1: a real number with a decimal point is needed, such as 1.5, -2 or "
                      "15e-1.",
                      "an empty optional tail"},
        TranslateCase{"Символ «х» в позиции 3 не допускается: это русская буква, похожая на "
                      "латинскую «x»; переключите раскладку.",
                      "The character «х» at position 3 is not allowed: it is a Cyrillic letter "
                      "that looks like the Latin «x»; switch the keyboard layout.",
                      "a Cyrillic argument stays as the user typed it"},
        TranslateCase{"Something the core never says", "Something the core never says",
                      "an unknown text passes unchanged"},
        TranslateCase{"", "", "nothing to translate"}));

// The string literals of a C++ source that hold Cyrillic text, adjacent literals joined as the
// compiler joins them; comments, character literals and raw strings (help texts) left out.
std::vector<std::string> RussianLiterals(const std::string& source) {
  std::vector<std::string> found;
  std::string current;
  bool joining = false;  // only blanks since the last literal ended
  // Closes the run of joined literals gathered so far. In UTF-8 the bytes 0xD0 and 0xD1 start the
  // Russian letters, and a continuation byte lies in 0x80 to 0xBF, so each letter counts once: "ж"
  // gives 1 and is dropped, "да" gives 2 and is kept.
  const auto finish = [&] {
    int cyrillic = 0;
    for (std::size_t i = 0; i + 1 < current.size(); ++i)
      if (static_cast<unsigned char>(current[i]) == 0xD0 ||
          static_cast<unsigned char>(current[i]) == 0xD1)
        ++cyrillic;
    // A single letter is a look-alike table's entry, not a message.
    if (cyrillic >= 2) found.push_back(current);
    // Emptied for a dropped text too, or it would end up in front of the next literal.
    current.clear();
  };
  // One pass over the bytes, with the branches tried in order. Comments come before quotes, so
  // that an apostrophe or quote inside a comment opens nothing; a "//" inside a literal is no
  // trouble, because the quote branch consumes the literal whole.
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (source.compare(i, 2, "//") == 0) {
      // Stops on the line break, which the loop's own step then passes. Neither joining nor
      // current changes, so two literals with a comment between them are still joined.
      i = source.find('\n', i);
      if (i == std::string::npos) break;
      continue;
    }
    if (source.compare(i, 2, "/*") == 0) {
      i = source.find("*/", i);
      if (i == std::string::npos) break;
      // Together with the loop's step this passes both characters of the closing mark.
      ++i;
      continue;
    }
    // Has to be tried before the plain quote, which would otherwise end the raw text at the first
    // quote inside it.
    if (source.compare(i, 3, "R\"(") == 0) {
      i = source.find(")\"", i);
      if (i == std::string::npos) break;
      ++i;
      continue;
    }
    if (c == '\'') {
      // Lands on the closing apostrophe: 'a' is three bytes, so it is 2 ahead, and '\n' is four,
      // so it is 3 ahead. Skipping the whole literal keeps '"' from opening a string.
      i += source[i + 1] == '\\' ? 3 : 2;
      continue;
    }
    if (c == '"') {
      if (!joining && !current.empty()) finish();
      // Leaves i on the closing quote. A backslash is dropped and the character after it is taken
      // as it stands, so an escaped quote joins the text and does not end it.
      for (++i; i < source.size() && source[i] != '"'; ++i) {
        if (source[i] == '\\') ++i;
        current += source[i];
      }
      joining = true;
      continue;
    }
    // Blanks leave joining set, so literals split over several lines become one message. Any other
    // character, such as a comma or a bracket, ends the run below.
    if (c == ' ' || c == '\n' || c == '\t') continue;
    joining = false;
    if (!current.empty()) finish();
  }
  // A literal that reaches the end of the source has no later character to close it.
  if (!current.empty()) finish();
  return found;
}

TEST(MessageCatalogueTest, EveryRussianTextOfTheCoreHasAnEnglishRow) {
  const std::filesystem::path root = ORVELTA_SOURCE_DIR;
  int checked = 0;
  for (const char* folder : {"core", "expr", "numeric", "special", "experiment", "cli"}) {
    // The iterator throws when a folder does not exist, so a renamed folder fails the test and is
    // not passed over silently.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      if (entry.path().filename() == "MessageCatalogue.cpp") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // A file that marks its fragments for lupdate is translated through the window's .ts.
      if (text.str().find("QT_TRANSLATE_NOOP") != std::string::npos) continue;
      for (const std::string& literal : RussianLiterals(text.str())) {
        // Counts literals, not files, and counts a repeated text each time it occurs.
        ++checked;
        // A literal is covered when it occurs anywhere inside a row's Russian text. That lets a
        // message put together from several literals pass piece by piece, where a comparison with
        // the whole row would fail.
        bool covered = false;
        for (const TMessageRow& row : MessageCatalogue())
          covered = covered || std::string_view(row.Russian).find(literal) != std::string::npos;
        // An expectation, not an assertion, so one run lists all the texts that lack a row.
        EXPECT_TRUE(covered) << entry.path().filename() << ": no English row holds \"" << literal
                             << "\"";
      }
    }
  }
  // The scan itself must have found the messages, or the test would pass on nothing.
  EXPECT_GT(checked, 50);
}

// The command line gives the convergence diagnosis from the catalogue, the window from its .ts:
// each fragment the .ts knows must read the same in both.
TEST(MessageCatalogueTest, DiagnosisFragmentsSayWhatTheWindowSays) {
  const std::filesystem::path ts =
      std::filesystem::path(ORVELTA_SOURCE_DIR).parent_path() / "translations" / "orvelta_en.ts";
  std::ifstream in(ts);
  ASSERT_TRUE(in) << ts;
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const std::size_t start = all.find("<name>ConvergenceDiagnosis</name>");
  ASSERT_NE(start, std::string::npos);
  // Cuts the file down to this one context, so that the loop below does not run on into the
  // entries of the next.
  const std::string context = all.substr(start, all.find("</context>", start) - start);
  const auto unescape = [](std::string s) {
    // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and decoding it first would
    // turn that into "<". Searching on from at + 1 also keeps a sign just written from being read
    // again, so "&amp;amp;" becomes "&amp;".
    for (const auto& [entity, sign] :
         {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""},
          std::pair{"&apos;", "'"}, std::pair{"&amp;", "&"}})
      for (std::size_t at = s.find(entity); at != std::string::npos; at = s.find(entity, at + 1))
        s.replace(at, std::string_view(entity).size(), sign);
    return s;
  };
  // The next element's text; an unfinished translation carries an attribute in its tag.
  const auto element = [&](const char* name, std::size_t& from) -> std::optional<std::string> {
    // The tag is searched without its closing bracket, so one with attributes is found too; the
    // text then starts after the next ">".
    const std::size_t tag = context.find(std::string("<") + name, from);
    if (tag == std::string::npos) return std::nullopt;
    const std::size_t begin = context.find('>', tag) + 1;
    const std::size_t end = context.find(std::string("</") + name + ">", begin);
    // Moves the caller's position to the closing tag, so the next call finds a later element. When
    // nothing is found the position stays as it was.
    from = end;
    return unescape(context.substr(begin, end - begin));
  };
  bool any = false;
  // Both calls advance the same position, which pairs each source with the translation that
  // follows it. The loop ends when no further source is found.
  for (std::size_t at = 0;;) {
    const std::optional<std::string> source = element("source", at);
    if (!source) break;
    const std::optional<std::string> translation = element("translation", at);
    ASSERT_TRUE(translation) << *source;
    any = true;
    EXPECT_EQ(Translate(*source, TLanguage::English), *translation);
  }
  // With no entries the loop would compare nothing and the test would pass, so at least one pair
  // is required.
  EXPECT_TRUE(any) << "no fragment read from " << ts;
}

// Checks for each of %1 to %9 that both languages have it or both lack it. The order may differ,
// as a translated sentence may need its arguments in other places.
TEST(MessageCatalogueTest, PlaceholdersAgree) {
  for (const TMessageRow& row : MessageCatalogue()) {
    for (char slot = '1'; slot <= '9'; ++slot) {
      // The braces make a text of two characters, such as "%1"; with parentheses the first
      // argument would be taken as a repeat count.
      const std::string mark{'%', slot};
      EXPECT_EQ(std::string_view(row.Russian).find(mark) == std::string_view::npos,
                std::string_view(row.English).find(mark) == std::string_view::npos)
          << row.Russian;
    }
  }
}

}  // namespace
}  // namespace orvelta
