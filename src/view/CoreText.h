#pragma once
// A message of the core as the window shows it: in the window's language, which the core's
// catalogue follows (the language chosen at start also sets the core's message language).
#include <QString>
#include <string_view>

#include "core/Language.h"

namespace orvelta {

inline QString CoreText(std::string_view message) {
  return QString::fromStdString(Localized(message));
}

}  // namespace orvelta
