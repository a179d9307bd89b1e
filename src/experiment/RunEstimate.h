#pragma once
// EstimateRunSeconds: how long a run of the page's fields will take on this machine, forecast
// before the work starts, so that a run of minutes is announced (or refused) instead of seeming
// to hang. The run's stages are forecast in turn:
// - the samples of f: the forecast samples f itself exactly as the run will, on the run's workers
//   for at most a second; finished, its time counts as measured; cut short, the rounds still to
//   come are extrapolated from those begun (up to the sample budget) at the pace measured, which
//   also reflects the cores free and the load;
// - the coefficients from the samples: the work the run's budgets count (panel moments, Legendre
//   recurrence steps, J_ν values of the Bessel weights) at unit costs calibrated on those
//   budgets or measured here; a run whose work passes its budget stops before doing it;
// - the partial sums, N·(M + 1) basis values, and f on the grid, M + 1 values of f.
// All but the Legendre rule and the Bessel zeros are divided by the run's workers, at most one
// per core the process may use. It costs some tens of milliseconds for a cheap
// f (mostly starting the workers), and about a second for a dear one.
#include <string>

#include "experiment/Experiment.h"

namespace orvelta {

// A run forecast above this is announced to the user before it starts (the window asks, the
// command line refuses unless told otherwise).
inline constexpr double kRunTimeLimitSeconds = 60;

// The forecast in seconds for the fields as they stand, for a run on `threads` workers (0: as
// many as the run takes when told none); CheckParams must have passed.
double EstimateRunSeconds(const TExperiment& page, unsigned threads = 0);

// The message for a run forecast above the limit, with the forecast rounded to whole seconds.
std::string RunTooLongMessage(double seconds);

}  // namespace orvelta
