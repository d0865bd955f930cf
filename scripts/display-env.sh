# Sourced: gives this shell an X display of its own (Xvfb, which picks a free number) with the
# openbox window manager on it, and exports DISPLAY; stop_display ends both by their process ids.
# Start it before Wine, so that Wine's desktop process starts on this display too.
wait_for_file() {
  local file=$1 tries=100
  while [ ! -s "$file" ] && [ $tries -gt 0 ]; do sleep 0.05; tries=$((tries - 1)); done
  [ -s "$file" ]
}

start_display() {
  local dir=$1
  mkdir -p "$dir"
  rm -f "$dir/display" "$dir/openbox.ready"
  # KELVAR_SCREEN: a larger screen for the benchmarks of the largest boards.
  Xvfb -displayfd 3 -screen 0 "${KELVAR_SCREEN:-1024x768}x24" -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for_file "$dir/display" || { echo "Xvfb did not start; see $dir/xvfb.log" >&2; return 1; }
  export DISPLAY=":$(tr -d '\n' <"$dir/display")"
  openbox --startup "sh -c 'echo ready >$dir/openbox.ready'" >"$dir/openbox.log" 2>&1 &
  openbox_pid=$!
  wait_for_file "$dir/openbox.ready" || { echo "openbox did not start; see $dir/openbox.log" >&2; return 1; }
}

stop_display() {
  if [ -n "${openbox_pid:-}" ]; then kill "$openbox_pid" 2>/dev/null || true; fi
  if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  openbox_pid= xvfb_pid=
}
