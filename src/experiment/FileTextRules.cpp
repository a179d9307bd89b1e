/*
 * Checks and shortens the texts of experiment files by walking their UTF-8 bytes. The functions
 * keep no state and assume valid UTF-8.
 */
#include "experiment/FileTextRules.h"

namespace orvelta {

std::size_t Utf16Length(std::string_view text) noexcept {
  std::size_t units = 0;
  for (const unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++units;  // a lead byte or an ASCII character
    if (c >= 0xF0) ++units;           // beyond the BMP: a surrogate pair
  }
  return units;
}

std::string EntryTextProblem(std::string_view text, std::string_view name) {
  const std::string field = "текст поля «" + std::string(name) + "»";
  if (Utf16Length(text) > kMaxEntryTextLength)
    return field + " длиннее " + std::to_string(kMaxEntryTextLength) + " знаков";
  // Reading bytes as unsigned keeps Cyrillic letters, whose bytes are 0x80 or more, from comparing
  // as negative and being refused as control characters.
  for (const unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return field + " содержит управляющий знак";
  return {};
}

std::string EchoText(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    // Only the start of a 41st character triggers the cut, so a text of exactly 40 comes back
    // whole.
    if (characters++ == kEchoLength) return std::string(text.substr(0, at)) + "…";
  }
  return std::string(text);
}

}  // namespace orvelta
