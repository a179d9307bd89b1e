#pragma once
// A finished run from entry texts, for tests that study its results.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "experiment/Experiment.h"

namespace orvelta::testing_support {

// The trigonometric page with f, the conditions a1·y(0) − b1·y'(0) = 0 and a2·y(L) + b2·y'(L) = 0
// and the length L.
inline TEntryTexts TrigTexts(std::string f, std::string a1, std::string b1, std::string a2,
                             std::string b2, std::string len = InitialText(TEntry::LenEdit)) {
  return {.FuncEdit = f, .EditA1 = a1, .EditB1 = b1, .EditA2 = a2, .EditB2 = b2, .LenEdit = len};
}

// The Bessel page with f, the order ν, the condition a·y(L) + b·y'(L) = 0 and the length L.
inline TEntryTexts BesselTexts(std::string f, std::string nu, std::string a, std::string b,
                               std::string len = InitialText(TEntry::LabeledEdit3)) {
  return {.FuncEdit = f,
          .Edit4 = a,
          .Edit5 = b,
          .LabeledEdit3 = len,
          .LabeledEdit4 = nu,
          .Basis = kBesselBasis};
}

// A polynomial page (Legendre or Chebyshev of either kind) with f on [−1, 1].
inline TEntryTexts PolynomialTexts(std::string f, std::int32_t basis, bool firstKind = true) {
  return {.FuncEdit = f, .Basis = basis, .FirstKind = firstKind};
}

// One entry's text: the member of TEntryTexts and what the student typed there.
struct Edit {
  std::string TEntryTexts::*entry;
  std::string text;
};

// The initial texts with the basis selected and the edits typed over them, in order.
inline TEntryTexts EditedTexts(std::int32_t basis, const std::vector<Edit>& edits,
                               bool firstKind = true) {
  TEntryTexts t;
  t.Basis = basis;
  t.FirstKind = firstKind;
  for (const Edit& edit : edits) t.*edit.entry = edit.text;
  return t;
}

// f in the given basis (trigonometric: a1, b1, a2, b2; Bessel: a, b and, unless empty, the
// order in a2) on the default interval.
inline TEntryTexts SeriesTexts(const char* f, int basis, const char* a1 = "1", const char* b1 = "0",
                               const char* a2 = "1", const char* b2 = "0") {
  TEntryTexts t = basis == kBesselBasis
                      ? BesselTexts(f, *a2 != '\0' ? a2 : InitialText(TEntry::LabeledEdit4), a1, b1)
                      : TrigTexts(f, a1, b1, a2, b2);
  t.Basis = basis;
  return t;
}

// The texts with N terms on M grid intervals.
inline TEntryTexts Sized(TEntryTexts texts, int n, int m) {
  texts.CountEdit = std::to_string(n);
  texts.GraphEdit = std::to_string(m);
  return texts;
}

// A run of texts with N terms on M grid intervals; empty results when the validation fails.
inline TRunResults RunSeries(const TEntryTexts& texts, int n, int m) {
  TExperiment page;
  TRunOutcome outcome = page.Calculate(Sized(texts, n, m));
  EXPECT_TRUE(outcome.Check.Ok) << outcome.Check.Message;
  return outcome.Results ? *outcome.Results : TRunResults{};
}

}  // namespace orvelta::testing_support
