#pragma once
// f on [a, b] as a piecewise polynomial: panels chosen for f alone, each holding the Legendre
// coefficients of the degree-15 interpolant at its 16 Gauss nodes. Every series coefficient of
// a run is then an integral of this one representation against a known weight, so f is
// evaluated once per node however many coefficients are wanted and however fast they oscillate.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Extended.h"
#include "numeric/PanelRule.h"

namespace orvelta {

// Evaluates f at count points: fx[i] = f(x[i]). A caller may spread the work over threads; the
// result must not depend on how.
using TBatchSampler = std::function<void(const double* x, Extended* fx, std::size_t count)>;

struct TSamplePanel {
  double u, v;                  // the panel's ends
  Extended a[panel::kSamples];  // Legendre coefficients in t = (2x − u − v)/(v − u)
  Extended f[panel::kSamples];  // the samples, at the nodes of panel::SampleRule()
};

struct TSampledFunction {
  double a = 0, b = 0;
  std::vector<TSamplePanel> panels;  // in increasing order, covering [a, b]
  Extended scale = 0;                // the largest |f| sampled
  std::int64_t evaluations = 0;
};

// f evaluations one sampling may use (the budget of the whole coefficient stage).
inline constexpr std::int64_t kSampleBudget = std::int64_t{1} << 21;

// Work of the coefficients beyond the samples, each about half a minute on one core: J_ν
// values of the Bessel pieces, panel moments of the sines (sixteen spherical Bessel values and
// a sine), steps of the Legendre recurrence.
inline constexpr long double kBesselWeightBudget = 4e7L;
inline constexpr long double kMomentBudget = 3e8L;
inline constexpr long double kRecurrenceBudget = 6e9L;

// A run whose f needs more samples, or whose coefficients need more work, than the budgets
// allow: it ends with this error rather than with a quiet guess. Raised here with a plain
// technical text; the experiment layer rethrows it with the user's message for its kind.
class QuadratureBudgetError : public std::runtime_error {
 public:
  enum Kind { Samples, Work };
  explicit QuadratureBudgetError(Kind kind);
  QuadratureBudgetError(Kind kind, const std::string& text)
      : std::runtime_error(text), kind_(kind) {}
  Kind BudgetKind() const noexcept { return kind_; }

 private:
  Kind kind_;
};

// Throws QuadratureBudgetError(Work) when work exceeds budget.
void RequireWithinBudget(long double work, long double budget);

// Panels narrower than 2^-kSamplingDepth·(b − a) are never split, so a sampling from one panel
// has at most kSamplingDepth + 2 rounds.
inline constexpr int kSamplingDepth = 40;

// Told at the start of each round how many panels it will sample and how many evaluations the
// rounds before made, so that a forecast cut short can extrapolate the rounds still to come.
using TSamplingRounds = std::function<void(std::size_t panels, std::int64_t evaluations)>;

// Bisects [a, b] breadth-first from `initial` equal panels until on every panel the last three
// interpolant coefficients, weighted by the panel's share of [a, b], are below tolerance times
// the largest |f| seen; panels narrower than 2^-kSamplingDepth·(b − a) are kept as they are (a
// jump costs at most their width times its height). Throws QuadratureBudgetError when the next
// round would pass kSampleBudget evaluations; errors of f pass through.
TSampledFunction SampleAdaptively(double a, double b, const TBatchSampler& f, double tolerance,
                                  int initial = 1, const TSamplingRounds& rounds = {});

// The interpolant's value at x (which must lie on the panel).
Extended PanelValue(const TSamplePanel& p, Extended x);

}  // namespace orvelta
