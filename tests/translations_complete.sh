#!/usr/bin/env bash
# Fails when a window text has no English translation: lupdate gathers the texts of the
# sources into a copy of the .ts, which must then hold no unfinished entry.
set -euo pipefail
lupdate="$1" source="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source/translations/orvelta_en.ts" "$work/"
(cd "$source" && "$lupdate" -silent -I src -locations none -no-obsolete src/view src/shell src/experiment \
  -ts "$work/orvelta_en.ts")
if grep -q 'type="unfinished"' "$work/orvelta_en.ts"; then
  echo "Texts without an English translation (run scripts/update-translations.sh and translate):"
  grep -B2 'type="unfinished"' "$work/orvelta_en.ts" | grep '<source>' | sed 's/^ */  /'
  exit 1
fi
echo "every window text has its English translation"
