#pragma once
// The two constructions of the Gauss–Legendre rule behind GaussLegendreRule (OrthplMX.h), which
// picks one by n; both are exposed so that tests and benchmarks can set them side by side.
#include "core/Extended.h"

namespace orvelta::gauss_legendre {

struct TNodeWeight {
  Extended x, w;  // the node and its weight
};

// Newton steps stop once a step is below kNewtonStep; the error after the step, about
// f''/(2f')·step² (z/(1 - z²)·step² in x, (n + 1/2)·step² in an angle), is then far below
// extended rounding. kNewtonLimit steps end in NoConvergence (std::runtime_error).
inline constexpr Extended kNewtonStep = 1e-15L;
inline constexpr int kNewtonLimit = 100;
[[noreturn]] void NoConvergence();

// Nodes are numbered i = 1..(n + 1)/2 from +1 inwards; the rule mirrors them to the left.

// Newton's method on the three-term recurrence: O(n) per node, accurate to extended rounding.
TNodeWeight NewtonNode(int n, int i);

// (4/π)·Π_{j=1..n} j/(j + 1/2), the factor of Stieltjes' expansion, once per rule.
Extended StieltjesFactor(int n);

// Newton's method on Stieltjes' expansion of P_n: O(1) per node. Falls back to NewtonNode
// where the expansion would need too many terms (the few nodes next to ±1).
TNodeWeight AsymptoticNode(int n, int i, Extended stieltjesFactor);

// Whole rules by one construction (nodes increasing); X and W have the same length.
void NewtonRule(TArray& X, TArray& W);
void AsymptoticRule(TArray& X, TArray& W);

// From this n on GaussLegendreRule uses the asymptotic construction. Against 50-digit values its
// weights are the more accurate from here (7 eps against 20 at n = 20, 31 against 3.4e4 at
// 1000), its nodes equally so; below, both are within 8 eps and the recurrence is as fast.
inline constexpr int kAsymptoticFrom = 20;

}  // namespace orvelta::gauss_legendre
