#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when any is missing.
# The one place that names them.
set -euo pipefail

# clang 19 builds the sanitized tests and the fuzzer; llvm-19 brings the symbolizer its sanitizers
# run, without which their reports have no function names and the start-up tests see a warning.
PACKAGES=(
  g++ clang-19 libclang-rt-19-dev llvm-19 cmake make pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libepoxy-dev
  libpng-dev zlib1g-dev libvorbis-dev libogg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri libglx-mesa0 libegl-mesa0
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
