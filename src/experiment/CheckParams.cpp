/*
 * Turns the entry texts into the experiment's fields, stopping at the first failure and reporting
 * it with the entry it belongs to. The formula is parsed first, then the two counts are read and
 * bounded, then the basis choice is stored and its family checks size and entries. Fields are
 * written along the way, so a failed check leaves the values read before it in place; Calculate
 * starts the run only when the outcome is Ok.
 */
#include <string>

#include "experiment/EntryChecks.h"
#include "experiment/EntryConversion.h"
#include "experiment/Experiment.h"
#include "experiment/FormulaHint.h"
#include "experiment/basis/Basis.h"
#include "expr/ParseMessages.h"

namespace orvelta {

namespace {

std::string IntegerDetail(const char* what) {
  return std::string(what) +
         ": нужно целое число без пробелов и дробной части, например 10 (также "
         "шестнадцатеричное: $FF, xFF или 0xFF).";
}

}  // namespace

TCheckOutcome TExperiment::CheckParams(const TEntryTexts& texts) {
  const ParseResult parsed = FMathFunction.Parse(texts.FuncEdit);
  if (parsed != prOk)
    return Fail(ParseMessage(parsed), TEntry::FuncEdit, FormulaHint(texts.FuncEdit, parsed));

  if (!ReadIntegerEntry(texts.CountEdit, FTermCount))
    return Fail(kError, TEntry::CountEdit, IntegerDetail("Кол-во членов ряда"));
  // Run casts this count to an unsigned size for the coefficient array, so zero and negatives must
  // stop here.
  if (FTermCount <= 0)
    return Fail("Ошибка. Кол-во членов ряда должно быть положительным", TEntry::CountEdit);
  if (FTermCount > kMaxTermCount)
    return Fail("Ошибка. Кол-во членов ряда должно быть не больше " + std::to_string(kMaxTermCount),
                TEntry::CountEdit);

  if (!ReadIntegerEntry(texts.GraphEdit, FNodeCount))
    return Fail(kError, TEntry::GraphEdit, IntegerDetail("Кол-во узлов в сетке"));
  // M nodes give M + 1 grid points in Run: 10 here means 11 points.
  if (FNodeCount <= 0)
    return Fail("Ошибка. Кол-во узлов в сетке должно быть положительным", TEntry::GraphEdit);
  if (FNodeCount > kMaxNodeCount)
    return Fail(
        "Ошибка. Кол-во узлов в сетке должно быть не больше " + std::to_string(kMaxNodeCount),
        TEntry::GraphEdit);

  FBasis = texts.Basis;
  FFirstKind = texts.FirstKind;

  // No item selected: nothing further is read; N·M bounds the run as for the polynomials.
  const TBasisFamily* family = FindFamily(FBasis);
  if (!family) {
    if (auto failure = CheckWork(FTermCount, FNodeCount, kMaxPolynomialWork)) return *failure;
    return TCheckOutcome{};
  }
  // The size check relies on both counts being within their limits already, and it precedes the
  // family's own entries.
  if (auto failure = family->CheckSize(FTermCount, FNodeCount)) return *failure;
  if (auto failure = family->CheckEntries(texts, *this)) return *failure;
  return TCheckOutcome{};
}

}  // namespace orvelta
