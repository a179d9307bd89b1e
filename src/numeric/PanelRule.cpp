// The 16-, 32- and 64-point Gauss–Legendre rules, built once from the shared node routine.
#include "numeric/PanelRule.h"

#include "special/OrthplMX.h"

namespace orvelta::panel {

namespace {

template <int N>
void Fill(Extended (&t)[N], Extended (&w)[N]) {
  TArray x(N), weights(N);
  GaussLegendreRule(x, weights);
  for (int i = 0; i < N; ++i) {
    t[i] = x[i];
    w[i] = weights[i];
  }
}

Rule16 MakeRule16() {
  Rule16 r{};
  Fill(r.t, r.w);
  for (int i = 0; i < kSamples; ++i) {
    Extended values[kSamples];
    LegendrePValues(kSamples, r.t[i], values);
    for (int j = 0; j < kSamples; ++j) r.analysis[j][i] = (2 * j + 1) * r.w[i] * values[j] / 2;
  }
  return r;
}

template <class Rule>
Rule MakeRule() {
  Rule r{};
  Fill(r.t, r.w);
  return r;
}

}  // namespace

const Rule16& SampleRule() {
  static const Rule16 rule = MakeRule16();
  return rule;
}

const Rule32& MediumRule() {
  static const Rule32 rule = MakeRule<Rule32>();
  return rule;
}

const Rule64& FineRule() {
  static const Rule64 rule = MakeRule<Rule64>();
  return rule;
}

Extended LegendreSeries(const Extended* a, int count, Extended t) {
  // b_k = a_k + α_k·b_{k+1} + β_{k+1}·b_{k+2}, α_k = (2k + 1)t/(k + 1), β_k = −k/(k + 1);
  // the sum is b_0 since P_1 = α_0·P_0.
  Extended b1 = 0, b2 = 0;
  for (int k = count - 1; k >= 0; --k) {
    const Extended kk = k;
    const Extended b0 = a[k] + (2 * kk + 1) / (kk + 1) * t * b1 - (kk + 1) / (kk + 2) * b2;
    b2 = b1;
    b1 = b0;
  }
  return b1;
}

}  // namespace orvelta::panel
