#!/usr/bin/env bash
# Renders the program's icon, data/icons/icon.svg, to the PNG sizes that the
# hicolor theme and the window icon use (data/icons/icon-SIZE.png), and to
# the sizes an installed browser page asks for (web/page/icons/icon-SIZE.png,
# named in web/page/manifest.webmanifest). Run it after changing the SVG and
# commit the PNGs; the build does not render them.
# Needs rsvg-convert (Debian package librsvg2-bin) and, for the page's
# sizes, which count towards the page's download, pngquant.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
icons="$root/data/icons"
web_icons="$root/web/page/icons"
command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
}
rm -f "$icons"/icon-*.png
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$icons/icon.svg" --output "$icons/icon-$size.png"
done
rm -f "$web_icons"/icon-*.png
for size in 192 512; do
  rsvg-convert --width "$size" --height "$size" "$icons/icon.svg" --output "$web_icons/icon-$size.png"
  pngquant --quality=80-98 --speed 1 --strip --force --output "$web_icons/icon-$size.png" "$web_icons/icon-$size.png"
done
ls "$icons" "$web_icons"
