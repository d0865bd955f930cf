#!/usr/bin/env bash
# Times a new puzzle from Enter in the New-puzzle dialog to the new board painted
# (bench/new_puzzle_bench.py), for Kelvar.exe under Wine and for kelvar, on an Xvfb display and in a
# Wine prefix of their own, both ended when it is done. Uses the build trees of scripts/test.sh
# (KELVAR_BUILD_DIR, build/ci by default); the argument is the number of runs per size.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVAR_BUILD_DIR:-$root/build/ci}
exe=$build/windows/frontend/win32/Kelvar.exe
gtk=$build/native/frontend/gtk/kelvar
watch=$build/native/bench/damage_watch
for file in "$exe" "$gtk" "$watch"; do
  [ -f "$file" ] || { echo "no $file: run scripts/test.sh first" >&2; exit 1; }
done
. "$root/scripts/wine-env.sh"
. "$root/scripts/display-env.sh"
start_display "$build/new-puzzle-display"
trap stop_display EXIT
start_wine "$build/new-puzzle-wineprefix"
trap 'stop_wine; stop_display' EXIT
for program in ${KELVAR_BENCH_PROGRAMS:-win32 gtk}; do
  [ $program = win32 ] && file=$exe || file=$gtk
  /usr/bin/python3 "$root/bench/new_puzzle_bench.py" --program $program --exe "$file" \
    --bitmaps "$build/native/bitmaps" --damage-watch "$watch" --runs "${1:-100}" ${2:+--sizes $2}
done
