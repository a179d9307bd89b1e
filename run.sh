#!/usr/bin/env bash
# Installs what is missing, builds the Release configuration in build/ and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(scripts/build-jobs.sh)"
if [[ -x build/src/shell/orvelta && ( -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ) ]]; then
  exec build/src/shell/orvelta "$@"
fi
if [[ -x build/src/shell/orvelta ]]; then
  echo "No display found: running the default experiment in the terminal instead."
fi
exec build/src/cli/orvelta-cli run
