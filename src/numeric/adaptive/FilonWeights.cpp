// Filon's weights α, β, γ (A&S 25.4.47) in closed form, and by their Maclaurin series near 0.
#include <cmath>

#include "core/SinCos.h"
#include "numeric/adaptive/IntegrateMX.h"
#include "numeric/QuadratureSteps.h"

namespace orvelta {

namespace {

// Below |θ| = 1 the closed forms cancel: α subtracts terms of size 1/θ to leave 2θ³/45, a loss
// of about θ⁻⁴ extended ulps (β and γ lose θ⁻²), so at |θ| = 1 they are still good to 1e-18.
// Up to there the twelve series terms below truncate under 2e-22 relative, so each branch is
// accurate to the rounding of the double result on its own side.
constexpr Extended kSeriesLimit = 1.0L;

// α(θ) = θ³·Σ kAlpha[i]·θ²ⁱ
constexpr Extended kAlpha[] = {
    2.0L / 45.0L,
    -2.0L / 315.0L,
    2.0L / 4725.0L,
    -8.0L / 467775.0L,
    4.0L / 8513505.0L,
    -2.0L / 212837625.0L,
    2.0L / 13956067125.0L,
    -16.0L / 9280784638125.0L,
    4.0L / 238206805711875.0L,
    -4.0L / 29585285269414875.0L,
    4.0L / 4370553505709015625.0L,
    -16.0L / 3028793579456347828125.0L,
};

// β(θ) = Σ kBeta[i]·θ²ⁱ
constexpr Extended kBeta[] = {
    2.0L / 3.0L,
    2.0L / 15.0L,
    -4.0L / 105.0L,
    2.0L / 567.0L,
    -4.0L / 22275.0L,
    4.0L / 675675.0L,
    -8.0L / 58046625.0L,
    2.0L / 834978375.0L,
    -4.0L / 123743795175.0L,
    4.0L / 11464498670625.0L,
    -8.0L / 2595200462229375.0L,
    4.0L / 176102888508421875.0L,
};

// γ(θ) = Σ kGamma[i]·θ²ⁱ
constexpr Extended kGamma[] = {
    4.0L / 3.0L,
    -2.0L / 15.0L,
    1.0L / 210.0L,
    -1.0L / 11340.0L,
    1.0L / 997920.0L,
    -1.0L / 129729600.0L,
    1.0L / 23351328000.0L,
    -1.0L / 5557616064000.0L,
    1.0L / 1689515283456000.0L,
    -1.0L / 638636777146368000.0L,
    1.0L / 293772917487329280000.0L,
    -1.0L / 161575104618031104000000.0L,
};

template <std::size_t N>
Extended Horner(const Extended (&coefficients)[N], Extended x) {
  Extended sum = coefficients[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) sum = sum * x + coefficients[i];
  return sum;
}

}  // namespace

FilonWeights FilonWeightsAt(double theta) {
  const Extended t = theta;
  if (std::fabs(t) < kSeriesLimit) {
    const Extended t2 = t * t;
    return {static_cast<double>(t * t2 * Horner(kAlpha, t2)),
            static_cast<double>(Horner(kBeta, t2)), static_cast<double>(Horner(kGamma, t2))};
  }
  const Extended s = Sin(t);
  const Extended c = Cos(t);
  const Extended t2 = t * t;
  const Extended t3 = t2 * t;
  // sin 2θ = 2·sin θ·cos θ
  const Extended alpha = 1.0L / t + s * c / t2 - 2.0L * s * s / t3;
  const Extended beta = 2.0L * ((1.0L + c * c) / t2 - 2.0L * s * c / t3);
  const Extended gamma = 4.0L * (s / t3 - c / t2);
  return {static_cast<double>(alpha), static_cast<double>(beta), static_cast<double>(gamma)};
}

double FilonAlpha(double theta) {
  return FilonWeightsAt(theta).alpha;
}
double FilonBeta(double theta) {
  return FilonWeightsAt(theta).beta;
}
double FilonGamma(double theta) {
  return FilonWeightsAt(theta).gamma;
}

}  // namespace orvelta
