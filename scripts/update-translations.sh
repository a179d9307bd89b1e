#!/usr/bin/env bash
# Gathers the window's texts into translations/orvelta_en.ts: new texts arrive unfinished, for
# a translator (or Qt Linguist) to fill in; texts gone from the sources are dropped.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -I src -locations none -no-obsolete -source-language ru -target-language en \
  src/view src/shell src/experiment -ts translations/orvelta_en.ts
