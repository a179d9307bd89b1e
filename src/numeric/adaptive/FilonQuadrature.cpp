// Adaptive Filon quadrature of f(x)·sin(ωx + φ): Filon's rule (A&S 25.4.47) on one panel
// against two half panels, with a Richardson correction, on bisected intervals. A step is also
// held to how closely its quarter points follow the parabola through its other three nodes.
#include <cmath>

#include "core/SinCos.h"
#include "numeric/adaptive/IntegrateMX.h"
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
  bool budgetSpent = false;
};

// A node of a step: the sample of f and the weight's sine and cosine there. The halves of a
// step share its nodes, so each is computed once, the sine and cosine by one sincos.
struct Node {
  Extended f;
  Extended s;
  Extended c;
};

Node Sample(const FilonRun& run, double x, Extended fx) {
  const Extended phase = Extended(run.omega) * x + run.phi;
  return {fx, Sin(phase), Cos(phase)};
}

// Filon's weights for panels of half-width h. A half-step's coarse panel has the half-width of
// its parent's fine panels, so their weights come along and are reused when θ is the same.
struct PanelWeights {
  double theta;
  FilonWeights w;
};

PanelWeights WeightsFor(const FilonRun& run, double h, const PanelWeights* known) {
  const double theta = static_cast<double>(Extended(run.omega) * h);
  if (known != nullptr && known->theta == theta) return *known;
  return {theta, FilonWeightsAt(theta)};
}

// One panel of half-width d/2 on the nodes a, m, b. It is exact for f quadratic, so it also
// stands in for a step that may not refine.
double Coarse(double h, const FilonWeights& w, const Node& na, const Node& nm, const Node& nb) {
  const Extended cosEnds = na.f * na.c - nb.f * nb.c;
  const Extended sinEnds = (na.f * na.s + nb.f * nb.s) / 2;
  return FiniteDouble(h * (w.alpha * cosEnds + w.beta * sinEnds + w.gamma * (nm.f * nm.s)));
}

// Two panels of half-width d/4: the α terms at m cancel and fm takes the full β weight.
double Fine(double h, const FilonWeights& w, const Node& na, const Node& n1, const Node& nm,
            const Node& n3, const Node& nb) {
  const Extended cosEnds = na.f * na.c - nb.f * nb.c;
  const Extended sinEnds = (na.f * na.s + nb.f * nb.s) / 2;
  const Extended sinQuarters = n1.f * n1.s + n3.f * n3.s;
  return FiniteDouble(
      h * (w.alpha * cosEnds + w.beta * (sinEnds + nm.f * nm.s) + w.gamma * sinQuarters));
}

// The comparison of the two estimates goes blind when the weight vanishes at all five nodes
// (ω·d a multiple of 4π, as for sin(4kπx/L) on [0, L]): both see only the ends and agree.
// The fine estimate differs from the coarse one by δ1·b1 + δ3·b3, where δi = fi − q(xi) is the
// departure from the coarse parabola q at a quarter point and bi is the parabolic bump of
// height 1 on that half, integrated against the weight. With |weight| ≤ 1, |∫bi·weight| ≤ |d|/3,
// so |d|·(|δ1| + |δ3|)/3 bounds the difference for every ω and φ; for f smooth on the step the
// fine error is an eighth of the coarse one at worst (cubic term, weight without cancellation),
// which puts the error of the Richardson value under |d|·(|δ1| + |δ3|)/15.
bool QuarterPointsFitTheParabola(double d, Extended fa, Extended f1, Extended fm, Extended f3,
                                 Extended fb, double eps) {
  // q(x1) = (3fa + 6fm − fb)/8, q(x3) = (−fa + 6fm + 3fb)/8 (Lagrange on the nodes a, m, b).
  const Extended delta1 = f1 - (3 * fa + 6 * fm - fb) / 8;
  const Extended delta3 = f3 - (6 * fm + 3 * fb - fa) / 8;
  return std::fabs(Extended(d)) * (std::fabs(delta1) + std::fabs(delta3)) <= 15 * Extended(eps);
}

double FilonStep(FilonRun& run, double a, double b, const Node& na, const Node& nm, const Node& nb,
                 const PanelWeights* known) {
  const double d = FiniteDouble(Extended(b) - a);
  const double m = static_cast<double>((Extended(a) + b) / 2);
  const double h1 = d / 2;
  if (std::fabs(d) < run.minWidth || m == a || m == b)
    return Coarse(h1, WeightsFor(run, h1, known).w, na, nm, nb);

  const double x1 = static_cast<double>((Extended(a) + m) / 2);
  const double x3 = static_cast<double>((Extended(m) + b) / 2);
  const Extended f1 = run.f(x1);
  const Extended f3 = run.f(x3);
  run.evalCount += 2;
  const double coarse = Coarse(h1, WeightsFor(run, h1, known).w, na, nm, nb);

  const Node n1 = Sample(run, x1, f1);
  const Node n3 = Sample(run, x3, f3);
  const PanelWeights fineWeights = WeightsFor(run, d / 4, nullptr);
  const double fine = Fine(d / 4, fineWeights.w, na, n1, nm, n3, nb);
  const double refined = FiniteDouble(fine + (Extended(fine) - coarse) / 15);
  // With the budget spent the step ends with the best value its five samples give.
  if (run.evalCount > kEvalBudget) {
    run.budgetSpent = true;
    return refined;
  }
  if (std::fabs(Extended(fine) - refined) <= run.eps &&
      QuarterPointsFitTheParabola(d, na.f, f1, nm.f, f3, nb.f, run.eps))
    return refined;

  const double left = FilonStep(run, a, m, na, n1, nm, &fineWeights);
  return FiniteDouble(Extended(left) + FilonStep(run, m, b, nm, n3, nb, &fineWeights));
}

}  // namespace

QuadratureResult CountedFilonIntegral(TRealFunction f, double a, double b, double omega, double phi,
                                      double eps) {
  if (omega == 0) {
    // Without oscillation the weight is the constant sin φ; Filon's weights would divide by θ = 0.
    const Extended sinPhi = Sin(Extended(phi));
    const auto product = [f, sinPhi](double x) -> Extended { return f(x) * sinPhi; };
    return CountedGaussIntegral(product, a, b, eps);
  }
  Extended fa = f(a);
  const double m = static_cast<double>((Extended(a) + b) / 2);
  const Extended fm = f(m);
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
  const Node na = Sample(run, a, fa);
  const Node nm = Sample(run, m, fm);
  const Node nb = Sample(run, b, fb);
  const double value = FilonStep(run, a, b, na, nm, nb, nullptr);
  return {value, run.evalCount, run.budgetSpent};
}

double FilonIntegral(TRealFunction f, double a, double b, double omega, double phi, double eps) {
  return CountedFilonIntegral(f, a, b, omega, phi, eps).value;
}

}  // namespace orvelta
