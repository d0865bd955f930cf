#!/usr/bin/env bash
# Runs clang-tidy-14 with .clang-tidy over the project's own C++ sources listed in a native build
# tree's compile_commands.json (generated sources, under the build tree, left out), in parallel, and
# fails on any warning.
#   scripts/tidy.sh BUILD_DIR [JOBS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: scripts/tidy.sh BUILD_DIR [JOBS]}
jobs=${2:-$(nproc)}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "$build has no compile_commands.json: configure it with CMake first" >&2
  exit 1
fi
tree=$(printf '%s' "$root" | sed 's/[][\.*^$()+?{}|]/\\&/g')
# Headers of our folders, also as the include roots' links in a build tree show them.
run-clang-tidy-14 -quiet -p "$build" -j "$jobs" \
  -header-filter="^$tree/(bench|board|frontend|game|generation|hints|platform|shell|template|tests|tools)/|/include-roots/" \
  "^$tree/(?!build/)"
