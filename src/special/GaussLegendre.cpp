// The Gauss–Legendre rule.
#include <cmath>
#include <stdexcept>

#include "core/Constants.h"
#include "special/GaussLegendreRules.h"
#include "special/OrthplMX.h"
#include "special/OrthplRecurrence.h"

namespace orvelta {

namespace {

using namespace orthpl;

struct LegendrePair {
  Extended pn, pn1;  // P_n(z), P_{n-1}(z)
};

// By the recurrence, n >= 1. The ratios are divided inline: on x87 an 80-bit table load costs
// more than the two divisions, which overlap with the dependent multiplications.
LegendrePair EvaluatePair(int n, Extended z) {
  Extended p0 = 1, p1 = z;
  for (int k = 2; k <= n; ++k) {
    const Extended next = LegendreStep(k, z, p1, p0);
    p0 = p1;
    p1 = next;
  }
  return {p1, p0};
}

// P_n'(z) = n·(z·P_n - P_{n-1})/(z² - 1) (A&S 22.8.5); (z - 1)(z + 1) keeps 1 - z² accurate
// next to the end points.
Extended LegendreSlope(int n, Extended z, Extended pn, Extended pn1) {
  return n * (z * pn - pn1) / ((z - 1) * (z + 1));
}

}  // namespace

namespace gauss_legendre {

void NoConvergence() {
  throw std::runtime_error("GaussLegendreRule: Newton's method did not converge");
}

// Newton's method on P_n from cos(π(i - 1/4)/(n + 1/2)) (Numerical Recipes, gauleg), in
// extended precision. The weight 2/((1 - z²)·P_n'(z)²) (A&S 25.4.29) takes the derivative at
// the final node, so it is as accurate as the node.
TNodeWeight NewtonNode(int n, int i) {
  const int m = (n + 1) / 2;
  Extended z = 0;  // odd n: the middle node is exactly 0
  if (n % 2 == 0 || i < m) {
    z = static_cast<double>(std::cos(kPi * (i - 0.25L) / (n + 0.5L)));
    for (int step = 0;; ++step) {
      if (step == kNewtonLimit) NoConvergence();
      const LegendrePair at = EvaluatePair(n, z);
      const Extended dz = at.pn / LegendreSlope(n, z, at.pn, at.pn1);
      z -= dz;
      if (std::fabs(dz) <= kNewtonStep) break;
    }
  }
  const LegendrePair at = EvaluatePair(n, z);
  const Extended slope = LegendreSlope(n, z, at.pn, at.pn1);
  return {z, 2 / ((1 - z) * (1 + z) * slope * slope)};
}

namespace {

// Each node on its own, so that the halves could be spread over workers unchanged.
template <typename TNode>
void FillRule(TArray& X, TArray& W, TNode node) {
  const int n = static_cast<int>(X.size());
  for (int i = 1; i <= (n + 1) / 2; ++i) {
    const TNodeWeight at = node(n, i);
    X[i - 1] = -at.x;
    X[n - i] = at.x;
    W[i - 1] = at.w;
    W[n - i] = at.w;
  }
}

}  // namespace

void NewtonRule(TArray& X, TArray& W) {
  FillRule(X, W, NewtonNode);
}

void AsymptoticRule(TArray& X, TArray& W) {
  const Extended factor = StieltjesFactor(static_cast<int>(X.size()));
  FillRule(X, W, [factor](int n, int i) { return AsymptoticNode(n, i, factor); });
}

}  // namespace gauss_legendre

// Below kAsymptoticFrom nodes Newton's method on the recurrence (O(n²) in all); from there on
// Stieltjes' expansion (O(n)), whose weights keep 1e-16 relative next to ±1 at any n.
void GaussLegendreRule(TArray& X, TArray& W) {
  if (W.size() < X.size()) throw std::invalid_argument("GaussLegendreRule: W shorter than X");
  if (X.size() >= static_cast<std::size_t>(gauss_legendre::kAsymptoticFrom)) {
    gauss_legendre::AsymptoticRule(X, W);
  } else {
    gauss_legendre::NewtonRule(X, W);
  }
}

}  // namespace orvelta
