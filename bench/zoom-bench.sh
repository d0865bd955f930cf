#!/usr/bin/env bash
# A zoom change and a resize at 25 x 25 and 400 %, to the last paint, on both desktop programs:
# kelvar's zoom_bench and Kelvar.exe's repaint_bench under Wine, on a screen that holds the
# 2,600-pixel board. After scripts/test.sh has built both trees (or give the build folder):
#   bench/zoom-bench.sh [REPETITIONS [BUILD]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
repetitions=${1:-50}
build=$(cd "${2:-$root/build/ci}" && pwd)
. "$root/scripts/display-env.sh"
. "$root/scripts/wine-env.sh"
KELVAR_SCREEN=3000x3000 start_display "$build/zoom-bench-display"
trap stop_display EXIT
echo "kelvar (GTK)"
NO_AT_BRIDGE=1 "$build/native/bench/zoom_bench" "$repetitions"
start_wine "$build/zoom-bench-wineprefix"
trap 'stop_wine; stop_display' EXIT
echo "Kelvar.exe under Wine"
wine "$build/windows/bench/win32/repaint_bench.exe" "$repetitions" 2>&1 | grep -vE '^(fixme|err):'
