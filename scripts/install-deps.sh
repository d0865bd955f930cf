#!/usr/bin/env bash
# Installs the Debian 12 packages that Kelvar needs, as root: `run` for building and running the
# native programs, `game` for building Kelvar.exe and running it under Wine, `web` for building the
# browser's page and serving it, `test` (the default) for every build and test, Windows, Wine and
# the browser included.
# Packages already present are left alone, so a second run costs only the check.
set -euo pipefail

run=(build-essential cmake ninja-build pkg-config libpng-dev zlib1g-dev libgtk-3-dev libcairo2-dev
     libfreetype-dev fonts-dejavu-core gettext)
tests=(googletest libgtest-dev libgmock-dev libbenchmark-dev
       clang libclang-rt-14-dev
       unrtf python3 dpkg-dev lintian appstream clang-format-14 clang-tidy-14 poppler-utils
       desktop-file-utils xdg-utils shared-mime-info libglib2.0-bin
       at-spi2-core python3-pyatspi)
windows=(g++-mingw-w64-i686 gcc-mingw-w64-i686 binutils-mingw-w64-i686
         wine wine32:i386 fonts-wine xvfb xdotool imagemagick x11-apps x11-utils openbox nsis)
# emscripten builds the page, zopfli and brotli precompress it; Chromium, its driver and selenium
# play it in the tests.
web=(emscripten brotli zopfli)
browser=(chromium chromium-driver python3-selenium)

case "${1:-test}" in
  run) want=("${run[@]}") ;;
  game) want=("${run[@]}" "${windows[@]}") ;;
  web) want=("${run[@]}" "${web[@]}") ;;
  test) want=("${run[@]}" "${tests[@]}" "${windows[@]}" "${web[@]}" "${browser[@]}") ;;
  *) echo "usage: $0 [run|game|web|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

export DEBIAN_FRONTEND=noninteractive
case " ${missing[*]} " in
  *:i386*) dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386 ;;
esac
# Several builds on one machine may install at once: wait for the package lock, do not fail on it.
apt=(apt-get -o DPkg::Lock::Timeout=900)
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
