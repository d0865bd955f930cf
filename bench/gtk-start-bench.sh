#!/usr/bin/env bash
# kelvar's start as the X server reports it (bench/xdamage/start_watch): from the start to the first
# damage of the New-puzzle dialog (its first paint) and to the last damage of the main window (its
# first board painted), beside the first paint of a bare GTK window of the dialog's size
# (bench/gtk/PlainWindow.cpp), the runs taking turns, on an Xvfb display of its own with openbox.
# Usage: bench/gtk-start-bench.sh [RUNS [KELVAR...]]; uses the native tree (KELVAR_NATIVE_DIR,
# build/native), and its kelvar unless others are named, which then take turns too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVAR_NATIVE_DIR:-$root/build/native}
runs=${1:-21}
shift || true
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$build/frontend/gtk/kelvar")
watch=$build/bench/start_watch plain=$build/bench/plain_gtk_window
for file in "${programs[@]}" "$watch" "$plain"; do
  [ -f "$file" ] || { echo "no $file: build the native tree first" >&2; exit 1; }
done
. "$root/scripts/display-env.sh"
start_display "$build/gtk-start-display"
home=$(mktemp -d)
trap 'stop_display; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
declare -A dialog board
bare=()
size=
for _ in $(seq "$runs"); do
  for i in "${!programs[@]}"; do
    rm -rf "$XDG_CONFIG_HOME"
    out=$("$watch" --until Kelvar -- "${programs[$i]}")
    dialog[$i]+="$(awk '/^New Cross-Sums Puzzle / {print $5}' <<<"$out") "
    board[$i]+="$(awk '/^Kelvar / {print $5}' <<<"$out") "
    size=$(awk '/^New Cross-Sums Puzzle / {print $NF}' <<<"$out")
  done
  out=$("$watch" --until Plain -- "$plain" "${size%x*}" "${size#*x}")
  bare+=("$(awk '/^Plain / {print $3}' <<<"$out")")
done
summary() {
  printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {printf "median %s ms, min %s, max %s", a[int((NR + 1) / 2)], a[1], a[NR]}'
}
echo "bare GTK window ($size) first paint: $(summary "${bare[@]}")"
for i in "${!programs[@]}"; do
  echo "${programs[$i]}"
  echo "  New-puzzle dialog first paint:  $(summary ${dialog[$i]})"
  echo "  first board painted:            $(summary ${board[$i]})"
done
