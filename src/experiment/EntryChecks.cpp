/*
 * Turns entry texts into checked numbers: each check returns nullopt on a pass, or a failed
 * outcome with its message, detail and focus. Numbers are written straight into the caller's
 * fields, and the condition check builds on the single-entry one.
 */
#include "experiment/EntryChecks.h"

#include "experiment/EntryConversion.h"

namespace orvelta {

std::string RealDetail(const std::string& text, const char* what) {
  std::string detail = std::string(what) +
                       ": нужно вещественное число с точкой, например 1.5, "
                       "-2 или 15e-1";
  // "1,5" gets this clause; an empty text or one of spaces alone gets the next.
  if (text.find(',') != std::string::npos) detail += "; запятая как разделитель не принимается";
  if (text.find_first_not_of(' ') == std::string::npos) detail += "; поле пусто";
  return detail + ".";
}

std::string BothZeroDetail(const char* condition) {
  return std::string("Оба коэффициента условия ") + condition +
         " равны нулю: такое условие ничего не требует. Хотя бы один должен быть ненулевым.";
}

std::string WorkMessage(std::int64_t limit) {
  return "Ошибка. Произведение кол-ва членов ряда на кол-во узлов в сетке должно быть "
         "не больше " +
         std::to_string(limit);
}

std::optional<TCheckOutcome> ReadReal(const std::string& text, double& field, TEntry entry,
                                      const char* what) {
  if (!ReadRealEntry(text, field)) return Fail(kError, entry, RealDetail(text, what));
  return std::nullopt;
}

std::optional<TCheckOutcome> ReadCondition(TConditionEntry a, TConditionEntry b,
                                           const char* condition) {
  // A failure here returns before b is read, so b's field keeps its earlier value.
  if (auto failure = ReadReal(a.text, a.field, a.entry, a.what)) return failure;
  if (auto failure = ReadReal(b.text, b.field, b.entry, b.what)) return failure;
  // Both fields are already written when the pair is refused, and the focus stays put because
  // neither entry alone is at fault.
  if (a.field == 0.0 && b.field == 0.0)
    return Fail(kError, TEntry::Unchanged, BothZeroDetail(condition));
  return std::nullopt;
}

std::optional<TCheckOutcome> ReadLength(const std::string& text, double& field, TEntry entry) {
  if (!ReadRealEntry(text, field)) return Fail(kError, entry, RealDetail(text, "Длина отрезка L"));
  // A text such as "1e-400" underflows to 0 on reading and is refused here.
  if (!(field > 0.0))
    return Fail(kError, entry, "Длина отрезка L должна быть больше 0: отрезок [0, L].");
  return std::nullopt;
}

std::optional<TCheckOutcome> CheckWork(std::int32_t n, std::int32_t m, std::int64_t limit) {
  // Widened before multiplying: 10000 · 1000000 = 10^10 would overflow 32 bits. A product equal to
  // the limit passes.
  if (static_cast<std::int64_t>(n) * m > limit) return Fail(WorkMessage(limit), TEntry::CountEdit);
  return std::nullopt;
}

}  // namespace orvelta
