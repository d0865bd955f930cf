# End-to-end checks of kelvar-puzzle's --save-game and --game: a saved puzzle printed again, its
# board drawn as saved, refused files with their line, and the options --game does not take.
# cmake -DPUZZLE=<kelvar-puzzle> -DWORK=<scratch folder> -P GameCli.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CliCheck.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Generated and saved, then printed from the file: the grid and the solution byte for byte, the
# layout line without the search's figures, the first line naming the file.
set(game "${WORK}/seed7.kelvar")
run_puzzle(--rows 6 --columns 6 --seed 7 --save-game "${game}")
expect("save: exit code" "${code}" 0)
set(generated "${out}")
run_puzzle(--game "${game}")
expect("game: exit code" "${code}" 0)
expect("game: stderr" "${err}" "")
string(REGEX REPLACE "^seed 7\n" "game ${game}\n" expected "${generated}")
string(REGEX REPLACE " undecided 0 callbacks [0-9]+ backtracks [0-9]+ result 1" "" expected "${expected}")
expect("game: stdout" "${out}" "${expected}")

file(STRINGS "${game}" lines)
list(GET lines 0 header)
expect("saved file: first line" "${header}" "Kelvar game 1")
list(FIND lines "seed 7" seed_line)
if(seed_line EQUAL -1)
  message(FATAL_ERROR "saved file: no seed line in\n${lines}")
endif()
# A template's puzzle is not its seed's, nor is a later fill.
run_puzzle(--seed 7 --fills 2 --save-game "${WORK}/fills.kelvar")
file(STRINGS "${WORK}/fills.kelvar" fills_lines)
list(FIND fills_lines "seed 7" fills_seed)
expect("second fill: no seed line" "${fills_seed}" -1)

# The board as saved: locked values across the first row change the picture; --answers fills it.
file(READ "${game}" text)
string(REGEX MATCH "cells\n[^\n]*" first_row "${text}")
string(REGEX REPLACE "^cells\n" "" first_row "${first_row}")
set(played "${WORK}/played.kelvar")
string(REGEX REPLACE "\\.( |\n)" "1L\\1" played_row "${first_row}\n")
string(REPLACE "cells\n${first_row}\n" "cells\n${played_row}" played_text "${text}")
file(WRITE "${played}" "${played_text}")
foreach(variant "fresh|${game}|" "played|${played}|" "answers|${played}|--answers")
  string(REPLACE "|" ";" variant "${variant}")
  list(GET variant 0 name)
  list(GET variant 1 file)
  list(GET variant 2 extra)
  run_puzzle(--game "${file}" --image "${WORK}/${name}.png" ${extra})
  expect("image ${name}: exit code" "${code}" 0)
  expect("image ${name}: stderr" "${err}" "")
  file(READ "${WORK}/${name}.png" ${name} HEX)
endforeach()
if(fresh STREQUAL played OR played STREQUAL answers)
  message(FATAL_ERROR "the saved values do not show in the image")
endif()

# Refusals: "kelvar-puzzle: FILE: Line N: MESSAGE", nothing on stdout, exit code 1.
string(REPLACE "time 0" "time x" bad_time "${text}")
file(WRITE "${WORK}/bad-time.kelvar" "${bad_time}")
string(REPLACE "Kelvar game 1" "Kelvar game 3" later "${text}")
file(WRITE "${WORK}/later.kelvar" "${later}")
foreach(case "bad-time.kelvar|Line 19: the time must be 0 to 4294967295 milliseconds"
             "later.kelvar|Line 1: a game file of another version"
             "missing.kelvar|No such file or directory")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 message)
  run_puzzle(--game "${WORK}/${name}")
  expect("${name}: exit code" "${code}" 1)
  expect("${name}: stdout" "${out}" "")
  if(NOT err MATCHES "^kelvar-puzzle: ${WORK}/${name}: ${message}\n$")
    message(FATAL_ERROR "${name}: stderr was: ${err}")
  endif()
endforeach()

# --game reads a puzzle instead of making one: the options of a generation are refused.
foreach(option "--seed;1" "--template;${WORK}/t.txt" "--save-game;${WORK}/again.kelvar" "--rows;5")
  run_puzzle(--game "${game}" ${option})
  expect("--game with ${option}: exit code" "${code}" 2)
  list(GET option 0 name)
  expect("--game with ${option}: stderr" "${err}" "kelvar-puzzle: --game takes only --image, --answers, --count and --explain, not ${name}\n")
endforeach()

# A failed save: the path, then the message, exit code 1.
run_puzzle(--seed 1 --save-game "${WORK}/no/such/folder/g.kelvar")
expect("failed save: exit code" "${code}" 1)
expect("failed save: stderr" "${err}" "kelvar-puzzle: ${WORK}/no/such/folder/g.kelvar: No such file or directory\n")

# A puzzle made at a difficulty keeps its level in the file, and --count counts a game's puzzle.
set(easy "${WORK}/easy.kelvar")
run_puzzle(--rows 8 --columns 8 --seed 3 --difficulty easy --count --save-game "${easy}")
expect("easy save: exit code" "${code}" 0)
string(REGEX MATCH "solutions [^\n]*\n" generated_count "${out}")
file(STRINGS "${easy}" easy_lines)
list(FIND easy_lines "difficulty easy" easy_level)
if(easy_level EQUAL -1)
  message(FATAL_ERROR "easy save: no difficulty line in\n${easy_lines}")
endif()
run_puzzle(--game "${easy}" --count)
expect("easy game --count: exit code" "${code}" 0)
expect("easy game --count: solutions" "${generated_count}" "solutions 1\n")
if(NOT out MATCHES "\nsolutions 1\n$")
  message(FATAL_ERROR "easy game --count: stdout was: ${out}")
endif()

# --explain solves a game's puzzle from its entries: with none, as the generated run does; with a
# wrong one, that comes first, and a right one is kept.
run_puzzle(--rows 8 --columns 8 --seed 3 --difficulty easy --explain)
string(FIND "${out}" "step 1:" steps_at)
string(SUBSTRING "${out}" ${steps_at} -1 generated_steps)
run_puzzle(--game "${easy}" --explain)
expect("easy game --explain: exit code" "${code}" 0)
string(FIND "${out}" "step 1:" steps_at)
string(SUBSTRING "${out}" ${steps_at} -1 game_steps)
expect("easy game --explain: steps" "${game_steps}" "${generated_steps}")
file(READ "${easy}" easy_text)
# Row 1 of the cells: r1c2 holds its answer 8, r1c3 a wrong 1 (its answer is 9).
string(REPLACE "cells\n# . . . . # . .\n" "cells\n# 8 1 . . # . .\n" entered_text "${easy_text}")
set(entered "${WORK}/entered.kelvar")
file(WRITE "${entered}" "${entered_text}")
run_puzzle(--game "${entered}" --explain)
expect("entered game --explain: exit code" "${code}" 0)
if(NOT out MATCHES "\nstep 1: Wrong entry: a digit on the board is wrong: Check Entries shows where\nstep 2: " OR
   out MATCHES "so r1c2 is" OR NOT out MATCHES "\nsolved in [0-9]+ steps\n$")
  message(FATAL_ERROR "entered game --explain: stdout was: ${out}")
endif()
