#!/usr/bin/env bash
# The desktop's view of an installed kelvar, given the root it was unpacked into: the entry is
# valid and opens saved games, and the MIME database built from the package's share/ knows a saved
# game by its name and, whatever its name, by its first line (of any format version).
# usage: desktop-files.sh ROOT WORK
set -euo pipefail
root=$1 work=$2
share=$root/usr/share
id=invalid.kelvar.Kelvar
type=application/x-kelvar-game
fail() { echo "desktop files: $*" >&2; exit 1; }

desktop-file-validate "$share/applications/$id.desktop"
grep -qx "MimeType=$type;" "$share/applications/$id.desktop" || fail "the entry names no MIME type $type"
grep -qx "Exec=kelvar %f" "$share/applications/$id.desktop" || fail "the entry does not take a file"
for icon in "$share/icons/hicolor/scalable/apps/$id.svg" \
            "$share/icons/hicolor/scalable/mimetypes/application-x-kelvar-game.svg" \
            "$share/icons/hicolor/48x48/mimetypes/application-x-kelvar-game.png"; do
  [ -s "$icon" ] || fail "no $icon"
done

rm -rf "$work" && mkdir -p "$work/data" "$work/files"
cp -r "$share/mime" "$work/data/mime"
update-mime-database "$work/data/mime" >"$work/update-mime.log" 2>&1 || { cat "$work/update-mime.log"; fail "update-mime-database failed"; }
printf 'Kelvar game 1\n' >"$work/files/some.kelvar"
printf 'Kelvar game 7\n' >"$work/files/later-format"
printf 'not a game\n' >"$work/files/other.txt"
# GNOME's way (gio) reads the MIME database of XDG_DATA_DIRS.
query() {
  XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$work/data:/usr/share" XDG_DATA_HOME="$work/home" \
    xdg-mime query filetype "$1"
}
for file in some.kelvar later-format; do
  [ "$(query "$work/files/$file")" = "$type" ] || fail "$file is $(query "$work/files/$file"), not $type"
done
[ "$(query "$work/files/other.txt")" = text/plain ] || fail "other.txt is $(query "$work/files/other.txt")"
echo "desktop files: entry, icons and $type as installed"
