#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Only missing packages are installed; apt-get update runs once, and only then.
# Not as root, it uses sudo; where there is no sudo, it names the missing
# packages and the command that installs them, and fails.
# With the argument "web": the packages of the browser edition's build and
# tests instead (emscripten, chromium, poppler-utils for the printed sheet's
# text and pictures, and node with npm when missing).
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  qt6-base-dev qt6-qpa-plugins
  # lupdate and lrelease for the catalogs, CMake's qt_add_lrelease that runs
  # lrelease in the build, and Qt's own texts in every language.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
  fonts-wqy-microhei fonts-liberation
  xvfb xauth
  # Packaging and its checks: cpack's dpkg-shlibdeps and file, dpkg-buildflags
  # (dpkg-dev), the validators, hardening-check (devscripts), and
  # bash-completion for the completion test.
  dpkg-dev file desktop-file-utils appstream lintian devscripts bash-completion
  # The text and pictures of the password sheet's PDF files.
  poppler-utils
)
if [[ "${1:-}" == web ]]; then
  packages=(cmake ninja-build emscripten chromium poppler-utils)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

# Installing takes root: as root directly, otherwise through sudo where it
# exists. Without either, say what is missing and how to install it.
sudo=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    cat >&2 <<EOF
These Debian packages are missing: ${missing[*]}
Installing them takes root, and sudo is not installed. As root, run

    apt-get update && apt-get install --no-install-recommends ${missing[*]}

and then this command again.
EOF
    exit 1
  fi
  sudo=(sudo)
fi
echo "Installing missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
