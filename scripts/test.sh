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

# CTest as asked, failing also when any test was skipped: here everything a test needs is present.
run_tests() {
  local log
  log=$(mktemp)
  ctest "$@" 2>&1 | tee "$log"
  if grep -q '(Skipped)' "$log"; then
    rm -f "$log"
    echo "some tests were skipped; every test must run here" >&2
    return 1
  fi
  rm -f "$log"
}

configure_and_build() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >"$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
  cmake --build "$dir" -j "$jobs"
}

mkdir -p "$build"

step "format (clang-format-14 with .clang-format)"
bash "$root/scripts/format.sh" --check

# The sources include generated headers, so the tree is built before clang-tidy reads it.
step "native build, clang-tidy-14 with .clang-tidy, and tests"
configure_and_build "$build/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo
bash "$root/scripts/tidy.sh" "$build/native" "$jobs"
run_tests --test-dir "$build/native" -L 'unit|e2e' -LE display --output-on-failure -j "$jobs"

# -O3 warns where -O2 does not, and the benchmarks and the run scripts build Release.
step "Release build and unit tests"
configure_and_build "$build/release" -DCMAKE_BUILD_TYPE=Release
run_tests --test-dir "$build/release" -L unit -LE display --output-on-failure -j "$jobs"

step "AddressSanitizer and UndefinedBehaviorSanitizer"
configure_and_build "$build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DKELVAR_SANITIZE=ON -DKELVAR_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_tests --test-dir "$build/sanitize" -L 'unit|e2e' -LE display --output-on-failure -j "$jobs"

step "fuzzing the template and game readers"
CC=clang CXX=clang++ configure_and_build "$build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVAR_FUZZ=ON -DKELVAR_TESTS=ON -DKELVAR_BENCHMARKS=OFF
run_tests --test-dir "$build/fuzz" -L fuzz --output-on-failure --no-tests=ignore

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
run_tests --test-dir "$build/windows" -L unit -LE display --output-on-failure -j "$jobs"

step "Win32 front end under Wine on Xvfb"
run_tests --test-dir "$build/windows" -L unit -L display --output-on-failure -j "$jobs"

step "Kelvar.exe played from outside under Wine on Xvfb"
run_tests --test-dir "$build/windows" -L e2e -L display -LE installer --output-on-failure

# The GTK front end shares the display above, one test at a time.
step "GTK front end on Xvfb"
NO_AT_BRIDGE=1 run_tests --test-dir "$build/native" -L display --output-on-failure

# The page: its unit tests under node, the scenarios in headless Chromium, and the web keys in a
# Chromium window on the display above.
step "the page in the browser"
bash "$root/scripts/web-build.sh" "$build/native" "$build/web" -DKELVAR_TESTS=ON
run_tests --test-dir "$build/web" -L unit --output-on-failure -j "$jobs"
run_tests --test-dir "$build/web" -L e2e --output-on-failure

step "Debian package of kelvar and kelvar-puzzle"
rm -f "$build/native"/kelvar_*.deb
(cd "$build/native" && cpack -G DEB >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log"; exit 1; }
deb=$(ls "$build/native"/kelvar_*.deb)
dpkg-deb -f "$deb" Maintainer | grep -qx 'Kelvar developers <noreply@kelvar.invalid>' || { echo "wrong maintainer"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q 'libgtk-3-0' || { echo "no library dependencies found"; exit 1; }
# Lintian at its default level: neither errors nor warnings.
lintian --fail-on error,warning "$deb"
id=invalid.kelvar.Kelvar
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/games/kelvar ./usr/games/kelvar-puzzle ./usr/share/applications/$id.desktop \
            ./usr/share/metainfo/$id.metainfo.xml ./usr/share/man/man6/kelvar.6.gz \
            ./usr/share/man/man6/kelvar-puzzle.6.gz ./usr/share/doc/kelvar/changelog.gz \
            ./usr/share/doc/kelvar/copyright ./usr/share/mime/packages/kelvar.xml \
            ./usr/share/icons/hicolor/scalable/apps/$id.svg \
            ./usr/share/icons/hicolor/scalable/mimetypes/application-x-kelvar-game.svg; do
  grep -qx "$file" <<<"$contents" || { echo "the package lacks $file"; exit 1; }
done
for size in 16 32 48 64 128 256; do
  grep -qx "./usr/share/icons/hicolor/${size}x$size/apps/$id.png" <<<"$contents" ||
    { echo "the package lacks the $size px icon"; exit 1; }
  grep -qx "./usr/share/icons/hicolor/${size}x$size/mimetypes/application-x-kelvar-game.png" <<<"$contents" ||
    { echo "the package lacks the $size px icon of saved games"; exit 1; }
done
rm -rf "$build/package" && dpkg -x "$deb" "$build/package"
appstreamcli validate --no-net "$build/package/usr/share/metainfo/$id.metainfo.xml"
bash "$root/tests/e2e/desktop-files.sh" "$build/package" "$build/desktop-files"
"$build/package/usr/games/kelvar" --version | grep -qx "kelvar $(dpkg-deb -f "$deb" Version)" ||
  { echo "kelvar from the package names another version"; exit 1; }
# The installed tool draws with the bitmaps built into it.
"$build/package/usr/games/kelvar-puzzle" --rows 6 --columns 6 --seed 1 --image "$build/package-board.png" >/dev/null
[ "$(head -c 8 "$build/package-board.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
  { echo "kelvar-puzzle from the package wrote no PNG"; exit 1; }
python3 "$root/tests/e2e/game/run_scenario.py" --program gtk --exe "$build/package/usr/games/kelvar" \
  --bitmaps "$build/native/bitmaps" --work "$build/package-first-run" first-run

step "zip of Kelvar.exe"
rm -f "$build/windows"/Kelvar-*-win32.zip
(cd "$build/windows" && cpack -G ZIP >"$build/cpack-zip.log" 2>&1) || { cat "$build/cpack-zip.log"; exit 1; }
zip=$(ls "$build/windows"/Kelvar-*-win32.zip)
top=$(basename "$zip" .zip)
listing=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(n for n in zipfile.ZipFile(sys.argv[1]).namelist() if not n.endswith("/"))))' "$zip")
expected=$(printf '%s\n' "$top/Kelvar.exe" "$top/LICENSE.txt" "$top/README.txt" "$top/THIRD-PARTY.txt")
[ "$listing" = "$expected" ] || { printf 'the zip holds:\n%s\nnot:\n%s\n' "$listing" "$expected"; exit 1; }
rm -rf "$build/zip" && python3 -m zipfile -e "$zip" "$build/zip"
python3 "$root/tests/e2e/game/run_scenario.py" --program win32 --exe "$build/zip/$top/Kelvar.exe" \
  --bitmaps "$build/native/bitmaps" --work "$build/zip-first-run" first-run

# The installer of the same files, installed, used and uninstalled under Wine on the display.
step "installer of Kelvar.exe under Wine on Xvfb"
rm -f "$build/windows"/Kelvar-*-setup.exe
(cd "$build/windows" && cpack -G NSIS >"$build/cpack-nsis.log" 2>&1) || { cat "$build/cpack-nsis.log"; exit 1; }
run_tests --test-dir "$build/windows" -L installer --output-on-failure
