#!/usr/bin/env bash
# Builds the browser's page: web-build.sh NATIVE_DIR WEB_DIR [cmake options...]. The page needs the
# bitmaps, the install icons and the compiled UI model that a native build makes, so those are
# built first in NATIVE_DIR (configured when it is not yet); the page lands in WEB_DIR/web.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=$1 web=$2
shift 2
. "$root/scripts/web-env.sh"
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVAR_TESTS=OFF -DKELVAR_BENCHMARKS=OFF \
    -DKELVAR_GTK=OFF >/dev/null
fi
cmake --build "$native" --target kelvar_bitmaps kelvar_web_icons kelvar_ui_model >/dev/null
cmake -S "$root" -B "$web" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/emscripten.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DKELVAR_BITMAP_DIR="$native/bitmaps" \
  -DKELVAR_UI_MODEL_SOURCE="$native/resources/UiModelTable.cpp" "$@" >"$web.configure.log" 2>&1 ||
  { cat "$web.configure.log"; exit 1; }
cmake --build "$web"
