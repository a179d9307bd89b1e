/*
 * Turns Russian messages into English by matching them against the catalogue's patterns and
 * filling the matched parts into the row's English text. Localized passes the stored language to
 * Translate, which returns the input unchanged for Russian or when no row matches. SystemLanguage
 * only reads the environment; its result takes effect once a caller hands it to
 * SetMessageLanguage.
 */
#include "core/Language.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <optional>

#include "core/MessageCatalogue.h"

namespace orvelta {

namespace {

std::atomic<TLanguage> gLanguage{TLanguage::Russian};

// Matches message against a row's Russian text, where "%1" … "%9" stand for any text (the
// shortest that lets the rest match). args receives what each placeholder stood for.
bool Match(std::string_view pattern, std::string_view message,
           std::array<std::string_view, 10>& args) {
  while (!pattern.empty()) {
    if (pattern.size() >= 2 && pattern[0] == '%' && pattern[1] >= '1' && pattern[1] <= '9') {
      const int slot = pattern[1] - '0';
      const std::string_view rest = pattern.substr(2);
      // Tries the shortest part first and lengthens it until the rest matches: "%1: %2" against
      // "a: b: c" gives "a" and "b: c". A slot is filled only after the rest has matched, so
      // failed attempts leave nothing in args.
      for (std::size_t length = 0; length <= message.size(); ++length) {
        if (Match(rest, message.substr(length), args)) {
          args[slot] = message.substr(0, length);
          return true;
        }
      }
      return false;
    }
    if (message.empty() || message[0] != pattern[0]) return false;
    pattern.remove_prefix(1);
    message.remove_prefix(1);
  }
  return message.empty();
}

std::optional<std::string> English(std::string_view russian) {
  if (russian.empty()) return std::nullopt;
  for (const TMessageRow& row : MessageCatalogue()) {
    std::array<std::string_view, 10> args{};
    // The first matching row wins, so a general pattern placed before a specific one hides it.
    if (!Match(row.Russian, russian, args)) continue;
    std::string out;
    for (std::string_view english = row.English; !english.empty();) {
      if (english.size() >= 2 && english[0] == '%' && english[1] >= '1' && english[1] <= '9') {
        // A part may be a message of its own, such as the reason inside a file's message.
        const std::string_view part = args[english[1] - '0'];
        out += English(part).value_or(std::string(part));
        english.remove_prefix(2);
      } else {
        out += english[0];
        english.remove_prefix(1);
      }
    }
    return out;
  }
  return std::nullopt;
}

}  // namespace

TLanguage LanguageOfLocale(std::string_view name) {
  if (name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") ||
      name.starts_with("ru"))
    return TLanguage::Russian;
  return TLanguage::English;
}

TLanguage SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to an empty value counts as unset, and the next one is tried.
    if (value && *value) return LanguageOfLocale(value);
  }
  return TLanguage::Russian;
}

void SetMessageLanguage(TLanguage language) {
  // Relaxed order is enough, since no other data is published through this value.
  gLanguage.store(language, std::memory_order_relaxed);
}

TLanguage MessageLanguage() {
  return gLanguage.load(std::memory_order_relaxed);
}

std::string Translate(std::string_view russian, TLanguage language) {
  if (language == TLanguage::Russian) return std::string(russian);
  return English(russian).value_or(std::string(russian));
}

std::string Localized(std::string_view russian) {
  return Translate(russian, MessageLanguage());
}

}  // namespace orvelta
