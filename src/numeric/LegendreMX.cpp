// Column sums of the Legendre recurrence, serial or shared among workers by chunks of nodes.
#include "numeric/LegendreMX.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "special/GaussLegendreRules.h"
#include "special/OrthplMX.h"
#include "special/OrthplRecurrence.h"

namespace orvelta {

namespace {

// Ratios (2k - 1)/k and (k - 1)/k of the recurrence, k = 2 … N - 1: each serves every node.
struct TRatios {
  explicit TRatios(int n) : a(static_cast<std::size_t>(std::max(n, 2))), b(a.size()) {
    for (int k = 2; k < n; ++k) {
      a[k] = orthpl::LegendreRatioA(k);
      b[k] = orthpl::LegendreRatioB(k);
    }
  }
  std::vector<Extended> a, b;
};

// Chunks of nodes of the shared form: 120 = lcm(1 … 6, 8, 10, 12, 15) shares evenly among the
// common core counts (eight a worker on 15 cores) from about 1000 nodes on, at least 8 nodes
// each, and their rows (chunks·N extended values) within 2^22 values, 64 MiB.
constexpr std::size_t kChunks = 120;
constexpr std::size_t kMinChunkNodes = 8;
constexpr std::size_t kPartialLimit = std::size_t{1} << 22;

// sums[i] += term(i, P_i(x_j), j) for i < N and j in [j0, j1), j in order. Two nodes go side by
// side, each recurrence being a chain of dependent x87 operations; a sum still adds node j
// before node j + 1.
template <class Term>
void AddRange(const Extended* x, std::size_t j0, std::size_t j1, int N, const TRatios& r,
              Extended* sums, Term& term) {
  std::size_t j = j0;
  for (; j + 1 < j1; j += 2) {
    const Extended xa = x[j], xb = x[j + 1];
    sums[0] += term(0, Extended(1), j);
    sums[0] += term(0, Extended(1), j + 1);
    if (N > 1) {
      sums[1] += term(1, xa, j);
      sums[1] += term(1, xb, j + 1);
    }
    Extended a0 = 1, a1 = xa, b0 = 1, b1 = xb;
    for (int i = 2; i < N; ++i) {
      const Extended pa = orthpl::LegendreRatioStep(r.a[i], r.b[i], xa, a1, a0);
      const Extended pb = orthpl::LegendreRatioStep(r.a[i], r.b[i], xb, b1, b0);
      Extended s = sums[i];
      s += term(i, pa, j);
      s += term(i, pb, j + 1);
      sums[i] = s;
      a0 = a1;
      a1 = pa;
      b0 = b1;
      b1 = pb;
    }
  }
  for (; j < j1; ++j) {
    const Extended xj = x[j];
    sums[0] += term(0, Extended(1), j);
    if (N > 1) sums[1] += term(1, xj, j);
    Extended p0 = 1, p1 = xj;
    for (int i = 2; i < N; ++i) {
      const Extended p = orthpl::LegendreRatioStep(r.a[i], r.b[i], xj, p1, p0);
      sums[i] += term(i, p, j);
      p0 = p1;
      p1 = p;
    }
  }
}

template <class Term>
void ColumnSums(const Extended* x, std::size_t count, int N, Extended* sums,
                const TLegendreSpread& spread, Term term) {
  if (N <= 0 || count == 0) return;
  const TRatios ratios(N);
  if (!spread.spread) {
    AddRange(x, 0, count, N, ratios, sums, term);
    return;
  }
  // Chunk q's nodes [start[q], start[q + 1]) into a row of its own; the rows then add up in
  // order of q. The chunks depend on the nodes and N alone, never on the workers.
  const std::size_t chunks = std::max<std::size_t>(
      1, std::min({kChunks, count / kMinChunkNodes, kPartialLimit / static_cast<std::size_t>(N)}));
  std::vector<std::size_t> start(chunks + 1);
  for (std::size_t q = 0; q <= chunks; ++q) start[q] = count * q / chunks;
  // Each row is cleared by the worker that fills it, and the rows add up column by column on
  // the workers too: per column in order of q, as one worker would add them.
  const std::size_t n = static_cast<std::size_t>(N);
  const std::unique_ptr<Extended[]> rows(new Extended[chunks * n]);
  spread.spread(chunks, [&](std::size_t begin, std::size_t end) {
    for (std::size_t q = begin; q < end; ++q) {
      Extended* row = rows.get() + q * n;
      std::fill(row, row + n, 0.0L);
      AddRange(x, start[q], start[q + 1], N, ratios, row, term);
    }
  });
  spread.spread(n, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i)
      for (std::size_t q = 0; q < chunks; ++q) sums[i] += rows[q * n + i];
  });
}

void RequireLength(int N, const TArray& C) {
  if (C.size() < static_cast<std::size_t>(N))
    throw std::invalid_argument("LegendreCoefficients: C shorter than N");
}

}  // namespace

void AddLegendreColumnSums(const Extended* x, const Extended* w, std::size_t count, int N,
                           Extended* sums, const TLegendreSpread& spread) {
  ColumnSums(x, count, N, sums, spread, [w](int, Extended p, std::size_t j) { return w[j] * p; });
}

// c_i = (2i + 1)/2 · Σ_j W_j·f(X_j)·P_i(X_j), each term in the order of the defining sum.
void LegendreRuleCoefficients(const TArray& X, const TArray& W, const Extended* fx, TArray& C,
                              const TLegendreSpread& spread) {
  const int N = static_cast<int>(X.size());
  RequireLength(N, C);
  ColumnSums(X.data(), X.size(), N, C.data(), spread, [&](int i, Extended p, std::size_t j) {
    // Halving is exact, so · 0.5 gives the bits of / 2 without a division.
    return p * (fx[j] * (2 * static_cast<Extended>(i) + 1) * W[j]) * 0.5L;
  });
}

void GaussLegendreRuleSpread(TArray& X, TArray& W, const TLegendreSpread& spread) {
  const int n = static_cast<int>(X.size());
  if (!spread.spread || n < gauss_legendre::kAsymptoticFrom || W.size() < X.size())
    return GaussLegendreRule(X, W);
  // The asymptotic construction node by node, mirrored as GaussLegendreRule does.
  const Extended factor = gauss_legendre::StieltjesFactor(n);
  spread.spread(static_cast<std::size_t>(n + 1) / 2, [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      const int i = static_cast<int>(k) + 1;
      const gauss_legendre::TNodeWeight at = gauss_legendre::AsymptoticNode(n, i, factor);
      X[i - 1] = -at.x;
      X[n - i] = at.x;
      W[i - 1] = at.w;
      W[n - i] = at.w;
    }
  });
}

void LegendreCoefficients(int N, TArray& C, TRealFunction f) {
  if (N <= 0) return;
  RequireLength(N, C);
  TArray X(N), W(N);
  GaussLegendreRule(X, W);
  TArray fx(N);
  for (int j = 0; j < N; ++j) fx[j] = f(static_cast<double>(X[j]));
  LegendreRuleCoefficients(X, W, fx.data(), C);
}

}  // namespace orvelta
