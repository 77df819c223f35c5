#!/usr/bin/env bash
# Brings the translation catalogs (translations/velmara_*.ts) up to date with
# the texts of the program (core/Texts.cpp), as Qt's lupdate does: new texts
# come in unfinished, texts gone from the program go. With a language code
# (de, fr, pt_BR, ...) it starts the catalog of a new language.
#
#   scripts/update-translations.sh          every catalog
#   scripts/update-translations.sh LANG     also start translations/velmara_LANG.ts
#
# Then translate with Qt Linguist (linguist translations/velmara_LANG.ts);
# the build compiles every catalog with lrelease and lists it in the
# Language menu under its own LanguageName.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[[ -x "$lupdate" ]] || { echo "lupdate not found: install Debian's qt6-l10n-tools" >&2; exit 1; }

catalogs=("$root"/translations/velmara_*.ts)
[[ -n "${1:-}" ]] && catalogs+=("$root/translations/velmara_$1.ts")
for catalog in "${catalogs[@]}"; do
  language=$(basename "$catalog" .ts)
  language=${language#velmara_}
  # The texts are written once, in core/Texts.cpp, as VELMARA_TEXT(context,
  # source, key); the key is the catalog's disambiguation.
  "$lupdate" -silent -tr-function-alias QT_TRANSLATE_NOOP3+=VELMARA_TEXT \
    "$root/core/Texts.cpp" -locations none -no-obsolete \
    -source-language zh_CN -target-language "$language" -ts "$catalog"
done
