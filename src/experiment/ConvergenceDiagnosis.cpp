#include "experiment/ConvergenceDiagnosis.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

#include "core/Language.h"
#include "experiment/Experiment.h"
#include "experiment/basis/Basis.h"

// The fixed fragments are marked for Qt's lupdate, which reads QT_TRANSLATE_NOOP by its name
// (not through another macro), so the window can translate them; the core itself knows no Qt and
// the macro leaves the text as is. The command line takes the same fragments from the core's
// catalogue, whose rows repeat the window's English.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace orvelta {

namespace {

// The half-step law as a count of halves (2 for k^−1, 3 for k^−3/2).
long Halves(double exponent) {
  return std::lround(2 * exponent);
}

std::string HalvesText(long halves) {
  if (halves % 2 == 0) return std::to_string(halves / 2);
  return std::to_string(halves) + "/2";
}

std::string Power(const char* base, long halves) {
  return std::string(base) + "^−" + HalvesText(halves);
}

// A fragment through the caller's translation, its %1, %2, … replaced by the arguments.
class TFragments {
 public:
  explicit TFragments(const TDiagnosisLanguage& language) : language_(language) {}
  std::string operator()(const char* fragment, std::initializer_list<std::string> args = {}) const {
    const std::string text =
        language_.Translate ? language_.Translate(fragment) : std::string(fragment);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char digit = i + 1 < text.size() ? text[i + 1] : '\0';
      const auto index = static_cast<std::size_t>(digit - '1');
      if (text[i] == '%' && digit >= '1' && digit <= '9' && index < args.size()) {
        out += *(args.begin() + index);
        ++i;
      } else {
        out += text[i];
      }
    }
    return out;
  }
  std::string Number(double value, int digits) const {
    return DecimalNumber(value, digits, language_.DecimalPoint);
  }

 private:
  TDiagnosisLanguage language_;
};

std::string AlgebraicMeaning(long h, const TFragments& t) {
  // The uniform error of a series with a_k ~ k^−p falls like n^−(p−1), the L² error like
  // n^−(p−1/2) (the tail Σ_{k≥n} a_k and the root of Σ_{k≥n} a_k²).
  const std::string tail =
      t(QT_TRANSLATE_NOOP("ConvergenceDiagnosis",
                          " — в равномерной норме погрешность ~ %1, в L² ~ %2"),
        {Power("n", h - 2), Power("n", h - 1)});
  if (h <= 1)
    return t(QT_TRANSLATE_NOOP(
        "ConvergenceDiagnosis",
        "у f особенность сильнее скачка (f не ограничена) — ряд сходится медленно, "
        "в равномерной норме не сходится"));
  if (h == 2)
    return t(
        QT_TRANSLATE_NOOP("ConvergenceDiagnosis",
                          "у f скачок (или f не удовлетворяет граничному условию) — в равномерной "
                          "норме ряд не сходится (явление Гиббса), в L² погрешность ~ n^−1/2"));
  if (h == 3)
    return t(QT_TRANSLATE_NOOP(
               "ConvergenceDiagnosis",
               "f непрерывна, но её производная не ограничена (особенность вида x^½)")) +
           tail;
  if (h == 4)
    return t(QT_TRANSLATE_NOOP("ConvergenceDiagnosis", "излом (скачок производной f′)")) + tail;
  if (h % 2 == 0) {
    const long m = h / 2;  // a jump in the derivative of order m − 1
    return t(QT_TRANSLATE_NOOP("ConvergenceDiagnosis", "f ∈ C^%1, скачок производной порядка %2"),
             {std::to_string(m - 2), std::to_string(m - 1)}) +
           tail;
  }
  const long m = (h - 1) / 2;  // the m-th derivative behaves like x^½
  return t(QT_TRANSLATE_NOOP("ConvergenceDiagnosis",
                             "f ∈ C^%1, её производная порядка %2 ведёт себя как x^½"),
           {std::to_string(m - 1), std::to_string(m)}) +
         tail;
}

