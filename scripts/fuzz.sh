#!/usr/bin/env bash
# Builds a fuzz target with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs it
# for DURATION_SECONDS on its seed corpus.
# Usage: scripts/fuzz.sh TARGET DURATION_SECONDS
#        scripts/fuzz.sh DURATION_SECONDS          (the formula compiler, as before)
#   TARGET      parse (the formula compiler), eval (the evaluator), run (validation and run), or
#               any NAME with a NAME_fuzz target in fuzz/CMakeLists.txt and seeds in
#               fuzz/NAME-seeds
#   FUZZ_BUILD  the build folder (default build-fuzz)
#   FUZZ_FLAGS  further libFuzzer flags, e.g. "-fork=2 -ignore_crashes=1" to go on past a crash
set -euo pipefail
usage="usage: scripts/fuzz.sh TARGET DURATION_SECONDS"
if [[ $# -eq 1 && "$1" =~ ^[0-9]+$ ]]; then
  target=parse
  duration=$1
else
  target=${1:?$usage}
  duration=${2:?$usage}
fi
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz}
# The compiler's seeds kept their folder from the days it was the only target.
seeds=fuzz/$target-seeds
[[ $target == parse ]] && seeds=fuzz/seeds
[[ -d $seeds ]] || { echo "no seed folder $seeds for target $target" >&2; exit 2; }

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVELTA_FUZZ=ON -DORVELTA_SANITIZE=ON -DORVELTA_GUI=OFF -DORVELTA_BENCH=OFF \
  -DORVELTA_TESTS=OFF >/dev/null
cmake --build "$build" --target "${target}_fuzz" -j 4

# New inputs go to a scratch corpus per target (ignored by git); crashing inputs land in the
# build folder.
work=fuzz/corpus-work/$target
mkdir -p "$work" "$build/fuzz-artifacts/$target"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
  "$build/fuzz/${target}_fuzz" -max_total_time="$duration" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$target/" \
  ${FUZZ_FLAGS:-} "$work" "$seeds"
