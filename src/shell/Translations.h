#pragma once
// The window's language: Qt's own texts (the standard dialogs) and the program's, loaded for
// the language chosen in the menu "Язык / Language" or, until one is chosen, for the system's.
#include "core/Language.h"

namespace orvelta {

// The language the user chose last, or the system's when none was chosen.
TLanguage ChosenLanguage();
// Remembers the choice for the next start.
void SetChosenLanguage(TLanguage language);

// Installs the translators for the language (replacing those of an earlier call) and sets the
// core's message language to match. Returns false when a catalogue could not be loaded; the
// texts then stay in the program's own Russian.
bool InstallTranslations(TLanguage language);

}  // namespace orvelta
