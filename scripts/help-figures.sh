#!/usr/bin/env bash
# Draws the pictures of the theory help (src/shell/help/*.png) with orvelta-cli from a Release
# build in build/. Run it again when the chart's look changes.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=build/src/cli/orvelta-cli
out=src/shell/help
size=(--plot-width 720 --plot-height 380)
export QT_QPA_PLATFORM=offscreen
"$cli" run --function "Hev(x-0.5)" --terms 40 --nodes 800 --plot "$out/trig.png" "${size[@]}" >/dev/null
"$cli" run --basis legendre --function "Abs(x)" --terms 12 --plot "$out/legendre.png" "${size[@]}" >/dev/null
"$cli" run --basis chebyshev --function "1/(1+25*x^2)" --terms 40 --plot-view spectrum \
  --plot "$out/chebyshev.png" "${size[@]}" >/dev/null
"$cli" run --basis bessel --order 0 --function "1" --terms 15 --nodes 400 \
  --plot "$out/bessel.png" "${size[@]}" >/dev/null
