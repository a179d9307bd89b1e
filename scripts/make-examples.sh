#!/bin/sh
# Stores in each example of examples/ the results of its run, made by the program itself, so
# that an example opens with its chart at once and the tests can check that a run still gives
# the same figures. The note and the entries of each file stay as written.
# Usage: scripts/make-examples.sh [path/to/orvelta-cli]   (default: build/src/cli/orvelta-cli)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/src/cli/orvelta-cli}
for file in "$root"/examples/*.qnd; do
  "$cli" run --open "$file" --save "$file" --format json >/dev/null
  echo "$(basename "$file")"
done
