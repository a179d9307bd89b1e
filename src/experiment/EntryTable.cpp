/*
 * Looks up entry rows by value or by name; the text getters go through the lookup by value and
 * turn a missing row into "".
 */
#include "experiment/EntryTable.h"

namespace orvelta {

const TEntryRow* FindEntry(TEntry entry) noexcept {
  const auto index = static_cast<std::size_t>(entry);
  // Unchanged is 0 and has no row, so FuncEdit, 1, maps to row 0.
  return index >= 1 && index <= kEntryTable.size() ? &kEntryTable[index - 1] : nullptr;
}

const TEntryRow* FindEntry(std::string_view name) noexcept {
  for (const TEntryRow& row : kEntryTable)
    if (name == row.Name) return &row;
  return nullptr;
}

const char* InitialText(TEntry entry) noexcept {
  const TEntryRow* row = FindEntry(entry);
  return row ? row->Initial : "";
}

const char* EntryName(TEntry entry) noexcept {
  const TEntryRow* row = FindEntry(entry);
  return row ? row->Name : "";
}

const char* EntryOption(TEntry entry) noexcept {
  const TEntryRow* row = FindEntry(entry);
  return row ? row->Option : "";
}

}  // namespace orvelta
