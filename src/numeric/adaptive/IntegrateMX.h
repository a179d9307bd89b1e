#pragma once
// Adaptive quadratures: Filon for f·sin(ωx+φ), Gauss–Legendre for f, and the Bessel-weighted
// integral of x·f·J_ν(cx). The run integrates the sampled f panel by panel (PanelIntegrals.h);
// these stay, with their tests and benchmarks, as the reference. The one product caller is the
// experiment library's Parseval share, whose ‖f‖² the run's own samples do not give.
#include "core/RealFunction.h"

namespace orvelta {

double FilonIntegral(TRealFunction f, double a, double b, double omega, double phi, double eps);
double GaussIntegral(TRealFunction f, double a, double b, double eps);
double BesselIntegral(TRealFunction f, double a, double b, double c, double nu, double eps);

double FilonAlpha(double theta);
double FilonBeta(double theta);
double FilonGamma(double theta);
double MapToInterval(double a, double b, double t);  // (b-a)·t/2 + (a+b)/2

}  // namespace orvelta
