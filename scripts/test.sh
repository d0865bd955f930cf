#!/usr/bin/env bash
# Installs what is missing, builds everything (native, Release, sanitizers, Windows, fuzzing) and
# runs every test. Build trees go to build/ci unless KELVAR_BUILD_DIR says otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh test
build=${KELVAR_BUILD_DIR:-$root/build/ci}
jobs=$(nproc)

step() { printf '\n=== %s\n' "$*"; }

configure_and_build() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >"$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
  cmake --build "$dir" -j "$jobs"
}

mkdir -p "$build"

step "native build and tests"
configure_and_build "$build/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$build/native" -L 'unit|e2e' --output-on-failure -j "$jobs"

# -O3 warns where -O2 does not, and the benchmarks and the run scripts build Release.
step "Release build and unit tests"
configure_and_build "$build/release" -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$build/release" -L unit --output-on-failure -j "$jobs"

step "AddressSanitizer and UndefinedBehaviorSanitizer"
configure_and_build "$build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DKELVAR_SANITIZE=ON -DKELVAR_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$build/sanitize" -L 'unit|e2e' --output-on-failure -j "$jobs"

step "fuzzing the template and game readers"
CC=clang CXX=clang++ configure_and_build "$build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVAR_FUZZ=ON -DKELVAR_TESTS=ON -DKELVAR_BENCHMARKS=OFF
ctest --test-dir "$build/fuzz" -L fuzz --output-on-failure --no-tests=ignore

step "Windows build, tests under Wine"
configure_and_build "$build/windows" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DKELVAR_BITMAP_DIR="$build/native/bitmaps"
. "$root/scripts/wine-env.sh"
. "$root/scripts/display-env.sh"
# The display first: Wine's desktop process, started with the prefix, stays on it.
start_display "$build/display"
trap stop_display EXIT
start_wine "$build/wineprefix"
trap 'stop_wine; stop_display' EXIT
ctest --test-dir "$build/windows" -L windows --output-on-failure -j "$jobs"

step "Win32 front end under Wine on Xvfb"
ctest --test-dir "$build/windows" -L win32 --output-on-failure -j "$jobs"

step "Kelvar.exe played from outside under Wine on Xvfb"
ctest --test-dir "$build/windows" -L e2e --output-on-failure

# The GTK front end shares the display above, one test at a time.
step "GTK front end on Xvfb"
NO_AT_BRIDGE=1 ctest --test-dir "$build/native" -L gtk --output-on-failure

step "Debian package of kelvar"
rm -f "$build/native"/kelvar_*.deb
(cd "$build/native" && cpack -G DEB >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls "$build/native"/kelvar_*.deb)
dpkg-deb -f "$deb" Maintainer | grep -qx 'Kelvar developers <noreply@kelvar.invalid>' || { echo "wrong maintainer"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q 'libgtk-3-0' || { echo "no library dependencies found"; exit 1; }
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/kelvar ./usr/share/applications/kelvar.desktop \
            ./usr/share/icons/hicolor/16x16/apps/kelvar.png ./usr/share/icons/hicolor/32x32/apps/kelvar.png; do
  grep -qx "$file" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
done
rm -rf "$build/package" && dpkg -x "$deb" "$build/package"
python3 "$root/tests/e2e/game/run_scenario.py" --program gtk --exe "$build/package/usr/bin/kelvar" \
  --bitmaps "$build/native/bitmaps" --work "$build/package-first-run" first-run
