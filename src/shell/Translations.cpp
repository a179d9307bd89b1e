/*
 * Stores the chosen language in QSettings and swaps the application's translators to match a
 * language. InstallTranslations does not touch the setting, so a lasting change needs
 * SetChosenLanguage as well. The translators live in two globals, at most one of them set after a
 * call.
 */
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "view/EnglishTexts.h"

namespace orvelta {

namespace {

constexpr const char* kLanguageKey = "Language";

QSettings Settings() {
  return QSettings(QStringLiteral("Orvelta"), QStringLiteral("Orvelta"));
}

// The installed translators, kept so that a second call can take them out again.
std::unique_ptr<QTranslator> gQtTexts, gOwnTexts;

void Remove(std::unique_ptr<QTranslator>& translator) {
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

}  // namespace

TLanguage ChosenLanguage() {
  const QString chosen = Settings().value(QString::fromLatin1(kLanguageKey)).toString();
  if (chosen == QLatin1String("ru")) return TLanguage::Russian;
  if (chosen == QLatin1String("en")) return TLanguage::English;
  // A missing key or an unknown code ends here.
  return SystemLanguage();
}

void SetChosenLanguage(TLanguage language) {
  Settings().setValue(QString::fromLatin1(kLanguageKey),
                      language == TLanguage::English ? QStringLiteral("en") : QStringLiteral("ru"));
}

bool InstallTranslations(TLanguage language) {
  Remove(gQtTexts);
  Remove(gOwnTexts);
  // Set before any load, so the message language changes even when the catalogue then fails to
  // load.
  SetMessageLanguage(language);
  bool loaded = true;
  if (language == TLanguage::Russian) {
    // The program's texts are Russian already; Qt's dialogs need Qt's catalogue.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt.get());
      // installTranslator takes no ownership, so the global must keep the object alive; the move
      // leaves its address, and so the registered pointer, unchanged.
      gQtTexts = std::move(qt);
    } else {
      loaded = false;
    }
  } else {
    auto own = std::make_unique<QTranslator>();
    if (own->load(EnglishTextsFile())) {
      QCoreApplication::installTranslator(own.get());
      gOwnTexts = std::move(own);
    } else {
      loaded = false;
    }
  }
  return loaded;
}

}  // namespace orvelta
