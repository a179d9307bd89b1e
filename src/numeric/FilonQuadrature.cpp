// Adaptive Filon quadrature of f(x)·sin(ωx + φ): Filon's rule (A&S 25.4.47) on one panel
// against two half panels, with a Richardson correction, on bisected intervals.
#include <cmath>

#include "numeric/IntegrateMX.h"
#include "numeric/QuadratureSteps.h"

namespace orvelta {

namespace {

struct FilonRun {
  TRealFunction f;
  double omega;
  double phi;
  double eps;
  double minWidth;
  std::int32_t evalCount;
};

Extended Phase(const FilonRun& run, double x) {
  return Extended(run.omega) * x + run.phi;
}

// The single midpoint term that stands in for a step that may not refine.
double Fallback(const FilonRun& run, double d, double m, Extended fm) {
  const double theta = static_cast<double>(Extended(run.omega) * d);
  return StoreFinite(d * Extended(FilonCoefficients(theta).gamma) * fm * std::sin(Phase(run, m)));
}

double FilonStep(FilonRun& run, double a, double b, Extended fa, Extended fm, Extended fb) {
  const double d = StoreFinite(Extended(b) - a);
  const double m = static_cast<double>((Extended(a) + b) / 2);
  if (std::fabs(d) < run.minWidth || m == a || m == b) return Fallback(run, d, m, fm);

  const double x1 = static_cast<double>((Extended(a) + m) / 2);
  const double x3 = static_cast<double>((Extended(m) + b) / 2);
  const Extended f1 = run.f(x1);
  const Extended f3 = run.f(x3);
  run.evalCount += 2;
  if (run.evalCount > kEvalBudget) return Fallback(run, d, m, fm);

  const Extended pa = Phase(run, a);
  const Extended pb = Phase(run, b);
  const Extended cosTerm = fa * std::cos(pa) - fb * std::cos(pb);
  const Extended sinEnds = (fa * std::sin(pa) + fb * std::sin(pb)) / 2;
  const Extended sinMid = fm * std::sin(Phase(run, m));
  const Extended sinQuarters = f1 * std::sin(Phase(run, x1)) + f3 * std::sin(Phase(run, x3));

  // One panel of half-width d/2 on the nodes a, m, b.
  const double h1 = d / 2;
  const FilonWeights w1 = FilonCoefficients(static_cast<double>(Extended(run.omega) * h1));
  const double coarse =
      StoreFinite(h1 * (w1.alpha * cosTerm + w1.beta * sinEnds + w1.gamma * sinMid));

  // Two panels of half-width d/4: the α terms at m cancel and fm takes the full β weight.
  const double h2 = d / 4;
  const FilonWeights w2 = FilonCoefficients(static_cast<double>(Extended(run.omega) * h2));
  const double fine = StoreFinite(
      h2 * (w2.alpha * cosTerm + w2.beta * (sinEnds + sinMid) + w2.gamma * sinQuarters));

  const double refined = StoreFinite(fine + (Extended(fine) - coarse) / 15);
  if (std::fabs(Extended(fine) - refined) <= run.eps) return refined;

  const double left = FilonStep(run, a, m, fa, f1, fm);
  return StoreFinite(Extended(left) + FilonStep(run, m, b, fm, f3, fb));
}

}  // namespace

QuadratureResult CountedFilonIntegral(TRealFunction f, double a, double b, double omega, double phi,
                                      double eps) {
  if (omega == 0) {
    // Without oscillation the weight is the constant sin φ; Filon's weights would divide by θ = 0.
    const Extended sinPhi = std::sin(Extended(phi));
    const auto product = [f, sinPhi](double x) -> Extended { return f(x) * sinPhi; };
    return CountedGaussIntegral(product, a, b, eps);
  }
  Extended fa = f(a);
  const Extended fm = f(static_cast<double>((Extended(a) + b) / 2));
  Extended fb = f(b);
  std::int32_t evalCount = 3;
  // An end value that is infinite (a removable singularity at the end) is sampled once just
  // inside the interval instead; the replacement is used as it comes.
  const Extended inset = (Extended(b) - a) * 1e-8L;
  if (std::isinf(fa)) {
    fa = f(static_cast<double>(a + inset));
    ++evalCount;
  }
  if (std::isinf(fb)) {
    fb = f(static_cast<double>(b - inset));
    ++evalCount;
  }
  FilonRun run{f, omega, phi, eps, MinWidth(a, b), evalCount};
  const double value = FilonStep(run, a, b, fa, fm, fb);
  return {value, run.evalCount};
}

double FilonIntegral(TRealFunction f, double a, double b, double omega, double phi, double eps) {
  return CountedFilonIntegral(f, a, b, omega, phi, eps).value;
}

}  // namespace orvelta
