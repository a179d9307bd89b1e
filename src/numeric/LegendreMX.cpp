// Column sums of the Legendre recurrence, serial or shared by degree.
//
// Shared by degree: the degrees are cut into blocks, one sum each, and every block runs over
// all nodes in order. A block that starts at degree i0 needs P_{i0-2} and P_{i0-1} at each node,
// so the nodes go in chunks: one pass over a chunk (shared by node) runs each node's recurrence
// and keeps those pairs at every block start, a second (shared by block) adds the chunk's terms
// into the block's sums. Every value is the serial recurrence's and every sum receives its terms
// in node order, so the blocks and chunks change nothing but the time: twice the steps, spread
// over all workers.
#include "numeric/LegendreMX.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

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

// Nodes per chunk of the shared form: the kept pairs of a chunk (2 per block and node) stay a
// few megabytes, and a chunk is a long enough job for every worker.
constexpr std::size_t kChunkNodes = 2048;
// Blocks of degrees per worker, for an even spread when the workers are not equally fast.
constexpr unsigned kBlocksPerWorker = 4;
// Degrees a block is given at least: below this the extra pass costs more than it shares.
constexpr int kMinBlockDegrees = 32;

// sums[i] += term(i, P_i(x_j), j) for i in [i0, i1) and j in [j0, j1), j in order; p0s, p1s
// hold P_{i0-2}(x_j), P_{i0-1}(x_j) from j0 on when i0 >= 2. Two nodes go side by side, each
// recurrence being a chain of dependent x87 operations; a sum still adds node j before j + 1.
template <class Term>
void AddRange(const Extended* x, std::size_t j0, std::size_t j1, int i0, int i1, const TRatios& r,
              const Extended* p0s, const Extended* p1s, Extended* sums, Term& term) {
  auto start = [&](std::size_t j, Extended& p0, Extended& p1) {
    if (i0 >= 2) {
      p0 = p0s[j - j0];
      p1 = p1s[j - j0];
    } else {
      p0 = 1;  // P_0
      p1 = x[j];
    }
  };
  // Degrees 0 and 1 have no step.
  const int first = std::max(i0, 2);
  auto low = [&](std::size_t j) {
    for (int i = i0; i < std::min(i1, 2); ++i) sums[i] += term(i, i == 0 ? Extended(1) : x[j], j);
  };
  std::size_t j = j0;
  for (; j + 1 < j1; j += 2) {
    low(j);
    low(j + 1);
    const Extended xa = x[j], xb = x[j + 1];
    Extended a0, a1, b0, b1;
    start(j, a0, a1);
    start(j + 1, b0, b1);
    for (int i = first; i < i1; ++i) {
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
    low(j);
    Extended p0, p1;
    start(j, p0, p1);
    for (int i = first; i < i1; ++i) {
      const Extended p = orthpl::LegendreRatioStep(r.a[i], r.b[i], x[j], p1, p0);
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
  const unsigned blocks = std::min<unsigned>(spread.workers * kBlocksPerWorker,
                                             static_cast<unsigned>(N / kMinBlockDegrees));
  if (blocks <= 1 || !spread.spread) {
    AddRange(x, 0, count, 0, N, ratios, nullptr, nullptr, sums, term);
    return;
  }
  // Block b covers degrees [start[b], start[b + 1]).
  std::vector<int> start(blocks + 1);
  for (unsigned b = 0; b <= blocks; ++b)
    start[b] = static_cast<int>(static_cast<long long>(N) * b / blocks);
  const std::size_t chunk = std::min(count, kChunkNodes);
  std::vector<Extended> p0s(blocks * chunk), p1s(blocks * chunk);
  for (std::size_t j0 = 0; j0 < count; j0 += chunk) {
    const std::size_t j1 = std::min(count, j0 + chunk);
    spread.spread(j1 - j0, [&](std::size_t begin, std::size_t end) {
      for (std::size_t q = begin; q < end; ++q) {
        const Extended xj = x[j0 + q];
        Extended p0 = 1, p1 = xj;  // P_0, P_1
        unsigned b = 1;
        while (b < blocks && start[b] < 2) ++b;
        for (int i = 2; b < blocks; ++i) {
          if (i == start[b]) {
            p0s[b * chunk + q] = p0;
            p1s[b * chunk + q] = p1;
            ++b;
            if (b == blocks) break;
          }
          const Extended p = orthpl::LegendreRatioStep(ratios.a[i], ratios.b[i], xj, p1, p0);
          p0 = p1;
          p1 = p;
        }
      }
    });
    spread.spread(blocks, [&](std::size_t begin, std::size_t end) {
      for (std::size_t b = begin; b < end; ++b)
        AddRange(x, j0, j1, start[b], start[b + 1], ratios, p0s.data() + b * chunk,
                 p1s.data() + b * chunk, sums, term);
    });
  }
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
    return p * (fx[j] * (2 * static_cast<Extended>(i) + 1) * W[j]) / 2;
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
