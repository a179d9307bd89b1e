#pragma once
// The basis table: one row per family, in the order of the page's selector. The page builds the
// selector from it, the command line and the experiment file take the keys, the run reaches
// each family's code through it. A new family is one row here and one file in this folder.
#include <array>
#include <cstdint>
#include <string_view>

namespace orvelta {

// Item indices of the basis selector.
inline constexpr std::int32_t kTrigonometricBasis = 0;
inline constexpr std::int32_t kLegendreBasis = 1;
inline constexpr std::int32_t kChebyshevBasis = 2;
inline constexpr std::int32_t kBesselBasis = 3;
// The item a fresh page selects.
inline constexpr std::int32_t kDefaultBasis = kTrigonometricBasis;

class TBasisFamily;

// Each family's file defines its one.
const TBasisFamily& TrigonometricFamily() noexcept;
const TBasisFamily& LegendreFamily() noexcept;
const TBasisFamily& ChebyshevFamily() noexcept;
const TBasisFamily& BesselFamily() noexcept;

struct TBasisRow {
  std::int32_t Index;   // item index of the selector
  const char* Key;      // the command line's and the experiment file's name
  const char* Caption;  // the selector's item text
  const TBasisFamily& (*Family)() noexcept;
};

inline constexpr std::array<TBasisRow, 4> kBasisTable = {{
    {kTrigonometricBasis, "trig", "Тригонометрические функции", TrigonometricFamily},
    {kLegendreBasis, "legendre", "Полиномы Лежандра", LegendreFamily},
    {kChebyshevBasis, "chebyshev", "Полиномы Чебышева", ChebyshevFamily},
    {kBesselBasis, "bessel", "Функции Бесселя", BesselFamily},
}};

// The basis of the key; nullptr when no basis has it.
const TBasisRow* FindBasis(std::string_view key) noexcept;
// The basis of the selector index; nullptr for an index no item has (such as -1).
const TBasisRow* FindBasis(std::int32_t index) noexcept;

}  // namespace orvelta
