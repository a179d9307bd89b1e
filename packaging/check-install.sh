#!/usr/bin/env bash
# check-install.sh BUILD SOURCE gui|nogui paths|nopaths: installs BUILD into a scratch root as
# the package would (stripped), checks that the menu entry, icons and man page are there, and
# runs the installed orvelta-cli from / with a bare environment, so that a missing file or a
# lookup relative to the working folder shows up here; with "paths" it also fails when an
# installed program names the source or build folder.
set -euo pipefail
build="$(realpath "$1")"
source="$(realpath "$2")"
mode="$3"
path_check="$4"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr --strip >/dev/null
usr="$root/usr"
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

expected=(bin/orvelta-cli share/applications/org.orvelta.Orvelta.desktop
  share/metainfo/org.orvelta.Orvelta.metainfo.xml share/mime/packages/org.orvelta.Orvelta.xml
  share/icons/hicolor/scalable/mimetypes/application-x-orvelta-experiment.svg
  share/doc/orvelta/copyright
  share/icons/hicolor/scalable/apps/orvelta.svg share/man/man1/orvelta-cli.1.gz
  share/orvelta/examples/step.qnd)
if [[ "$mode" == gui ]]; then
  expected+=(bin/orvelta)
  for size in 16 22 24 32 48 64 128 256; do
    png="$usr/share/icons/hicolor/${size}x${size}/apps/orvelta.png"
    expected+=("share/icons/hicolor/${size}x${size}/apps/orvelta.png")
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    if [[ -f "$png" ]] && [[ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" != \
      "$(printf '%08x%08x' "$size" "$size")" ]]; then
      fail "$png is not ${size}x${size}"
    fi
  done
fi
if [[ "$mode" == gui ]]; then
  # The chart export is a plugin beside the program's libraries; the runs load none of Qt.
  plugins=("$usr"/lib*/orvelta/orvelta-plot.so "$usr"/lib/*/orvelta/orvelta-plot.so)
  found=0
  for plugin in "${plugins[@]}"; do [[ -f "$plugin" ]] && found=1; done
  [[ $found -eq 1 ]] || fail "not installed: the chart plugin orvelta-plot.so"
fi
if readelf -d "$usr/bin/orvelta-cli" | grep -q 'NEEDED.*libQt'; then
  fail "orvelta-cli links Qt: $(readelf -d "$usr/bin/orvelta-cli" | grep -o 'libQt[^]]*' | xargs)"
fi
for file in "${expected[@]}"; do
  [[ -f "$usr/$file" ]] || fail "not installed: $file"
done
[[ -x "$usr/bin/orvelta-cli" ]] || fail "orvelta-cli is not executable"
zcat "$usr/share/man/man1/orvelta-cli.1.gz" | grep -q '^\.TH ORVELTA-CLI 1' ||
  fail "the man page has no title line"

if [[ "$path_check" == paths ]]; then
  for program in "$usr"/bin/*; do
    for tree in "$build" "$source"; do
      if grep -qF "$tree" "$program"; then fail "$program names $tree"; fi
    done
  done
fi

out=$(cd / && env -i PATH=/usr/bin:/bin HOME="$root" "$usr/bin/orvelta-cli" run 2>&1) ||
  fail "installed orvelta-cli run failed: $out"
grep -q '^deviation: ' <<<"$out" || fail "installed orvelta-cli run printed no deviation: $out"
out=$(cd / && env -i PATH=/usr/bin:/bin HOME="$root" "$usr/bin/orvelta-cli" run \
  --open "$usr/share/orvelta/examples/step.qnd" 2>&1) ||
  fail "installed orvelta-cli run --open of an example failed: $out"
grep -q '^function: Hev(x-0.5)$' <<<"$out" || fail "the installed example ran other entries: $out"
if [[ "$mode" == gui ]]; then
  out=$(cd / && env -i PATH=/usr/bin:/bin HOME="$root" "$usr/bin/orvelta-cli" run \
    --plot "$root/chart.png" 2>&1) || fail "installed orvelta-cli run --plot failed: $out"
  [[ "$(head -c 4 "$root/chart.png" 2>/dev/null | tail -c 3)" == PNG ]] ||
    fail "installed orvelta-cli run --plot wrote no PNG"
fi
[[ $failed -eq 0 ]] && echo "install tree complete"
exit $failed
