#include "experiment/ConvergenceDiagnosis.h"

#include <cmath>
#include <cstdio>

#include "experiment/Experiment.h"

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

std::string AlgebraicMeaning(long h) {
  // The uniform error of a series with a_k ~ k^−p falls like n^−(p−1), the L² error like
  // n^−(p−1/2) (the tail Σ_{k≥n} a_k and the root of Σ_{k≥n} a_k²).
  const std::string tail =
      " — в равномерной норме погрешность ~ " + Power("n", h - 2) + ", в L² ~ " + Power("n", h - 1);
  if (h <= 1)
    return "у f особенность сильнее скачка (f не ограничена) — ряд сходится медленно, в "
           "равномерной норме не сходится";
  if (h == 2)
    return "у f скачок (или f не удовлетворяет граничному условию) — в равномерной норме ряд не "
           "сходится (явление Гиббса), в L² погрешность ~ n^−1/2";
  if (h == 3) return "f непрерывна, но её производная не ограничена (особенность вида x^½)" + tail;
  if (h == 4) return "излом (скачок производной f′)" + tail;
  if (h % 2 == 0) {
    const long m = h / 2;  // a jump in the derivative of order m − 1
    return "f ∈ C^" + std::to_string(m - 2) + ", скачок производной порядка " +
           std::to_string(m - 1) + tail;
  }
  const long m = (h - 1) / 2;  // the m-th derivative behaves like x^½
  return "f ∈ C^" + std::to_string(m - 1) + ", её производная порядка " + std::to_string(m) +
         " ведёт себя как x^½" + tail;
}

std::string GeometricMeaning(double rho, const TSeriesBasis& basis) {
  const std::string error = "; погрешность ~ ρ^−n";
  switch (basis.Basis) {
    case kLegendreBasis:
    case kChebyshevBasis:
      // Bernstein: analytic inside the ellipse with foci ±1 and semi-axes summing to ρ.
      return "f аналитична в эллипсе с фокусами ±1 и суммой полуосей ρ" + error;
    case kTrigonometricBasis: {
      // c_k ~ e^{−ω_k·d} with ω_k ≈ kπ/L: analytic in the strip |Im x| < d = L·ln ρ/π.
      const double d = basis.Len * std::log(rho) / 3.141592653589793;
      return "f (с её продолжением) аналитична в полосе |Im x| < " + CommaNumber(d, 2) + error;
    }
    default:
      return "f аналитична" + error;
  }
}

}  // namespace

std::string CommaNumber(double value, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
  std::string text = buffer;
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

std::string HalfStepText(double exponent) {
  return HalvesText(Halves(exponent));
}

std::string DiagnosisText(const TDecayFit& normalised, const TDecayFit& raw, long lastNonzero,
                          const TSeriesBasis& basis) {
  if (lastNonzero < 0) return "все коэффициенты равны нулю: f = 0 в пределах округления";
  switch (normalised.Kind) {
    case TDecayKind::None:
      return "коэффициенты после k = " + std::to_string(lastNonzero) +
             " равны нулю в пределах округления: f — сумма первых " +
             std::to_string(lastNonzero + 1) +
             " функций базиса, ряд точен с n = " + std::to_string(lastNonzero + 1);
    case TDecayKind::Geometric:
      return "геометрическое убывание ρ^−k, ρ ≈ " + CommaNumber(normalised.Rate, 2) + ": " +
             GeometricMeaning(normalised.Rate, basis);
    case TDecayKind::Algebraic:
      break;
  }
  const long h = std::max(0L, Halves(normalised.Rate));
  std::string law = "|c_k| ~ " + Power("k", h);
  if (raw.Kind != TDecayKind::None && Halves(raw.Exponent) != h)
    law = "|c_k| ~ " + Power("k", Halves(raw.Exponent)) + " (c_k·‖φ_k‖ ~ " + Power("k", h) + ")";
  return law + ": " + AlgebraicMeaning(h);
}

}  // namespace orvelta
