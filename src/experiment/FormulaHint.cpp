/*
 * Turns a parser result code and the formula text into a Russian explanation for the user.
 * FormulaHint picks the scan that fits the code, and each scan walks the text again from the left
 * and describes the first trouble it finds. An empty string from a scan means it found nothing,
 * and the caller then tries the next explanation. The text is read as raw UTF-8 bytes, with no
 * state kept between calls.
 */
#include "experiment/FormulaHint.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace orvelta {

namespace {

// Plain ASCII ranges, so neither the locale nor a byte of a multi-byte character can count as a
// letter.
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The size test comes first because std::equal reads as many characters of b as a has. The casts
  // keep negative char values out of std::tolower, where they are undefined.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
           return std::tolower(static_cast<unsigned char>(p)) ==
                  std::tolower(static_cast<unsigned char>(q));
         });
}

// Cyrillic letters that look like Latin ones, as UTF-8, with the letter they imitate.
struct LookAlike {
  std::string_view cyrillic;
  char latin;
};
// Keys are compared as whole UTF-8 sequences. Some pairs cross case because the shapes match that
// way: small «н» stands for capital H.
constexpr LookAlike kLookAlikes[] = {
    {"х", 'x'}, {"Х", 'X'}, {"а", 'a'}, {"А", 'A'}, {"е", 'e'}, {"Е", 'E'}, {"о", 'o'},
    {"О", 'O'}, {"р", 'p'}, {"Р", 'P'}, {"с", 'c'}, {"С", 'C'}, {"т", 't'}, {"Т", 'T'},
    {"у", 'y'}, {"к", 'k'}, {"К", 'K'}, {"м", 'm'}, {"М", 'M'}, {"н", 'H'}, {"в", 'B'},
};

// Length of the UTF-8 sequence that starts with byte c.
std::size_t SequenceLength(unsigned char c) {
  // A stray continuation byte or an invalid lead byte counts as one byte, so a scan over malformed
  // text still advances.
  return c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
}

bool IsAllowed(char c) {
  return IsLetter(c) || IsDigit(c) ||
         std::string_view("+-*/^(),. ").find(c) != std::string_view::npos;
}

std::string BadCharacter(std::string_view text) {
  std::size_t position = 1;  // in characters, as the user counts them
  for (std::size_t i = 0; i < text.size(); ++position) {
    // The remaining size caps the length, so a sequence cut off at the end of the text is not read
    // past it.
    const std::size_t length =
        std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string_view symbol = text.substr(i, length);
    // A multi-byte symbol is refused whatever it is. In «2*х» with a Cyrillic х the scan stops at
    // position 3.
    if (length > 1 || !IsAllowed(text[i])) {
      std::string hint = "Символ «" + std::string(symbol) + "» в позиции " +
                         std::to_string(position) + " не допускается";
      for (const LookAlike& look : kLookAlikes) {
        if (look.cyrillic == symbol) {
          hint += ": это русская буква, похожая на латинскую «" + std::string(1, look.latin) +
                  "»; переключите раскладку";
          return hint + ".";
        }
      }
      if (symbol == ",") return hint + ".";
      return hint + ". Допустимы латинские буквы, цифры, пробел и знаки + - * / ^ ( ) , .";
    }
    i += length;
  }
  return {};
}

// The first name of the text that the formula language does not know.
std::string UnknownName(std::string_view text) {
  const std::vector<std::string_view> names = FormulaNames();
  for (std::size_t i = 0; i < text.size();) {
    if (!IsLetter(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && (IsLetter(text[end]) || IsDigit(text[end]))) ++end;
    // Letters run into a number («2x», «1e5») are the number's trouble, not a name.
    if (i > 0 && (IsDigit(text[i - 1]) || text[i - 1] == '.')) {
      // The whole run is skipped, digits included, so «e5» of «1e5» is not looked at again from
      // its middle.
      i = end;
      continue;
    }
    const std::string_view name = text.substr(i, end - i);
    i = end;
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    std::string hint = "Неизвестное имя «" + std::string(name) + "»";
    for (const std::string_view known : names) {
      // Reached after the exact search over all names has failed, so a match here differs in case
      // alone: «sin» leads to «Sin» when the list has it.
      if (SameIgnoringCase(known, name)) {
        return hint + "; имена различают регистр букв — возможно, «" + std::string(known) + "».";
      }
    }
    return hint + ". Имена функций пишутся с заглавной буквы: Sin, Exp, Sqrt; переменная — x.";
  }
  return {};
}

// «1e-5»: a digit, e or E, then a sign and a digit.
bool SignedExponent(std::string_view text) {
  // Starting at 1 and stopping two short of the end keeps text[i - 1] and text[i + 2] in range;
  // «1e-5» matches at i = 1.
  for (std::size_t i = 1; i + 2 < text.size(); ++i) {
    if ((text[i] == 'e' || text[i] == 'E') && IsDigit(text[i - 1]) &&
        (text[i + 1] == '-' || text[i + 1] == '+') && IsDigit(text[i + 2]))
      return true;
  }
  return false;
}

// A number run straight into a name, such as «2x».
std::string NumberIntoName(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    // A letter e or E right after a digit may begin an exponent, so it is not taken for a name.
    if (IsDigit(text[i - 1]) && IsLetter(text[i]) && text[i] != 'e' && text[i] != 'E') {
      // Walks back over digits and points to recover the whole number: for «3.5x» i is 3, start
      // ends at 0, and the hint proposes «3.5*x».
      std::size_t start = i - 1;
      while (start > 0 && (IsDigit(text[start - 1]) || text[start - 1] == '.')) --start;
      std::size_t end = i;
      while (end < text.size() && IsLetter(text[end])) ++end;
      const std::string number(text.substr(start, i - start)), name(text.substr(i, end - i));
      return "Между числом и именем нужен знак операции: «" + number + name + "» → «" + number +
             "*" + name + "».";
    }
  }
  return {};
}

constexpr const char* kOneCall =
    "В формуле может быть только один вызов функции с несколькими аргументами (LegendreP, "
    "BesselJ, if и т. п.), и не внутри скобок другого такого вызова: запятые ищутся во всём "
    "тексте.";

}  // namespace

std::string FormulaHint(std::string_view text, ParseResult code) {
  switch (code) {
    case prOk:
      return {};
    case prBadChar:
      return BadCharacter(text);
    case prBrackets: {
      const auto open = std::count(text.begin(), text.end(), '(');
      const auto close = std::count(text.begin(), text.end(), ')');
      return "Открывающих скобок: " + std::to_string(open) +
             ", закрывающих: " + std::to_string(close) + ".";
    }
    case prUnknownName: {
      // An unknown name is the most specific explanation and goes first. With every name known, a
      // comma points to the multi-argument call rule, and without one a missing operand is
      // reported.
      if (std::string name = UnknownName(text); !name.empty()) return name;
      if (std::count(text.begin(), text.end(), ',') > 0) return kOneCall;
      return "Пропущено число, имя или выражение в скобках — например, после знака операции "
             "или внутри «()».";
    }
    case prBadNumber: {
      // Tested before the other causes because NumberIntoName passes over e and would leave «1e-5»
      // unexplained. If no cause fits, the hint stays empty.
      if (SignedExponent(text))
        return "Показатель степени со знаком не поддерживается: «1e-5» читается как «1e» минус 5. "
               "Пишите 0.00001 или 1/100000.";
      if (std::string run = NumberIntoName(text); !run.empty()) return run;
      if (std::count(text.begin(), text.end(), ',') > 0) return kOneCall;
      return {};
    }
  }
  return {};
}

}  // namespace orvelta
