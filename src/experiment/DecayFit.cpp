#include "experiment/DecayFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvelta {

namespace {

// Least-squares line y = a + b·t; returns b and the root mean square of the residuals.
struct TLine {
  double Slope = 0, Residual = 0;
};

TLine FitLine(const std::vector<double>& t, const std::vector<double>& y) {
  const double n = static_cast<double>(t.size());
  double mt = 0, my = 0;
  for (std::size_t i = 0; i < t.size(); ++i) mt += t[i], my += y[i];
  mt /= n, my /= n;
  double stt = 0, sty = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    stt += (t[i] - mt) * (t[i] - mt);
    sty += (t[i] - mt) * (y[i] - my);
  }
  TLine line;
  line.Slope = stt > 0 ? sty / stt : 0;
  double ss = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const double r = y[i] - my - line.Slope * (t[i] - mt);
    ss += r * r;
  }
  line.Residual = std::sqrt(ss / n);
  return line;
}

// Fewer positive values than this leave the rate undetermined.
constexpr std::size_t kMinPoints = 4;
constexpr double kGeometricMargin = 0.5;

}  // namespace

TDecayFit FitDecay(std::span<const double> values, std::size_t offset) {
  TDecayFit fit;
  std::size_t positive = 0, last = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] > 0 && std::isfinite(values[i])) ++positive, last = i;
  }
  if (positive < kMinPoints) return fit;
  // The tail from a quarter of the last index: the asymptotic regime, yet a factor of four in
  // k, which keeps an algebraic line and a geometric one apart.
  std::size_t first = std::min(last / 4, last + 1 - kMinPoints);
  if (offset == 0 && first == 0) first = 1;  // log k needs k ≥ 1
  std::vector<double> logk, k, loga;
  double envelope = 0;
  for (std::size_t i = last + 1; i-- > first;) {
    if (values[i] > 0 && std::isfinite(values[i])) envelope = std::max(envelope, values[i]);
    if (envelope <= 0) continue;
    const double index = static_cast<double>(i + offset);
    logk.push_back(std::log(index));
    k.push_back(index);
    loga.push_back(std::log(envelope));
  }
  if (logk.size() < kMinPoints) return fit;
  const TLine algebraic = FitLine(logk, loga), geometric = FitLine(k, loga);
  fit.First = first + offset;
  fit.Last = last + offset;
  fit.Exponent = -algebraic.Slope;
  // A geometric decay bends the log–log line downwards and the reverse bends the other line;
  // the straighter of the two is the law. The envelope of a sequence with beats (a jump inside
  // a Bessel series) is a staircase that fits both lines about equally, so the geometric law has
  // to be clearly straighter: a true one leaves the log–log line several times more curved.
  if (geometric.Residual < kGeometricMargin * algebraic.Residual && geometric.Slope < 0) {
    fit.Kind = TDecayKind::Geometric;
    fit.Rate = std::exp(-geometric.Slope);
  } else {
    fit.Kind = TDecayKind::Algebraic;
    fit.Rate = -algebraic.Slope;
  }
  return fit;
}

}  // namespace orvelta
