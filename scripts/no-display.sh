# Sourced by the scripts that start a game: without a display (DISPLAY unset) they say so in one
# line and print a puzzle with kelvar-puzzle instead, passing their arguments on.
#   . scripts/no-display.sh; without_display_print_puzzle "$@"
without_display_print_puzzle() {
  if [ -z "${DISPLAY:-}" ]; then
    echo "No display (DISPLAY is not set): printing a puzzle with kelvar-puzzle instead." >&2
    exec bash "$root/scripts/puzzle.sh" "$@"
  fi
}
