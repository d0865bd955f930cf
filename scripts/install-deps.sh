#!/usr/bin/env bash
# Installs every package the build and the tests need on a fresh Debian 12, as root.
# Packages already present are left alone, so a second run costs only the check.
set -euo pipefail

native=(build-essential cmake ninja-build pkg-config git
        googletest libgtest-dev libgmock-dev libbenchmark-dev
        libpng-dev zlib1g-dev
        clang libclang-rt-14-dev
        unrtf)
windows=(g++-mingw-w64-i686 gcc-mingw-w64-i686 binutils-mingw-w64-i686
         wine wine32:i386 fonts-wine xvfb xdotool imagemagick x11-apps openbox)

want=("${native[@]}")
[ "${KELVAR_NATIVE_ONLY:-0}" = 1 ] || want+=("${windows[@]}")

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

export DEBIAN_FRONTEND=noninteractive
case " ${missing[*]} " in
  *:i386*) dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386 ;;
esac
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
