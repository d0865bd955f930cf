#!/usr/bin/env bash
# Installs what is missing, builds the game's page for the browser and serves it on 127.0.0.1, its
# files precompressed as a static host would (scripts/serve_page.py), until stopped with Ctrl+C.
# run-web.sh [PORT], 8000 by default.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}
bash "$root/scripts/install-deps.sh" web
build=${KELVAR_BUILD_DIR:-$root/build/run}
bash "$root/scripts/web-build.sh" "$build/native" "$build/web" -DKELVAR_TESTS=OFF >/dev/null
echo "Kelvar is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 "$root/scripts/serve_page.py" "$build/web/web" "$port"
