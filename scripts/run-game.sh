#!/usr/bin/env bash
# Builds Kelvar.exe (a native build first, for the bitmaps) and starts it under Wine on the current
# display, in a Wine prefix of its own that is made on first use. Without a display it says so and
# prints a puzzle with kelvar-puzzle instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/no-display.sh"
without_display_print_puzzle "$@"
bash "$root/scripts/install-deps.sh" game
build=${KELVAR_BUILD_DIR:-$root/build/game}
mkdir -p "$build"
cmake -S "$root" -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVAR_TESTS=OFF \
      -DKELVAR_BENCHMARKS=OFF >"$build/native.configure.log"
cmake --build "$build/native" --target kelvar_bitmaps >"$build/native.build.log"
cmake -S "$root" -B "$build/windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DKELVAR_TESTS=OFF -DKELVAR_BITMAP_DIR="$build/native/bitmaps" \
      >"$build/windows.configure.log"
cmake --build "$build/windows" --target Kelvar >"$build/windows.build.log"

export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX=${XDG_DATA_HOME:-$HOME/.local/share}/kelvar/wine
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making the Wine prefix $WINEPREFIX (once)..." >&2
  mkdir -p "$WINEPREFIX"
  wineboot -i >"$WINEPREFIX.boot.log" 2>&1
  # This Wine does not read its own font folder; without the files dialogs grow.
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
fi
exec wine "$build/windows/frontend/win32/Kelvar.exe"
