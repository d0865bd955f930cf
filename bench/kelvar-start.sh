#!/usr/bin/env bash
# Start-up of the GTK program: from its start until its main window shows the first board (the
# first puzzle is generated before the window maps), and the peak memory of the running program.
# Usage: bench/kelvar-start.sh KELVAR [RUNS]; needs $DISPLAY with a window manager, and xdotool.
set -euo pipefail
kelvar=$1 runs=${2:-11}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
times=() peaks=()
for _ in $(seq "$runs"); do
  rm -rf "$XDG_CONFIG_HOME"
  start=$(date +%s%N)
  "$kelvar" &
  pid=$!
  until xdotool search --onlyvisible --name '^Kelvar$' >/dev/null 2>&1; do sleep 0.005; done
  end=$(date +%s%N)
  sleep 0.3 # let it paint and settle before the memory is read
  peaks+=("$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  times+=("$(((end - start) / 1000000))")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
echo "start to first board: median $(median "${times[@]}") ms over $runs runs (all: ${times[*]})"
echo "peak resident memory: median $(median "${peaks[@]}") kB"
