#!/usr/bin/env bash
# Refreshes the message catalogs after a change of texts: writes po/kelvar.pot from the resource
# script and the sources, then merges it into every po/<language>.po (new texts come in empty,
# changed ones marked fuzzy, both for a translator to fill in; texts gone are dropped).
# Usage: scripts/update-catalogs.sh [NATIVE_BUILD_DIR]   (default build/native, configured)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/native}
cd "$root"
cmake --build "$build" --target kelvar-ui-model >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The About box's version line changes with every release and reads the same in every language.
echo '#define KELVAR_ABOUT_VERSION ""' >"$work/version.h"
"$build/tools/ui-model/kelvar-ui-model" --pot resources/ResourceIds.h "$work/version.h" \
  resources/Kelvar.rc "$work/script.pot"

# In the sources, translate("...") marks a text shown where it stands and translatable("...") one
# kept in a table and translated where it is shown; {name} in a text stands for a value filled in.
# A "Translators:" comment goes with its text.
git ls-files 'generation/PuzzleLevel.h' 'shell/*.cpp' 'shell/*.h' 'hints/*.cpp' 'hints/*.h' 'tools/kelvar-puzzle/*.cpp' \
  'tools/kelvar-puzzle/*.h' 'frontend/*.cpp' 'frontend/*.h' 'game/*.cpp' 'template/*.cpp' \
  'platform/*.cpp' >"$work/files"
xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=translate --keyword=translatable --keyword=LevelNames:1 \
  --add-comments=Translators: \
  --add-location=file --sort-by-file --files-from="$work/files" --output="$work/code.pot"

{
  cat <<'HEADER'
# The texts of Kelvar's programs, in English, for the translations po/<language>.po.
# Made by scripts/update-catalogs.sh: do not edit.
msgid ""
msgstr ""
"Project-Id-Version: Kelvar\n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"

HEADER
  cat "$work/script.pot"
  [ -s "$work/code.pot" ] && msgcat --no-wrap --use-first "$work/code.pot" | sed '1,/^$/d'
} >"$work/all.pot"
msguniq --no-wrap --use-first "$work/all.pot" --output-file=po/kelvar.pot

while read -r language; do
  case "$language" in '' | '#'*) continue ;; esac
  if [ -f "po/$language.po" ]; then
    msgmerge --quiet --no-wrap --no-fuzzy-matching --update --backup=none "po/$language.po" po/kelvar.pot
  else
    msginit --no-translator --no-wrap --locale="$language" --input=po/kelvar.pot --output-file="po/$language.po"
  fi
done <po/LINGUAS
# What is left to translate.
for po in po/*.po; do
  echo "$po: $(msgattrib --untranslated --no-obsolete "$po" | grep -c '^msgid' || true) untranslated," \
    "$(msgattrib --only-fuzzy --no-obsolete "$po" | grep -c '^msgid' || true) fuzzy"
done
