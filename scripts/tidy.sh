#!/bin/sh
# Runs clang-tidy with the checks of .clang-tidy over the Qt-free floors (src/core, special,
# expr, numeric, experiment) from build/compile_commands.json; fails on any finding.
# Usage: scripts/tidy.sh [JOBS]   (default 4)
set -eu
cd "$(dirname "$0")/.."
jobs=${1:-4}
if [ ! -f build/compile_commands.json ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
tidy=$(command -v run-clang-tidy || command -v run-clang-tidy-14)
files=$(find src/core src/special src/expr src/numeric src/experiment -name '*.cpp' | sort)
# shellcheck disable=SC2086
"$tidy" -quiet -j "$jobs" -p build $files
