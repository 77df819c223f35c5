#!/usr/bin/env bash
# Makes PNG screenshots of every tab of the main window, its menus, the
# Bronze and invalid states, its dialogs and Qt's boxes, in every language of
# translations/ (one folder per language code), at scale 1, in a dark palette
# (dark/) and at QT_SCALE_FACTOR=2 (scale2/), under Xvfb when it is
# installed, else on the offscreen platform.
# Usage: scripts/screenshots.sh [OUTPUT_FOLDER] (default screenshots/).
# scripts/screenshots.sh --docs makes the pictures that the README and the
# metainfo show instead: the main window's tabs and the dialogs at scale 1, in
# Chinese in doc/screenshots/ and in English in doc/screenshots/en/ (committed).
set -euo pipefail

docs=false
if [[ "${1:-}" == --docs ]]; then
  docs=true
  shift
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELMARA_BUILD_DIR:-$root/build-screenshots}"
out="${1:-$root/screenshots}"

# A build folder of its own unless VELMARA_BUILD_DIR names one that exists,
# whose settings are then left as they are.
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMARA_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target velmara-screenshots -j 2 >/dev/null

run() {
  if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1600x1200x24" env QT_QPA_PLATFORM=xcb "$@"
  else
    QT_QPA_PLATFORM=offscreen "$@"
  fi
}

languages=()
for catalog in "$root"/translations/velmara_*.ts; do
  language=$(basename "$catalog" .ts)
  languages+=("${language#velmara_}")
done

if $docs; then
  shots=$(mktemp -d)
  trap 'rm -rf "$shots"' EXIT
  for language in zh_CN en; do
    folder="$root/doc/screenshots"
    [[ "$language" == zh_CN ]] || folder="$folder/$language"
    run "$build/app/velmara-screenshots" "$shots/$language" "$language" >/dev/null
    mkdir -p "$folder"
    rm -f "$folder"/*.png
    cp "$shots/$language"/main-*.png "$shots/$language"/dialog-*.png "$folder/"
    ls "$folder"
  done
  exit 0
fi

for language in "${languages[@]}"; do
  run "$build/app/velmara-screenshots" "$out/$language" "$language"
  run "$build/app/velmara-screenshots" "$out/dark/$language" "$language" dark
  QT_SCALE_FACTOR=2 run "$build/app/velmara-screenshots" "$out/scale2/$language" "$language"
done
echo "screenshots in $out"
