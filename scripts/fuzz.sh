#!/usr/bin/env bash
# Builds the formula compiler's fuzz target with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for DURATION_SECONDS on the seed corpus.
# Usage: scripts/fuzz.sh DURATION_SECONDS
#   FUZZ_BUILD  the build folder (default build-fuzz)
#   FUZZ_FLAGS  further libFuzzer flags, e.g. "-fork=2 -ignore_crashes=1" to go on past a crash
set -euo pipefail
duration=${1:?usage: scripts/fuzz.sh DURATION_SECONDS}
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz}

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVELTA_FUZZ=ON -DORVELTA_SANITIZE=ON -DORVELTA_GUI=OFF -DORVELTA_BENCH=OFF \
  -DORVELTA_TESTS=OFF >/dev/null
cmake --build "$build" --target parse_fuzz -j 4

# New inputs go to a scratch corpus (ignored by git); crashing inputs land in the build folder.
mkdir -p fuzz/corpus-work "$build/fuzz-artifacts"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
  "$build/fuzz/parse_fuzz" -max_total_time="$duration" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/" \
  ${FUZZ_FLAGS:-} fuzz/corpus-work fuzz/seeds
