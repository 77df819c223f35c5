#!/usr/bin/env bash
# Fails when a catalog in translations/ is behind the program's texts or has
# a text it does not translate: it brings copies of the catalogs up to date
# (scripts/update-translations.sh does the same to the real ones) and looks
# for texts that come in unfinished or go as obsolete.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/translations" "$work/core" "$work/scripts"
cp "$root"/translations/velmara_*.ts "$work/translations/"
cp "$root/core/Texts.cpp" "$work/core/"
cp "$root/scripts/update-translations.sh" "$work/scripts/"
bash "$work/scripts/update-translations.sh"

status=0
for catalog in "$work"/translations/velmara_*.ts; do
  name=$(basename "$catalog")
  if ! cmp -s "$catalog" "$root/translations/$name"; then
    echo "translations/$name is behind the program's texts; run scripts/update-translations.sh:"
    diff "$root/translations/$name" "$catalog" | head -n 20
    status=1
  fi
  # Every text translated: none unfinished, none empty.
  untranslated=$(grep -B3 -E '<translation( type="unfinished")?>(</translation>)?$|type="unfinished"' "$catalog" |
    sed -n 's:.*<comment>\(.*\)</comment>.*:\1:p' || true)
  if [[ -n "$untranslated" ]]; then
    echo "translations/$name leaves these texts untranslated:" $untranslated
    status=1
  fi
done
((status == 0)) && echo "every catalog translates every text: $(ls "$root"/translations/velmara_*.ts | wc -l) catalogs"
exit "$status"
