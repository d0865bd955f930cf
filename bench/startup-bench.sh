#!/usr/bin/env bash
# Times Kelvar.exe from its start to its first painted board (bench/startup_bench.py) under Wine, beside
# the bare main window's start in the same prefix (bench/win32/plain_window.exe), on
# an Xvfb display and in a Wine prefix of its own, both ended when it is done. Uses the build trees
# of scripts/test.sh (KELVAR_BUILD_DIR, build/ci by default); the argument is the number of runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVAR_BUILD_DIR:-$root/build/ci}
exe=$build/windows/frontend/win32/Kelvar.exe
[ -f "$exe" ] || { echo "no $exe: run scripts/test.sh first" >&2; exit 1; }
. "$root/scripts/wine-env.sh"
. "$root/scripts/display-env.sh"
start_display "$build/bench-display"
trap stop_display EXIT
start_wine "$build/bench-wineprefix"
trap 'stop_wine; stop_display' EXIT
/usr/bin/python3 "$root/bench/startup_bench.py" --exe "$exe" --bitmaps "$build/native/bitmaps" --runs "${1:-15}" \
  --baseline "$build/windows/bench/win32/plain_window.exe"
