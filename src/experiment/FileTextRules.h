#pragma once
// The rules every text of an experiment file obeys, in one place for the reader, which refuses a
// file that breaks them, and the writers, which check them before a file is written: a program
// must never write a file that it then refuses to open.
#include <cstddef>
#include <string>
#include <string_view>

namespace orvelta {

// An entry holds at most this many UTF-16 units, as the page's entries do.
inline constexpr std::size_t kMaxEntryTextLength = 32767;

// UTF-16 units of a valid UTF-8 text, as an entry counts its length.
std::size_t Utf16Length(std::string_view text) noexcept;

// Why text cannot stand in a file as the text of the field name ("текст поля «name» содержит
// управляющий знак"), or "" when it can: one line of printable characters within the length.
std::string EntryTextProblem(std::string_view text, std::string_view name);

// A value of a file as a message may echo it: at most kEchoLength characters, cut at a whole
// UTF-8 character and closed with "…", so that a huge value cannot swamp a message box.
inline constexpr std::size_t kEchoLength = 40;
std::string EchoText(std::string_view text);

}  // namespace orvelta
