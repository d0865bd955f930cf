#!/usr/bin/env bash
# Installs what is missing, builds the game's page for the browser and serves it on 127.0.0.1
# (python3's http.server) until stopped with Ctrl+C. run-web.sh [PORT], 8000 by default.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}
bash "$root/scripts/install-deps.sh" web
build=${KELVAR_BUILD_DIR:-$root/build/run}
bash "$root/scripts/web-build.sh" "$build/native" "$build/web" -DKELVAR_TESTS=OFF >/dev/null
echo "Kelvar is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
cd "$build/web/web"
exec python3 -m http.server --bind 127.0.0.1 "$port"
