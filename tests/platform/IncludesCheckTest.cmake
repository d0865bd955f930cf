# The include check over small trees of one file each: it must refuse every misplaced window
# system header and every include of a layer above, and accept each allowed place.
#   cmake -DCHECK=<CheckIncludes.cmake> -DWORK=<scratch folder> -P IncludesCheckTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckVerdict.cmake)

set(windows "#include <windows.h>")
# path | text | whether the check must pass
set(cases
  "board/Board.cpp|${windows}|FAIL"
  "template/TemplateFile.cpp|  #  include \"Windows.h\"|FAIL"
  "shell/ShellState.h|#include <WINDOWS.H>|FAIL"
  "tests/support/Fake.h|#include <um/windows.h>|FAIL"
  "frontend/win32old/Main.cpp|${windows}|FAIL"
  "frontend/gtk/Main.cpp|${windows}|FAIL"
  "resources/Other.rc|${windows}|FAIL"
  "shell/Input.cpp|#include <gtk/gtk.h>|FAIL"
  "board/Keys.h|#include <gdk/gdkkeysyms.h>|FAIL"
  "frontend/win32/Main.cpp|#include <gtk/gtk.h>|FAIL"
  "platform/win32/ReplaceFile.cpp|${windows}|PASS"
  "frontend/win32/Main.cpp|#include <Windows.h>|PASS"
  "tests/frontend/win32/MainWindowTest.cpp|${windows}|PASS"
  "resources/Kelvar.rc|${windows}|PASS"
  "frontend/gtk/Main.cpp|#include <gtk/gtk.h>|PASS"
  "frontend/web/WebBridge.cpp|#include <emscripten.h>|PASS"
  "shell/Startup.cpp|#include <emscripten.h>|FAIL"
  "frontend/gtk/Main.cpp|#include <emscripten/html5.h>|FAIL"
  "tests/frontend/gtk/MainTest.cpp|#include <gdk/gdk.h>|PASS"
  "board/Board.cpp|// no <windows.h> here|PASS"
  "build/native/Generated.cpp|${windows}|PASS"
  "generation/LayoutGrid.cpp|#include \"board/Board.h\"|FAIL"
  "generation/LayoutGrid.cpp|#include \"platform/Rect.h\"|FAIL"
  "generation/LogicRater.cpp|#include \"hints/Hint.h\"|FAIL"
  "hints/HintEngine.cpp|#include \"board/Board.h\"|FAIL"
  "hints/HintEngine.cpp|#include \"game/SavedGame.h\"|FAIL"
  "generation/LayoutSearch.cpp|#include \"../shell/ShellState.h\"|FAIL"
  "board/ActiveCell.h|#include \"resources/ResourceIds.h\"|FAIL"
  "board/Board.cpp|#include \"shell/ShellState.h\"|FAIL"
  "board/Board.cpp|#include \"template/TemplatePattern.h\"|FAIL"
  "template/TemplateFile.cpp|#include \"shell/TemplateCommands.h\"|FAIL"
  "game/GameFile.cpp|#include \"shell/ShellState.h\"|FAIL"
  "shell/Startup.cpp|#include \"frontend/gtk/GtkPlatform.h\"|FAIL"
  "shell/Startup.cpp|#include \"tools/ui-model/ResourceScript.h\"|FAIL"
  "platform/Menu.h|#include \"board/CellPos.h\"|FAIL"
  "platform/software/Fake.h|#include \"shell/ShellState.h\"|FAIL"
  "platform/UiModel.h|#include \"resources/Other.h\"|FAIL"
  "generation/LayoutSearch.cpp|#include \"generation/LayoutGrid.h\"|PASS"
  "generation/LayoutSearch.cpp|#include \"LayoutGrid.h\"|PASS"
  "hints/HintEngine.cpp|#include \"generation/FieldDeductions.h\"|PASS"
  "shell/Startup.cpp|#include \"hints/HintEngine.h\"|PASS"
  "board/Board.cpp|#include \"generation/LayoutGrid.h\"|PASS"
  "board/Board.cpp|#include \"platform/ImageList.h\"|PASS"
  "template/TemplateFile.cpp|#include \"board/Board.h\"|PASS"
  "shell/Startup.cpp|#include \"template/TemplateFile.h\"|PASS"
  "shell/Startup.cpp|#include \"resources/ResourceIds.h\"|PASS"
  "platform/Dialogs.h|#include \"resources/ResourceIds.h\"|PASS"
  "frontend/gtk/Main.cpp|#include \"shell/ShellState.h\"|PASS"
  "tests/board/BoardTest.cpp|#include \"shell/ShellState.h\"|PASS")

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 path)
  list(GET fields 1 text)
  list(GET fields 2 expected)
  set(tree "${WORK}/${index}")
  math(EXPR index "${index} + 1")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/${path}" "// a file\n${text}\nint x;\n")
  check_verdict("${path} with '${text}'" ${expected} "${CMAKE_COMMAND}" -DROOT=${tree} -P "${CHECK}")
endforeach()
file(REMOVE_RECURSE "${WORK}")

if(failures)
  message(FATAL_ERROR "The include check judged wrongly:${failures}")
endif()
