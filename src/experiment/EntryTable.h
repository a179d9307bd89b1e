#pragma once
// The page's entries and bases, each in one row: the page builds its controls from these rows,
// the validation names its focus with them, the command line derives its options and the
// experiment file its keys. A new entry is one new row here and one member of TEntryTexts.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "experiment/basis/BasisTable.h"

namespace orvelta {

// The entries whose text the validation reads; Unchanged leaves the focus where it is.
enum class TEntry : unsigned char {
  Unchanged,
  FuncEdit,
  CountEdit,
  GraphEdit,
  EditA1,
  EditB1,
  EditA2,
  EditB2,
  LenEdit,
  Edit4,
  Edit5,
  LabeledEdit3,
  LabeledEdit4,
};

// The entry's initial text on a fresh page ("" for Unchanged).
const char* InitialText(TEntry entry) noexcept;

// The texts of the page's entries and selections; a fresh record holds the page's initial texts.
struct TEntryTexts {
  std::string FuncEdit = InitialText(TEntry::FuncEdit);
  std::string CountEdit = InitialText(TEntry::CountEdit);
  std::string GraphEdit = InitialText(TEntry::GraphEdit);
  std::string EditA1 = InitialText(TEntry::EditA1);
  std::string EditB1 = InitialText(TEntry::EditB1);
  std::string EditA2 = InitialText(TEntry::EditA2);
  std::string EditB2 = InitialText(TEntry::EditB2);
  std::string LenEdit = InitialText(TEntry::LenEdit);
  std::string Edit4 = InitialText(TEntry::Edit4);
  std::string Edit5 = InitialText(TEntry::Edit5);
  std::string LabeledEdit3 = InitialText(TEntry::LabeledEdit3);
  std::string LabeledEdit4 = InitialText(TEntry::LabeledEdit4);
  std::int32_t Basis = kDefaultBasis;  // item index of the basis selector
  bool FirstKind = true;                     // Chebyshev polynomials of the first kind

  bool operator==(const TEntryTexts&) const = default;
};

struct TEntryRow {
  TEntry Id;
  const char* Name;    // the control's object name, also the key in an experiment file
  const char* Option;  // the command-line option that carries the text
  std::string TEntryTexts::*Text;
  const char* Initial;  // the text a fresh page shows
  const char* Help;     // the option's description
};

// In the order of TEntry, so that an entry's row is found by its value.
inline constexpr std::array<TEntryRow, 12> kEntryTable = {{
    {TEntry::FuncEdit, "FuncEdit", "--function", &TEntryTexts::FuncEdit, "Sin(pi*x)",
     "the formula of f(x)"},
    {TEntry::CountEdit, "CountEdit", "--terms", &TEntryTexts::CountEdit, "10",
     "number of series terms N"},
    {TEntry::GraphEdit, "GraphEdit", "--nodes", &TEntryTexts::GraphEdit, "100",
     "grid intervals M (M + 1 points)"},
    {TEntry::EditA1, "EditA1", "--a1", &TEntryTexts::EditA1, "1.0",
     "trig: a1 in a1*y(0) - b1*y'(0) = 0"},
    {TEntry::EditB1, "EditB1", "--b1", &TEntryTexts::EditB1, "0.0", "trig: b1"},
    {TEntry::EditA2, "EditA2", "--a2", &TEntryTexts::EditA2, "1.0",
     "trig: a2 in a2*y(L) + b2*y'(L) = 0"},
    {TEntry::EditB2, "EditB2", "--b2", &TEntryTexts::EditB2, "0.0", "trig: b2"},
    {TEntry::LenEdit, "LenEdit", "--length", &TEntryTexts::LenEdit, "1", "trig: interval length L"},
    {TEntry::Edit4, "Edit4", "--bessel-a", &TEntryTexts::Edit4, "1.0",
     "bessel: a in a*y(L) + b*y'(L) = 0"},
    {TEntry::Edit5, "Edit5", "--bessel-b", &TEntryTexts::Edit5, "0.0", "bessel: b"},
    {TEntry::LabeledEdit3, "LabeledEdit3", "--bessel-length", &TEntryTexts::LabeledEdit3, "1.0",
     "bessel: interval length L"},
    {TEntry::LabeledEdit4, "LabeledEdit4", "--order", &TEntryTexts::LabeledEdit4, "0.7",
     "bessel: order nu >= 0"},
}};

constexpr bool EntryTableInOrder() {
  for (std::size_t i = 0; i < kEntryTable.size(); ++i)
    if (static_cast<std::size_t>(kEntryTable[i].Id) != i + 1) return false;
  return static_cast<std::size_t>(TEntry::LabeledEdit4) == kEntryTable.size();
}
static_assert(EntryTableInOrder(), "every TEntry after Unchanged has its row, in order");

// The row of an entry; nullptr for Unchanged.
const TEntryRow* FindEntry(TEntry entry) noexcept;
// The row whose object name is name; nullptr when none is.
const TEntryRow* FindEntry(std::string_view name) noexcept;

// The object name of the entry's control ("" for Unchanged).
const char* EntryName(TEntry entry) noexcept;
// The command-line option of the entry ("" for Unchanged).
const char* EntryOption(TEntry entry) noexcept;

// The names of the Chebyshev kinds, on the command line and in experiment files.
inline constexpr const char* kFirstKindKey = "first";
inline constexpr const char* kSecondKindKey = "second";

}  // namespace orvelta
