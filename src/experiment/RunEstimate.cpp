#include "experiment/RunEstimate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/Constants.h"
#include "core/MathError.h"
#include "experiment/Pipelines.h"
#include "expr/DegreeError.h"
#include "numeric/IntegrateMX.h"
#include "numeric/QuadratureSteps.h"
#include "special/BesselMX.h"

namespace orvelta {

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The most evaluations one adaptive integral makes: the budget, then one step for each pending
// half on the way back up. Halving stops at 1e-8/1024 of the interval, about 37 levels, and a
// step takes at most 7 evaluations, so 512 covers the return and the first samples.
constexpr double kIntegralEvaluationBound = kEvalBudget + 512;
// Per basis value of the partial sums, measured with margin: a recurrence step of a polynomial
// (10⁸ in about a second), an extended-precision sine or cosine (10⁷ in about 2.5 s).
// The pilot integrals' absolute tolerance: coarse, since only their cost is wanted.
constexpr double kPilotTolerance = 1e-6;
constexpr double kPolynomialValueSeconds = 1e-8;
constexpr double kTrigValueSeconds = 3e-7;
// A zero of the Bessel basis takes a few tens of J_ν values (bracket, then Newton steps).
constexpr double kZeroSearchValues = 40;
// The pilot's time: a small share of the worst case, but not less than needed to finish a
// typical integral of a cheap f, and never more than a second.
constexpr double kPilotShare = 0.02;
constexpr double kPilotMinSeconds = 0.05;
constexpr double kPilotMaxSeconds = 1.0;

// Seconds per call of g at points spread over (a, b): the median of the means of several
// sweeps, so that a sweep the system interrupted does not count. Sweeps go on until a
// millisecond has passed and three are done, so a cheap g is timed well above the clock's
// resolution; a dear g stops after 50 ms, and one dear enough stops after its first sweep.
// A fault at a point costs what it costs and is no result.
template <class G>
double SecondsPerCall(G&& g, double a, double b) {
  constexpr int kPoints = 8;
  constexpr int kMaxSweeps = 512;
  const auto start = Clock::now();
  std::vector<double> sweeps;
  double elapsed = 0;
  do {
    const auto sweepStart = Clock::now();
    for (int i = 0; i < kPoints; ++i) {
      const double x = a + (b - a) * (i + 0.5) / kPoints;
      try {
        g(x);
      } catch (const MathError&) {
        ClearFaultFlags();
      } catch (const DegreeError&) {
      }
    }
    sweeps.push_back(Since(sweepStart) / kPoints);
    elapsed = Since(start);
  } while ((elapsed < 1e-3 || sweeps.size() < 3) && elapsed < 0.05 && sweeps.size() < kMaxSweeps);
  std::nth_element(sweeps.begin(), sweeps.begin() + sweeps.size() / 2, sweeps.end());
  return sweeps[sweeps.size() / 2];
}

// Thrown by the pilot's f once the pilot's time is spent.
struct PilotSpent {};

// Seconds per adaptive coefficient integral: the dearest of the last, middle and first terms'
// integrals, integrate(g, k) being term k's integral of g as the run does it. The last term
// goes first: its integral is the dearest where the cost grows with k (a Bessel weight of more
// waves). When the pilot is cut short, the integrals it finished stand for the rest; when it
// finished none, bound does, the time of an integral at the evaluation bound.
template <class Integrate>
double IntegralSeconds(TMathFunction& f, int n, double bound, Integrate&& integrate) {
  const double pilotSeconds =
      std::clamp(kPilotShare * n * bound, kPilotMinSeconds, kPilotMaxSeconds);
  const auto pilotStart = Clock::now();
  auto timed = [&](double x) -> Extended {
    if (Since(pilotStart) > pilotSeconds) throw PilotSpent{};
    return f.Evaluate(x, 0, 0);
  };
  std::vector<int> terms{n - 1, n / 2, 0};
  terms.erase(std::unique(terms.begin(), terms.end()), terms.end());
  double dearest = 0;
  for (const int k : terms) {
    const auto start = Clock::now();
    try {
      integrate(TRealFunction(timed), k);
    } catch (const PilotSpent&) {
      return k == terms.front() ? bound : dearest;
    } catch (const MathError&) {
      // The run meets the same fault and ends with it; what was timed so far stands.
      ClearFaultFlags();
      return std::max(dearest, Since(start));
    } catch (const DegreeError&) {
      return std::max(dearest, Since(start));
    }
    dearest = std::max(dearest, Since(start));
  }
  return dearest;
}

}  // namespace

double EstimateRunSeconds(const TExperiment& page) {
  TMathFunction f = page.FMathFunction;  // the evaluation scratch is the estimate's own
  const double n = page.FTermCount, points = page.FNodeCount + 1.0;
  const bool polynomial = page.FBasis == kLegendreBasis || page.FBasis == kChebyshevBasis;
  const double a = polynomial ? -1.0 : 0.0, b = polynomial ? 1.0 : page.FLen;
  const double fSeconds = SecondsPerCall([&f](double x) { f.Evaluate(x, 0, 0); }, a, b);
  double seconds = points * fSeconds;

  if (polynomial) return seconds + n * fSeconds + (n * n + n * points) * kPolynomialValueSeconds;

  const double L = page.FLen;
  if (page.FBasis == kTrigonometricBasis) {
    // Frequencies (k + ½)·π/L stand for every case's: the closed forms' kπ/L and (2k + 1)π/(2L),
    // and the general case's μ_k/L, which approach them.
    const double bound = kIntegralEvaluationBound * fSeconds;
    seconds += n * IntegralSeconds(f, page.FTermCount, bound, [&](TRealFunction g, int k) {
                 const double omega = static_cast<double>((k + 0.5L) * kPi / L);
                 FilonIntegral(g, 0.0, L, omega, 0.0, kPilotTolerance);
               });
    return seconds + n * points * kTrigValueSeconds;
  }

  // Bessel basis: z_k ≈ (k + ν/2 + 3/4)·π (McMahon, DLMF 10.21.19) serves every condition.
  const double nu = page.FOrder;
  auto zero = [nu](double k) { return static_cast<double>((k + nu / 2 + 0.75L) * kPi); };
  const double jSeconds = SecondsPerCall(
      [nu](double z) {
        volatile Extended sink = BesselJ(nu, z);
        (void)sink;
      },
      0.0, zero(n));
  const double bound = kIntegralEvaluationBound * (fSeconds + jSeconds);
  seconds += n * IntegralSeconds(f, page.FTermCount, bound, [&](TRealFunction g, int k) {
               BesselIntegral(g, 0.0, L, zero(k) / L, nu, kPilotTolerance);
             });
  return seconds + (n * points + n * kZeroSearchValues) * jSeconds;
}

std::string RunTooLongMessage(double seconds) {
  return "Расчёт займёт около " + std::to_string(static_cast<long long>(std::ceil(seconds))) +
         " с, больше минуты: уменьшите кол-во членов ряда или кол-во узлов в сетке либо "
         "упростите функцию";
}

}  // namespace orvelta
