#!/usr/bin/env bash
# Installs what is missing, builds the game natively and starts it (kelvar, the GTK program) on the
# current display. Without a display it says so and prints a puzzle with kelvar-puzzle instead,
# passing the arguments on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/no-display.sh"
without_display_print_puzzle "$@"
bash "$root/scripts/install-deps.sh" run
build=${KELVAR_BUILD_DIR:-$root/build/run}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVAR_TESTS=OFF -DKELVAR_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target kelvar >/dev/null
exec "$build/frontend/gtk/kelvar"
