/*
 * Looks up families by scanning kBasisTable; the rows have static storage, so a returned row
 * pointer never dangles.
 */
#include "experiment/basis/BasisTable.h"

#include "experiment/EntryChecks.h"
#include "experiment/basis/Basis.h"

namespace orvelta {

const TBasisRow* FindBasis(std::string_view key) noexcept {
  for (const TBasisRow& row : kBasisTable)
    if (key == row.Key) return &row;
  return nullptr;
}

const TBasisRow* FindBasis(std::int32_t index) noexcept {
  for (const TBasisRow& row : kBasisTable)
    if (index == row.Index) return &row;
  return nullptr;
}

const TBasisFamily* FindFamily(std::int32_t index) noexcept {
  const TBasisRow* row = FindBasis(index);
  // Family is a function pointer, so the family object is reached only through this call.
  return row ? &row->Family() : nullptr;
}

std::optional<TCheckOutcome> TBasisFamily::CheckSize(std::int32_t n, std::int32_t m) const {
  // MaxWork() is virtual: for Bessel the bound here is 10000000.
  return CheckWork(n, m, MaxWork());
}

}  // namespace orvelta
