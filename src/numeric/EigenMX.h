#pragma once
// Eigenvalues of y'' + λy = 0 on [0, L] with a1·y(0) − b1·y'(0) = 0 and a2·y(L) + b2·y'(L) = 0.
// Roots are dimensionless: μ = L·√λ for λ > 0.
#include <vector>

namespace orvelta {

double EigenRoot(int n, double a1, double b1, double a2, double b2, double L);
double EigenCharFunc(double mu, double a1, double b1, double a2, double b2, double L);
double EigenCharDeriv(double mu, double a1, double b1, double a2, double b2, double L);

enum class EigenSign : signed char { Negative = -1, Zero = 0, Positive = 1 };

// One eigenvalue: λ = (μ/L)² when Positive, λ = −(μ/L)² when Negative, λ = 0 (μ = 0) when Zero.
struct Eigenvalue {
  long double mu;
  EigenSign sign;
};

// The first N eigenvalues in increasing order of λ, non-positive ones included.
std::vector<Eigenvalue> EigenRoots(int N, double a1, double b1, double a2, double b2, double L);

}  // namespace orvelta
