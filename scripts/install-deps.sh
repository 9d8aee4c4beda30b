#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the desktop game need.
# Idempotent and non-interactive; runs as root or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev librecast-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libstb-dev
  libepoxy-dev libgl1-mesa-dri libegl1 libegl-dev libegl-mesa0
  libbullet-dev
  libtinygltf-dev
  xvfb xauth
)
# The fuzz pass (scripts/fuzz.sh): clang with libFuzzer and its sanitizer runtimes.
PACKAGES+=(clang-14 libclang-rt-14-dev)

if ! command -v apt-get >/dev/null 2>&1; then
  echo "install-deps: no apt-get here. Install these packages (or your system's equivalents) by hand:" >&2
  echo "  ${PACKAGES[*]}" >&2
  exit 1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "install-deps: not root and no sudo; as root run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
