#pragma once
// How far a run has come: the stage under way and the share of it done. TRunControl keeps one
// number for the whole run (so that it never goes back, though workers report out of order);
// this is the only place that knows how the stages share it.
#include <algorithm>

namespace orvelta {

// The stages of a run, in the order they run: the coefficients, the partial sums on the grid,
// and f on the grid.
enum class TRunStage : unsigned char { Coefficients, Sums, Values };

struct TRunProgress {
  TRunStage Stage = TRunStage::Coefficients;
  double Share = 0;  // of the stage, 0 … 1

  // The share of the whole run, 0 … 1, for a progress bar: the coefficients fill the first
  // half, the sums most of the second, f on the grid the rest. A readout, not a promise about
  // time: the stages take unequal times for equal widths.
  double Overall() const noexcept {
    const auto i = static_cast<unsigned>(Stage);
    return kBase[i] + kWidth[i] * std::clamp(Share, 0.0, 1.0);
  }
  // The stage and share of an overall value; the end of a stage reads as the start of the next.
  static TRunProgress FromOverall(double overall) noexcept {
    unsigned i = 0;
    while (i < 2 && overall >= kBase[i + 1]) ++i;
    const double share = (overall - kBase[i]) / kWidth[i];
    return TRunProgress{static_cast<TRunStage>(i), std::clamp(share, 0.0, 1.0)};
  }

  static constexpr double kBase[] = {0.0, 0.5, 0.95, 1.0};
  static constexpr double kWidth[] = {0.5, 0.45, 0.05};
};

}  // namespace orvelta