std::string GeometricMeaning(double rho, const TSeriesBasis& basis, const TFragments& t) {
  const std::string error = t(QT_TRANSLATE_NOOP("ConvergenceDiagnosis", "; погрешность ~ ρ^−n"));
  const TBasisFamily* family = FindFamily(basis.Basis);
  if (family && family->IsPolynomial())
    // Bernstein: analytic inside the ellipse with foci ±1 and semi-axes summing to ρ.
    return t(QT_TRANSLATE_NOOP("ConvergenceDiagnosis",
                               "f аналитична в эллипсе с фокусами ±1 и суммой полуосей ρ")) +
           error;
  if (family && family->AnalyticInStrip()) {
    // c_k ~ e^{−ω_k·d} with ω_k ≈ kπ/L: analytic in the strip |Im x| < d = L·ln ρ/π.
    const double d = basis.Len * std::log(rho) / 3.141592653589793;
    return t(QT_TRANSLATE_NOOP("ConvergenceDiagnosis",
                               "f (с её продолжением) аналитична в полосе |Im x| < %1"),
             {t.Number(d, 2)}) +
           error;
  }
  return t(QT_TRANSLATE_NOOP("ConvergenceDiagnosis", "f аналитична")) + error;
}

}  // namespace

std::string DecimalNumber(double value, int digits, char point) {
  // to_chars ignores the C library's locale, which Qt sets from the environment: its point is
  // always '.', so only the reader's separator decides.
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits).ptr;
  std::string text(buffer, end);
  for (char& c : text)
    if (c == '.') c = point;
  return text;
}

TDiagnosisLanguage MessageDiagnosisLanguage() {
  if (MessageLanguage() == TLanguage::Russian) return {};
  return {[](const char* fragment) { return Translate(fragment, TLanguage::English); }, '.'};
}

std::string HalfStepText(double exponent) {
  return HalvesText(Halves(exponent));
}

std::string DiagnosisText(const TDecayFit& normalised, const TDecayFit& raw, long lastNonzero,
                          long terms, const TSeriesBasis& basis,
                          const TDiagnosisLanguage& language) {
  const TFragments t(language);
  // Zero coefficients say only that f is orthogonal to those terms (the k = 0 sine is 0 itself).
  if (lastNonzero < 0)
    return t(
        QT_TRANSLATE_NOOP("ConvergenceDiagnosis",
                          "все коэффициенты равны нулю: f ортогональна первым %1 функциям базиса"),
        {std::to_string(terms)});
  switch (normalised.Kind) {
    case TDecayKind::None:
      // Too few coefficients to fit, none of them zero at the end: nothing to conclude.
      if (lastNonzero + 1 >= terms)
        return t(
            QT_TRANSLATE_NOOP("ConvergenceDiagnosis",
                              "членов ряда слишком мало, чтобы судить об убывании коэффициентов: "
                              "увеличьте N"));
      return t(
          QT_TRANSLATE_NOOP("ConvergenceDiagnosis",
                            "коэффициенты после k = %1 равны нулю в пределах округления: f — сумма "
                            "первых %2 функций базиса, ряд точен с n = %2"),
          {std::to_string(lastNonzero), std::to_string(lastNonzero + 1)});
    case TDecayKind::Geometric:
      return t(QT_TRANSLATE_NOOP("ConvergenceDiagnosis", "геометрическое убывание ρ^−k, ρ ≈ %1: "),
               {t.Number(normalised.Rate, 2)}) +
             GeometricMeaning(normalised.Rate, basis, t);
    case TDecayKind::Algebraic:
      break;
  }
  const long h = std::max(0L, Halves(normalised.Rate));
  std::string law = "|c_k| ~ " + Power("k", h);
  if (raw.Kind != TDecayKind::None && Halves(raw.Exponent) != h)
    law = "|c_k| ~ " + Power("k", Halves(raw.Exponent)) + " (c_k·‖φ_k‖ ~ " + Power("k", h) + ")";
  return law + ": " + AlgebraicMeaning(h, t);
}

}  // namespace orvelta
