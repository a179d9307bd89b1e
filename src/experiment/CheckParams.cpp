#include <optional>
#include <string>

#include "experiment/EntryConversion.h"
#include "experiment/Experiment.h"
#include "experiment/FormulaHint.h"
#include "expr/ParseMessages.h"
#include "special/BesselModes.h"

namespace orvelta {

namespace {

constexpr const char* kError = "Ошибка";

TCheckOutcome Fail(std::string message, TEntry focus, std::string detail = {}) {
  return TCheckOutcome{false, std::move(message), std::move(detail), focus};
}

// What a real entry accepts, with a word on the comma, which users most often type.
std::string RealDetail(const std::string& text, const char* what) {
  std::string detail = std::string(what) +
                       ": нужно вещественное число с точкой, например 1.5, "
                       "-2 или 15e-1";
  if (text.find(',') != std::string::npos) detail += "; запятая как разделитель не принимается";
  if (text.find_first_not_of(" ") == std::string::npos) detail += "; поле пусто";
  return detail + ".";
}

std::string IntegerDetail(const char* what) {
  return std::string(what) +
         ": нужно целое число без пробелов и дробной части, например 10 (также "
         "шестнадцатеричное: $FF, xFF или 0xFF).";
}

std::string BothZeroDetail(const char* condition) {
  return std::string("Оба коэффициента условия ") + condition +
         " равны нулю: такое условие ничего не требует. Хотя бы один должен быть ненулевым.";
}

// A real entry into a field; nullopt when it reads, else the failure focusing that entry.
std::optional<TCheckOutcome> ReadReal(const std::string& text, double& field, TEntry entry,
                                      const char* what) {
  if (!ReadRealEntry(text, field)) return Fail(kError, entry, RealDetail(text, what));
  return std::nullopt;
}

// A length entry: a real greater than 0.
std::optional<TCheckOutcome> ReadLength(const std::string& text, double& field, TEntry entry) {
  if (!ReadRealEntry(text, field)) return Fail(kError, entry, RealDetail(text, "Длина отрезка L"));
  if (!(field > 0.0))
    return Fail(kError, entry, "Длина отрезка L должна быть больше 0: отрезок [0, L].");
  return std::nullopt;
}

std::string WorkMessage(std::int64_t limit) {
  return "Ошибка. Произведение кол-ва членов ряда на кол-во узлов в сетке должно быть "
         "не больше " +
         std::to_string(limit);
}

// Above the cost unit the Bessel bounds shrink with the order, so a run of a high order ends
// within seconds as a low-order one does.
std::optional<TCheckOutcome> CheckBesselCost(std::int32_t n, std::int32_t m, double order) {
  const double scale = order / kBesselOrderCostUnit;
  if (scale <= 1.0) return std::nullopt;
  const auto terms = static_cast<std::int32_t>(kMaxBesselTermCount / scale);
  if (n > terms)
    return Fail(
        "Ошибка. Для функций Бесселя этого порядка кол-во членов ряда должно быть не "
        "больше " +
            std::to_string(terms),
        TEntry::CountEdit);
  const auto work = static_cast<std::int64_t>(static_cast<double>(kMaxBesselWork) / scale);
  if (static_cast<std::int64_t>(n) * m > work) return Fail(WorkMessage(work), TEntry::CountEdit);
  return std::nullopt;
}

}  // namespace

TCheckOutcome TExperiment::CheckParams(const TEntryTexts& texts) {
  const ParseResult parsed = FMathFunction.Parse(texts.FuncEdit);
  if (parsed != prOk)
    return Fail(ParseMessage(parsed), TEntry::FuncEdit, FormulaHint(texts.FuncEdit, parsed));

  if (!ReadIntegerEntry(texts.CountEdit, FTermCount))
    return Fail(kError, TEntry::CountEdit, IntegerDetail("Кол-во членов ряда"));
  if (FTermCount <= 0)
    return Fail("Ошибка. Кол-во членов ряда должно быть положительным", TEntry::CountEdit);
  if (FTermCount > kMaxTermCount)
    return Fail("Ошибка. Кол-во членов ряда должно быть не больше " + std::to_string(kMaxTermCount),
                TEntry::CountEdit);

  if (!ReadIntegerEntry(texts.GraphEdit, FNodeCount))
    return Fail(kError, TEntry::GraphEdit, IntegerDetail("Кол-во узлов в сетке"));
  if (FNodeCount <= 0)
    return Fail("Ошибка. Кол-во узлов в сетке должно быть положительным", TEntry::GraphEdit);
  if (FNodeCount > kMaxNodeCount)
    return Fail(
        "Ошибка. Кол-во узлов в сетке должно быть не больше " + std::to_string(kMaxNodeCount),
        TEntry::GraphEdit);

  FBasis = texts.Basis;
  FFirstKind = texts.FirstKind;

  if (FBasis == kBesselBasis && FTermCount > kMaxBesselTermCount)
    return Fail("Ошибка. Для функций Бесселя кол-во членов ряда должно быть не больше " +
                    std::to_string(kMaxBesselTermCount),
                TEntry::CountEdit);
  // N·M bounds the cost of the partial sums, which depends on the family's basis values.
  const std::int64_t work = static_cast<std::int64_t>(FTermCount) * FNodeCount;
  const std::int64_t maxWork = FBasis == kBesselBasis          ? kMaxBesselWork
                               : FBasis == kTrigonometricBasis ? kMaxTrigonometricWork
                                                               : kMaxPolynomialWork;
  if (work > maxWork) return Fail(WorkMessage(maxWork), TEntry::CountEdit);

  if (FBasis == kTrigonometricBasis) {
    if (auto failure = ReadReal(texts.EditA1, FA1, TEntry::EditA1, "a1")) return *failure;
    if (auto failure = ReadReal(texts.EditB1, FB1, TEntry::EditB1, "b1")) return *failure;
    if (FA1 == 0.0 && FB1 == 0.0)
      return Fail(kError, TEntry::Unchanged, BothZeroDetail("a1·y(0) − b1·y′(0) = 0"));
    if (auto failure = ReadReal(texts.EditA2, FA2, TEntry::EditA2, "a2")) return *failure;
    if (auto failure = ReadReal(texts.EditB2, FB2, TEntry::EditB2, "b2")) return *failure;
    if (FA2 == 0.0 && FB2 == 0.0)
      return Fail(kError, TEntry::Unchanged, BothZeroDetail("a2·y(L) + b2·y′(L) = 0"));
    if (auto failure = ReadLength(texts.LenEdit, FLen, TEntry::LenEdit)) return *failure;
  } else if (FBasis == kBesselBasis) {
    if (auto failure = ReadReal(texts.Edit4, FA1, TEntry::Edit4, "a")) return *failure;
    if (auto failure = ReadReal(texts.Edit5, FB1, TEntry::Edit5, "b")) return *failure;
    if (FA1 == 0.0 && FB1 == 0.0)
      return Fail(kError, TEntry::Unchanged, BothZeroDetail("a·y(L) + b·y′(L) = 0"));
    if (auto failure = ReadLength(texts.LabeledEdit3, FLen, TEntry::LabeledEdit3)) return *failure;
    if (!ReadRealEntry(texts.LabeledEdit4, FOrder))
      return Fail(kError, TEntry::LabeledEdit4, RealDetail(texts.LabeledEdit4, "Порядок ν"));
    if (FOrder < 0.0)
      return Fail(kError, TEntry::LabeledEdit4, "Порядок функций ν должен быть не меньше 0.");
    if (FOrder > kMaxBesselOrder)
      return Fail("Ошибка. Порядок функций должен быть не больше 1000", TEntry::LabeledEdit4);
    if (auto failure = CheckBesselCost(FTermCount, FNodeCount, FOrder)) return *failure;
    // With a·L/b + ν < 0 the problem has a negative eigenvalue, whose eigenfunction is I_ν
    // rather than J_ν; the basis of this page has no such member.
    if (FB1 != 0.0) {
      if (BesselZeroSide(FA1, FB1, FLen, FOrder) == TBesselZeroSide::Below)
        return Fail(
            "Ошибка. При a·L/b + ν < 0 у задачи есть отрицательное собственное "
            "значение; такие граничные условия не поддерживаются",
            TEntry::Edit4);
    }
  }
  return TCheckOutcome{};
}

}  // namespace orvelta
