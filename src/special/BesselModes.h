#pragma once
// The Fourier–Bessel modes J_ν(z·x/L) of a·y(L) + b·y'(L) = 0 next to the eigenvalue 0: where
// the condition has that eigenvalue, and the squared norm of a mode at small z, where the
// usual closed form cancels.
#include "core/Extended.h"

namespace orvelta {

// Where a·L/b + ν lies for b ≠ 0: below 0 the problem has a negative eigenvalue (its mode is
// I_ν, not J_ν); at 0 the eigenvalue 0 with the mode x^ν; above 0 neither. The entries are
// decimal numbers rounded to doubles, each off by up to 2^-53 of itself, so a·L/b + ν of what
// was typed lies within 3·2^-53·(|a·L/b| + ν) of that of the doubles: within 4·2^-53 of it the
// sum counts as zero, so that −0.7·3/1 + 2.1 is the zero it was meant to be. Validation and
// run both decide by this.
enum class TBesselZeroSide { Below, Zero, Above };
TBesselZeroSide BesselZeroSide(double a, double b, double L, double nu);

// ∫₀¹ t·J_ν(z·t)² dt = (J'_ν(z)² + (1 − ν²/z²)·J_ν(z)²)/2 (DLMF 10.22.5), for z > 0. As z → 0
// the two terms cancel like ν²/z²; below z² = ν + 2 it is taken as
// (J_ν·(J_ν − ν·J_{ν+2})/(ν + 1) + J_{ν+1}²)/2, the same by J_ν + J_{ν+2} = 2(ν + 1)/z·J_{ν+1},
// whose first term dominates there (ν·J_{ν+2}/J_ν < 1/4).
Extended BesselModeNormSquared(Extended nu, Extended z);

}  // namespace orvelta
