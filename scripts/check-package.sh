#!/usr/bin/env bash
# Makes the Debian package from a finished build and checks it: a second
# package of the build has the same bytes, the desktop entry and the metainfo
# validate, lintian finds no error and no lack of hardening, the package holds
# every file the desktop and the shell need under one application id, the
# desktop entry and the metainfo speak English with Chinese translations, its
# programs are stripped and pass hardening-check, its dependencies come from
# the libraries they link and include a font for the Chinese captions, it
# recommends Qt's Wayland plugin, and the README's
# relative links work where it is installed; then installs the build into a
# temporary prefix and runs velmara-pw from there.
# Usage: check-package.sh [BUILD_DIR] (default build/).
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd) || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# make_package: cpack -G DEB in the build; prints the package's path.
make_package() {
  rm -f "$build"/package/*.deb
  (cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    return 1
  }
  local debs=("$build"/package/*.deb)
  echo "${debs[0]}"
}

deb=$(make_package) || {
  echo "FAILED: cpack -G DEB"
  exit 1
}
echo "package: $deb"
dpkg-deb --info "$deb" |
  sed -n 's/^ \(Package\|Version\|Section\|Maintainer\|Depends\|Recommends\):/  \1:/p'

# Reproducible: a second package of the same build, made a second later, has
# the same bytes, so no time of the run got into it; and every file in it
# carries SOURCE_DATE_EPOCH's time, by default the last commit's.
cp "$deb" "$work/first.deb"
sleep 1
if ! second=$(make_package); then
  fail "the second cpack -G DEB"
elif cmp "$work/first.deb" "$second"; then
  echo "two cpack runs of the build made identical packages"
else
  fail "two cpack runs of the build made different packages"
fi
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null)}
[[ -n "$epoch" ]] ||
  epoch=$(sed -n 's/^set(CPACK_VELMARA_RELEASE_EPOCH "\([0-9]*\)")$/\1/p' "$build/CPackConfig.cmake")
stamp=$(date --utc --date="@$epoch" '+%F %T')
for part in --ctrl-tarfile --fsys-tarfile; do
  times=$(dpkg-deb "$part" "$deb" | tar --list --verbose --full-time --utc | awk '{print $4, $5}' | sort -u)
  [[ "$times" == "$stamp" ]] || fail "dpkg-deb $part: file times other than $stamp:" $times
done

tree="$work/tree"
dpkg-deb --extract "$deb" "$tree"
dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"

# One application id names the desktop entry, the metainfo and the icon.
desktop=("$tree"/usr/share/applications/*.desktop)
id=$(basename "${desktop[0]}" .desktop)
echo "application id: $id"
expected=(
  /usr/bin/velmara-password-generator
  /usr/bin/velmara-pw
  "/usr/share/applications/$id.desktop"
  "/usr/share/metainfo/$id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$id.svg"
  "/usr/share/icons/hicolor/48x48/apps/$id.png"
  /usr/share/man/man1/velmara-password-generator.1.gz
  /usr/share/man/man1/velmara-pw.1.gz
  /usr/share/bash-completion/completions/velmara-pw
  /usr/share/doc/velmara-password-generator/copyright
  /usr/share/doc/velmara-password-generator/changelog.gz
  /usr/share/doc/velmara-password-generator/README.md
  /usr/share/doc/velmara-password-generator/LICENSE
)
for path in "${expected[@]}"; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
grep -qx "Icon=$id" "${desktop[0]}" || fail "the desktop entry's icon is not $id"

desktop-file-validate "${desktop[0]}" || fail "desktop-file-validate"
metainfo="$tree/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
# English by default, with the Chinese names and summaries beside it.
for line in 'Name=Velmara Password Generator' 'Name[zh_CN]=Velmara密码生成器' 'GenericName[zh_CN]=' 'Comment[zh_CN]='; do
  awk -v start="$line" 'index($0, start) == 1 { found = 1 } END { exit !found }' "${desktop[0]}" ||
    fail "the desktop entry lacks $line"
done
for element in '<name>Velmara Password Generator</name>' '<name xml:lang="zh-CN">' \
  '<summary xml:lang="zh-CN">' '<p xml:lang="zh-CN">' '<caption xml:lang="zh-CN">'; do
  grep -qF "$element" "$metainfo" || fail "the metainfo lacks $element"
done

# Screenshot addresses mirror the repository under the project page: each
# names a PNG that is in the tree.
page=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
images=$(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")
[[ -n "$images" ]] || fail "the metainfo has no screenshot"
for url in $images; do
  path=${url#"$page"}
  [[ "$path" != "$url" && -f "$root/$path" ]] || fail "screenshot $url is no PNG of the repository"
done

# lintian: no error, and none of its hardening tags (some of which are only
# informational, hence --display-info).
lintian --fail-on error --display-info "$deb" 2>/dev/null | tee "$work/lintian.log"
((PIPESTATUS[0] == 0)) || fail "lintian"
if grep -E '^.: [^ ]+: hardening-' "$work/lintian.log" >/dev/null; then
  fail "lintian's hardening tags"
fi

programs=("$tree/usr/bin/velmara-password-generator" "$tree/usr/bin/velmara-pw")
for program in "${programs[@]}"; do
  file --brief "$program" | grep -q ', stripped' || fail "$(basename "$program") is not stripped"
done
# Debian's hardening: PIE, stack protector, fortified functions, relro and
# immediate binding. Control-flow protection marks a program only when every
# object linked into it is marked, and Debian 12's C start files (Scrt1.o) are
# not, so no program linked there has it, Debian's own neither: it is asked
# for only where the start files carry the mark.
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
hardening_options=()
readelf --notes "$("${compiler:-c++}" -print-file-name=Scrt1.o)" 2>/dev/null | grep -q 'feature: IBT' ||
  hardening_options+=(--nocfprotection)
hardening-check "${hardening_options[@]}" "${programs[@]}" || fail "hardening-check"

depends=$(dpkg-deb --field "$deb" Depends)
[[ "$depends" == *libqt6widgets6* && "$depends" == *libc6* ]] ||
  fail "Depends lacks what dpkg-shlibdeps finds: $depends"
[[ "$depends" == *"fonts-wqy-microhei | fonts-noto-cjk"* ]] ||
  fail "Depends lacks a font for the Chinese captions: $depends"
[[ "$(dpkg-deb --field "$deb" Recommends)" == *qt6-wayland* ]] ||
  fail "the package does not recommend qt6-wayland"

# Every relative link of the installed README reaches a file of the package.
docdir="$tree/usr/share/doc/velmara-password-generator"
links=0
while read -r link; do
  [[ -z "$link" || "$link" =~ ^[a-zA-Z][a-zA-Z0-9+.-]*: ]] && continue # an anchor or an address
  links=$((links + 1))
  [[ -f "$docdir/$link" ]] || fail "the installed README links $link, which the package lacks"
done < <(grep -oE '\]\([^)# ]*' "$docdir/README.md" | cut -c3-)
echo "checked the installed README's $links relative links"

# From source: cmake --install into a prefix, and velmara-pw runs from there.
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install"
pw="$prefix/bin/velmara-pw"
head -c 2608 /dev/zero >"$work/zero.dat"
password=$("$pw" encode --type bronze "$work/zero.dat") || fail "installed velmara-pw encode"
echo "installed velmara-pw made the Bronze password of a zero record: $password"
printf '%s\n' "$password" | "$pw" decode -o "$work/decoded.dat" - || fail "installed velmara-pw decode"
[[ "$("$pw" encode --type bronze "$work/decoded.dat")" == "$password" ]] ||
  fail "the installed velmara-pw does not read back its own password"
[[ -f "$prefix/share/man/man1/velmara-pw.1.gz" ]] || fail "cmake --install left out the manual page"

if ((failures > 0)); then
  echo "package check: $failures failures"
  exit 1
fi
echo "package check passed"
