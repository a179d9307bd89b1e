#pragma once
// A pinned run: a copy of one partial sum and its figures, kept on a page's chart beside later
// runs so that two N or two sets of conditions can be compared on one picture. It holds only
// what the chart and the comparison table show, so it outlives the run it came from and can be
// taken from another page or read from a file.
#include <span>
#include <string>
#include <vector>

#include "experiment/Experiment.h"
#include "experiment/basis/Basis.h"

namespace orvelta {

// A pin keeps at most this many points of its curve (every k-th grid point, both ends kept), so
// that sixteen pins of the finest grid still make a small file.
inline constexpr std::size_t kMaxPinPoints = 8193;

struct TPinnedRun {
  std::string Basis;       // the family in words (BasisLegend)
  std::string Conditions;  // its conditions and parameters (BasisParameters)
  int Terms = 0;           // n of the partial sum pinned
  double Deviation = 0;    // max |S − f| on the grid
  double L2Error = 0;      // ‖S − f‖: the page's weighted figure, else the trapezoid rule
  double CoefficientSum = 0;
  std::vector<double> Grid;  // increasing, at least two points
  std::vector<double> Sums;  // S at each grid point

  bool operator==(const TPinnedRun&) const = default;
};

// "N = <terms>: <basis>, <conditions>": how a legend names a pinned run.
std::string PinCaption(const TPinnedRun& pin);

// (∫ (s − f)² dx)^½ over the grid by the trapezoid rule; 0 for fewer than two points.
double L2ErrorFigure(std::span<const double> grid, std::span<const double> f,
                     std::span<const double> s);

// The pin of the partial sum of n terms shown for a run (sums at its grid points); the figures
// are those of the whole grid, the curve is thinned to kMaxPinPoints. number writes the numbers
// of the basis's caption (the window's in the user's decimal separator).
TPinnedRun PinOf(const TRunResults& results, std::span<const double> sums, int n, double deviation,
                 double coefficientSum, const TNumberText& number = PlainNumber);

// Pins compare only over the same interval: the first and last grid points agree.
bool SameInterval(const TPinnedRun& a, const TPinnedRun& b);

}  // namespace orvelta
