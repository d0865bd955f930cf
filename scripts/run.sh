#!/usr/bin/env bash
# Installs what is missing and builds natively. Without arguments, on a display, starts the game
# (kelvar, the GTK program); with arguments, or without a display, prints a puzzle with
# kelvar-puzzle, which takes the arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" run
build=${KELVAR_BUILD_DIR:-$root/build/run}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVAR_TESTS=OFF -DKELVAR_BENCHMARKS=OFF >/dev/null
if [ $# -eq 0 ] && [ -n "${DISPLAY:-}" ]; then
  cmake --build "$build" --target kelvar >/dev/null
  exec "$build/frontend/gtk/kelvar"
fi
[ -n "${DISPLAY:-}" ] || echo "No display (DISPLAY is not set): printing a puzzle with kelvar-puzzle instead." >&2
cmake --build "$build" --target kelvar-puzzle >/dev/null
exec "$build/tools/kelvar-puzzle/kelvar-puzzle" "$@"
