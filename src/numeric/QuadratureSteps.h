#pragma once
// Internals shared by the adaptive quadratures: the evaluation budget, the smallest width, the
// Gauss step used by both Gauss schemes, and entries that also report how many integrand
// evaluations an integration used.
#include <cstdint>

#include "core/Extended.h"
#include "core/MathError.h"
#include "core/RealFunction.h"

namespace orvelta {

// A step that finds more evaluations than this stops refining and returns its coarse value.
inline constexpr std::int32_t kEvalBudget = 10000;

// budgetSpent tells that some step stopped refining at the budget: the value is then the best
// at hand, not one that met the tolerance.
struct QuadratureResult {
  double value;
  std::int32_t evalCount;
  bool budgetSpent = false;
};

QuadratureResult CountedFilonIntegral(TRealFunction f, double a, double b, double omega, double phi,
                                      double eps);
QuadratureResult CountedGaussIntegral(TRealFunction f, double a, double b, double eps);
QuadratureResult CountedBesselIntegral(TRealFunction f, double a, double b, double c, double nu,
                                       double eps);

// Filon's α, β, γ for one θ, rounded to double; series below |θ| = 1 (see FilonWeights.cpp).
struct FilonWeights {
  double alpha;
  double beta;
  double gamma;
};
FilonWeights FilonWeightsAt(double theta);

// |b − a|·1e-8/1024: an interval narrower than this is never split.
double MinWidth(double a, double b);

// One integration by the 3-point/4-point Gauss–Legendre comparison; the counter belongs to
// this integration alone, so nested integrations keep separate budgets.
struct GaussRun {
  TRealFunction g;
  double eps;
  double minWidth;
  std::int32_t evalCount;
  bool budgetSpent = false;
};
double GaussStep(GaussRun& run, double a, double b);

}  // namespace orvelta
