#!/usr/bin/env bash
# check-mime.sh PACKAGE.xml: builds a MIME database from the package alone, as the desktop's
# trigger does after installing it, and checks that *.qnd maps to the experiment type.
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/mime/packages"
cp "$1" "$root/mime/packages/"
update-mime-database "$root/mime" 2>&1 | { ! grep -i 'error\|invalid\|warning'; }
grep -qx 'application/x-orvelta-experiment:\*\.qnd' "$root/mime/globs" ||
  { echo "FAILED: *.qnd is not application/x-orvelta-experiment"; cat "$root/mime/globs"; exit 1; }
grep -q 'application/x-orvelta-experiment:application-x-orvelta-experiment' \
  "$root/mime/generic-icons" "$root/mime/icons" 2>/dev/null ||
  grep -q 'application-x-orvelta-experiment' "$root/mime/icons" ||
  { echo "FAILED: the type names no icon"; exit 1; }
echo "the MIME package builds and maps *.qnd"
