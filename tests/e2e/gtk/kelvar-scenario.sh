#!/usr/bin/env bash
# Drives the GTK program `kelvar` from outside on $DISPLAY (which needs a window manager, for the
# close box), in a home folder of its own. Usage: kelvar-scenario.sh SCENARIO KELVAR
#   cancel-at-start  closing the first New-puzzle dialog during its run ends with 255 before the
#                    game's window ever shows, and writes no switch
set -euo pipefail
scenario=$1 kelvar=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory
settings=$XDG_CONFIG_HOME/kelvar/settings.ini
main_seen=0

fail() { echo "FAIL ($scenario): $*" >&2; exit 1; }

# The id of the visible window titled exactly $1, within 20 seconds.
wait_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    xdotool search --onlyvisible --name '^Kelvar$' >/dev/null 2>&1 && main_seen=1
    sleep 0.1
  done
  return 1
}

focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }

# The program's exit status, within 20 seconds.
wait_exit() {
  for _ in $(seq 200); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1" && return 0 || return $?
    fi
    sleep 0.1
  done
  kill "$1"
  fail "still running"
}

case $scenario in
  cancel-at-start)
    # Settings whose layout searches run for many seconds, whatever the seed.
    mkdir -p "$(dirname "$settings")"
    printf '[Kelvar]\nRow Count=25\nColumn Count=25\nRatio=80\nMin Field Size=5\nMax Field Size=5\n' >"$settings"
    "$kelvar" &
    pid=$!
    dialog=$(wait_window 'New Cross-Sums Puzzle') || fail "the New-puzzle dialog never showed"
    focus "$dialog"
    xdotool key alt+F4
    status=0
    wait_exit "$pid" || status=$?
    [ "$status" -eq 255 ] || fail "exit status $status, not 255"
    [ "$main_seen" -eq 0 ] || fail "the game's window showed"
    if grep -q 'Track Mouse' "$settings"; then fail "a switch was written"; fi
    ;;
  *)
    echo "usage: $0 cancel-at-start KELVAR" >&2
    exit 2
    ;;
esac
echo "passed: $scenario"
