#pragma once
// The checks the validation and the families' own entry checks share: reading a real or a
// length entry, the texts of a failure and the line of detail under it.
#include <cstdint>
#include <optional>
#include <string>

#include "experiment/Experiment.h"

namespace orvelta {

inline constexpr const char* kError = "Ошибка";

inline TCheckOutcome Fail(std::string message, TEntry focus, std::string detail = {}) {
  return TCheckOutcome{false, std::move(message), std::move(detail), focus};
}

// What a real entry accepts, with a word on the comma, which users most often type.
std::string RealDetail(const std::string& text, const char* what);
// Both coefficients of a boundary condition zero.
std::string BothZeroDetail(const char* condition);
// The message of a product N·M above its bound.
std::string WorkMessage(std::int64_t limit);

// A real entry into a field; nullopt when it reads, else the failure focusing that entry.
std::optional<TCheckOutcome> ReadReal(const std::string& text, double& field, TEntry entry,
                                      const char* what);
// The two coefficients of a boundary condition, each a real entry, not both zero (compared
// exactly: −0 counts as zero); the failure of the first that does not pass.
struct TConditionEntry {
  const std::string& text;
  double& field;
  TEntry entry;
  const char* what;
};
std::optional<TCheckOutcome> ReadCondition(TConditionEntry a, TConditionEntry b,
                                           const char* condition);
// A length entry: a real greater than 0.
std::optional<TCheckOutcome> ReadLength(const std::string& text, double& field, TEntry entry);
// N·M within the family's bound.
std::optional<TCheckOutcome> CheckWork(std::int32_t n, std::int32_t m, std::int64_t limit);

}  // namespace orvelta
