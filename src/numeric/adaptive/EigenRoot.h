#pragma once
// The single-root eigenvalue search of y'' + λy = 0 on [0, L] with a1·y(0) − b1·y'(0) = 0 and
// a2·y(L) + b2·y'(L) = 0, by Newton's method on the characteristic function. The run takes its
// roots from LowestEigenvalues (numeric/EigenMX.h); this search is kept, with its tests and
// benchmarks, as the reference they are compared against, and only they link it.

namespace orvelta {

// G(μ) = μ − ArcCot(Q(μ)), Q = (μ²·b1·b2 − a1·a2·L²)/(μ·L·C), C = a1·b2 + a2·b1; the positive
// eigen-roots solve G(μ) = n·π for some integer n. ArcCot(y) is π/2 for |y| ≤ 1e-16, else
// arctan(1/y). Throws MathError (DivisionByZero, or InvalidOperation for 0/0) when μ·L·C = 0.
double EigenCharFunc(double mu, double a1, double b1, double a2, double b2, double L);
// G'(μ) = 1 + Q'(μ)/(1 + Q²), Q' = (μ²·b1·b2 + a1·a2·L²)/(μ²·L·C). Same faults as G, and
// Overflow when G' exceeds the double range.
double EigenCharDeriv(double mu, double a1, double b1, double a2, double b2, double L);

// Newton's method on G(μ) = n·π from one starting value for every n: √((a2·b1·L + a1·b2·L +
// a1·a2·L²)/(b1·b2)) when b1·b2 ≠ 0, else 2.0; stops on a step below 1e-8. It can miss roots that
// lie below the pole of Q (use LowestEigenvalues for a complete set). Throws MathError:
// InvalidOperation for a negative radicand or when 100 steps do not settle, DivisionByZero for G' =
// 0 or a zero iterate.
double EigenRoot(int n, double a1, double b1, double a2, double b2, double L);

}  // namespace orvelta
