#!/usr/bin/env bash
# Formats every C++ source of the tree (build/ left out) with clang-format-14 and .clang-format;
# with --check it changes nothing, names each file that is not formatted and fails.
#   scripts/format.sh [--check] [TREE]    (TREE: the repository by default)
set -euo pipefail
check=false
if [ "${1:-}" = --check ]; then
  check=true
  shift
fi
tree=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$tree"
mapfile -d '' files < <(find . \( -path ./build -o -path ./.git \) -prune -o \
                          -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ ${#files[@]} -eq 0 ] && exit 0
if $check; then
  clang-format-14 --style=file --dry-run --Werror "${files[@]}"
else
  clang-format-14 --style=file -i "${files[@]}"
fi
