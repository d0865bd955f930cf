#!/usr/bin/env bash
# Installs what is missing, builds kelvar-puzzle natively and runs it; arguments go to kelvar-puzzle.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" run
build=${KELVAR_BUILD_DIR:-$root/build/run}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVAR_TESTS=OFF -DKELVAR_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target kelvar-puzzle >/dev/null
exec "$build/tools/kelvar-puzzle/kelvar-puzzle" "$@"
