#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are present.
#   toolkit and 3D, fontconfig (read early at start); build; tests (GoogleTest, a private X server); engine benchmarks;
#   the icons rendered from their SVG; the validators of the desktop files and the manual pages;
#   the Debian package (dpkg-shlibdeps finds its dependencies); the start-up probe (bench/);
#   clang with its sanitizer and libFuzzer runtimes (the asan preset, the fuzz targets);
#   Debian 12's clang-format (14), which ./run.sh check holds the sources to;
#   Qt Linguist's tools and Qt's own translations; the accessibility bus and a reader for its tests.
set -euo pipefail

PACKAGES=(
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libfontconfig-dev
  libgl1-mesa-dev libglu1-mesa-dev
  cmake ninja-build g++
  libgtest-dev libgmock-dev xvfb xauth
  libbenchmark-dev
  librsvg2-bin
  desktop-file-utils appstream shared-mime-info groff-base
  dpkg-dev file
  libx11-dev libxext-dev
  clang libclang-rt-14-dev
  clang-format-14
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  at-spi2-core python3-pyatspi dbus-daemon
)

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "This system has no apt. Install these packages (or their equivalents) by hand:" >&2
  printf '  %s\n' "${PACKAGES[@]}" >&2
  exit 1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null 2>&1 || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  SUDO=(sudo)
fi
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
