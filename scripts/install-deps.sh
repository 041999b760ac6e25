#!/usr/bin/env bash
# Installs every Debian package the project needs; does nothing when all is there.
# Usage: scripts/install-deps.sh [fuzz]   (fuzz: also clang and its libFuzzer, for scripts/fuzz.sh)
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  # Animations are written as GIF and WebP files.
  libgif-dev libwebp-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
  xvfb xauth
  # The tests rasterise and read PDF pages; `cpack -G DEB` needs the
  # Debian tools that find the libraries a program links; the package's
  # tests check it, its desktop entry and its description with their
  # validators.
  poppler-utils dpkg-dev file
  lintian appstream desktop-file-utils
)
if [ "${1:-}" = fuzz ]; then
  # The fuzz targets are built with clang's libFuzzer and sanitizer runtimes.
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
