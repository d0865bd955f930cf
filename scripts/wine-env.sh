# Sourced: gives this shell a fresh 32-bit Wine prefix with its fonts and a persistent
# wineserver, which stop_wine ends. Wine's helpers inherit output handles, so the server's
# output goes to a file, never to a pipe that a caller waits on.
start_wine() {
  local prefix=$1
  export WINEARCH=win32 WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$prefix"
  mkdir -p "$prefix"
  wineboot -i >"$prefix.boot.log" 2>&1
  # This Wine does not read its own font folder; without the files dialogs grow.
  mkdir -p "$prefix/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
  wineserver -k >/dev/null 2>&1 || true
  wineserver -p >"$prefix.server.log" 2>&1
  # Start the background services now, with their output in a file: started by the first test
  # program they would inherit CTest's pipe and keep it open until CTest gives up.
  wine cmd /c exit >"$prefix.warmup.log" 2>&1 </dev/null
}

stop_wine() {
  wineserver -k >/dev/null 2>&1 || true
}
