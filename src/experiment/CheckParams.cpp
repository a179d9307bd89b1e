#include <optional>
#include <string>

#include "experiment/EntryConversion.h"
#include "experiment/Experiment.h"
#include "expr/ParseMessages.h"

namespace orvelta {

namespace {

constexpr const char* kError = "Ошибка";

TCheckOutcome Fail(std::string message, TEntry focus) {
  return TCheckOutcome{false, std::move(message), focus};
}

// A real entry into a field; nullopt when it reads, else the failure focusing that entry.
std::optional<TCheckOutcome> ReadReal(const std::string& text, double& field, TEntry entry) {
  if (!ReadRealEntry(text, field)) return Fail(kError, entry);
  return std::nullopt;
}

// A length entry: a real greater than 0.
std::optional<TCheckOutcome> ReadLength(const std::string& text, double& field, TEntry entry) {
  if (!ReadRealEntry(text, field) || !(field > 0.0)) return Fail(kError, entry);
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
    return Fail("Ошибка. Для функций Бесселя этого порядка кол-во членов ряда должно быть не "
                "больше " +
                    std::to_string(terms),
                TEntry::CountEdit);
  const auto work = static_cast<std::int64_t>(static_cast<double>(kMaxBesselWork) / scale);
  if (static_cast<std::int64_t>(n) * m > work) return Fail(WorkMessage(work), TEntry::CountEdit);
  return std::nullopt;
}

}  // namespace

const char* EntryName(TEntry entry) noexcept {
  switch (entry) {
    case TEntry::Unchanged:
      return "";
    case TEntry::FuncEdit:
      return "FuncEdit";
    case TEntry::CountEdit:
      return "CountEdit";
    case TEntry::GraphEdit:
      return "GraphEdit";
    case TEntry::EditA1:
      return "EditA1";
    case TEntry::EditB1:
      return "EditB1";
    case TEntry::EditA2:
      return "EditA2";
    case TEntry::EditB2:
      return "EditB2";
    case TEntry::LenEdit:
      return "LenEdit";
    case TEntry::Edit4:
      return "Edit4";
    case TEntry::Edit5:
      return "Edit5";
    case TEntry::LabeledEdit3:
      return "LabeledEdit3";
    case TEntry::LabeledEdit4:
      return "LabeledEdit4";
  }
  return "";
}

TCheckOutcome TExperiment::CheckParams(const TEntryTexts& texts) {
  const ParseResult parsed = FMathFunction.Parse(texts.FuncEdit);
  if (parsed != prOk) return Fail(ParseMessage(parsed), TEntry::FuncEdit);

  if (!ReadIntegerEntry(texts.CountEdit, FTermCount)) return Fail(kError, TEntry::CountEdit);
  if (FTermCount <= 0)
    return Fail("Ошибка. Кол-во членов ряда должно быть положительным", TEntry::CountEdit);
  if (FTermCount > kMaxTermCount)
    return Fail("Ошибка. Кол-во членов ряда должно быть не больше " + std::to_string(kMaxTermCount),
                TEntry::CountEdit);

  if (!ReadIntegerEntry(texts.GraphEdit, FNodeCount)) return Fail(kError, TEntry::GraphEdit);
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
    if (auto failure = ReadReal(texts.EditA1, FA1, TEntry::EditA1)) return *failure;
    if (auto failure = ReadReal(texts.EditB1, FB1, TEntry::EditB1)) return *failure;
    if (FA1 == 0.0 && FB1 == 0.0) return Fail(kError, TEntry::Unchanged);
    if (auto failure = ReadReal(texts.EditA2, FA2, TEntry::EditA2)) return *failure;
    if (auto failure = ReadReal(texts.EditB2, FB2, TEntry::EditB2)) return *failure;
    if (FA2 == 0.0 && FB2 == 0.0) return Fail(kError, TEntry::Unchanged);
    if (auto failure = ReadLength(texts.LenEdit, FLen, TEntry::LenEdit)) return *failure;
  } else if (FBasis == kBesselBasis) {
    if (auto failure = ReadReal(texts.Edit4, FA1, TEntry::Edit4)) return *failure;
    if (auto failure = ReadReal(texts.Edit5, FB1, TEntry::Edit5)) return *failure;
    if (FA1 == 0.0 && FB1 == 0.0) return Fail(kError, TEntry::Unchanged);
    if (auto failure = ReadLength(texts.LabeledEdit3, FLen, TEntry::LabeledEdit3)) return *failure;
    if (!ReadRealEntry(texts.LabeledEdit4, FOrder) || FOrder < 0.0)
      return Fail(kError, TEntry::LabeledEdit4);
    if (FOrder > kMaxBesselOrder)
      return Fail("Ошибка. Порядок функций должен быть не больше 1000", TEntry::LabeledEdit4);
    if (auto failure = CheckBesselCost(FTermCount, FNodeCount, FOrder)) return *failure;
    // With a·L/b + ν < 0 the problem has a negative eigenvalue, whose eigenfunction is I_ν
    // rather than J_ν; the basis of this page has no such member.
    if (FB1 != 0.0) {
      const double h = static_cast<double>(static_cast<Extended>(FA1) * FLen / FB1);
      if (static_cast<Extended>(h) + FOrder < 0)
        return Fail(
            "Ошибка. При a·L/b + ν < 0 у задачи есть отрицательное собственное "
            "значение; такие граничные условия не поддерживаются",
            TEntry::Edit4);
    }
  }
  return TCheckOutcome{};
}

}  // namespace orvelta
