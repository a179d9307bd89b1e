#pragma once
// EstimateRunSeconds: how long a run of the page's fields will take on this machine, forecast
// before the work starts, so that a run of minutes is announced (or refused) instead of seeming
// to hang. The forecast is the number of evaluations of f the run makes times the measured cost
// of one, plus the basis values of the partial sums:
// - chart values: M + 1 evaluations of f; Legendre and Chebyshev coefficients: N more (one
//   N-point rule for all coefficients) and N² recurrence steps;
// - trigonometric and Bessel coefficients: one adaptive integral each, whose evaluation count
//   depends on f; a pilot runs the integrals of the last, middle and first term and takes the
//   dearest for every term. The pilot's time is bounded (at most a second, and a small part of
//   the worst case); a pilot cut short before it finished one integral counts every integral
//   at the quadrature's evaluation bound;
// - partial sums: N·(M + 1) basis values, and N zero searches for the Bessel basis.
// The forecast is for one worker; a run spread over several takes less. It costs a few
// milliseconds for a cheap f, and at most about a second for a dear one.
#include <string>

#include "experiment/Experiment.h"

namespace orvelta {

// A run forecast above this is announced to the user before it starts (the window asks, the
// command line refuses unless told otherwise).
inline constexpr double kRunTimeLimitSeconds = 60;

// The forecast in seconds for the fields as they stand; CheckParams must have passed.
double EstimateRunSeconds(const TExperiment& page);

// The message for a run forecast above the limit, with the forecast rounded to whole seconds.
std::string RunTooLongMessage(double seconds);

}  // namespace orvelta
