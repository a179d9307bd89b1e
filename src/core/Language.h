#pragma once
// The language of the user's messages. The program's own texts are Russian; English is the
// second language, chosen by the locale (or, in the window, by the user). The window and the
// command line share one rule, so a user meets the same language in both.
#include <string>
#include <string_view>

namespace orvelta {

enum class TLanguage : unsigned char { Russian, English };

// The language of a locale name as the environment spells it ("ru_RU.UTF-8", "C", "en_GB"):
// Russian for ru and for C/POSIX (a bare system speaks the program's own language), English
// for any other.
TLanguage LanguageOfLocale(std::string_view name);
// The language of the messages' locale: LC_ALL, else LC_MESSAGES, else LANG, as POSIX orders them.
TLanguage SystemLanguage();

// The language the core's messages are given in; Russian until set.
void SetMessageLanguage(TLanguage language);
TLanguage MessageLanguage();

// A message of the core in the message language. The core writes its messages in Russian;
// in English each is looked up in the catalogue, its variable parts (file names, numbers,
// nested messages) carried over. A text the catalogue does not know stays as it is.
std::string Localized(std::string_view russian);
std::string Translate(std::string_view russian, TLanguage language);

}  // namespace orvelta
