#!/usr/bin/env bash
# Installs the Debian packages the build needs, once. As root it installs what is missing;
# otherwise it prints the one apt-get line to run.
set -euo pipefail
packages=(
  build-essential cmake pkg-config ccache git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libegl1 libegl-mesa0 libgl1 libgles2 libgl1-mesa-dri
  libfontconfig-dev libicu-dev libpng-dev librsvg2-bin
  fonts-dejavu-core fonts-noto-cjk
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  mono-mcs mono-runtime
  clang libclang-rt-14-dev clang-format clang-tidy
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
