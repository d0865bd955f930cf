# End-to-end checks of kelvar-puzzle's generation runs: whole outputs for fixed seeds, the
# refusal of every bad option with exit code 2 and one line on stderr, and --help.
# cmake -DPUZZLE=<kelvar-puzzle> -DEXPECTED=<folder of expected outputs> -P PuzzleCli.cmake

set(failures "")

# Runs the tool on the arguments after `name` and leaves code, out and err in the caller.
macro(puzzle name)
  execute_process(COMMAND "${PUZZLE}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(current "${name}")
endmacro()

function(fail why)
  set(failures "${failures}${current}: ${why}\n" PARENT_SCOPE)
endfunction()

# The outputs of a correct implementation, byte for byte; the fourth one's fill starts afresh four
# times. --explain adds the solve by hints: solved at every level, stuck where several solutions
# are (rows6-seed1).
foreach(case
    "rows6-seed1|--rows;6;--columns;6;--seed;1"
    "rows4-fills2|--rows;4;--columns;5;--ratio;70;--max-field;3;--seed;4000000000;--fills;2"
    "stop-after5|--rows;7;--columns;7;--seed;9;--stop-after;5"
    "rows9-ratio99-seed4|--rows;9;--columns;9;--ratio;99;--no-lakes;0;--seed;4"
    "rows8-seed3-unique|--rows;8;--columns;8;--seed;3;--difficulty;unique;--count"
    "rows8-seed3-easy|--rows;8;--columns;8;--seed;3;--difficulty;easy;--count"
    "rows8-seed3-medium|--rows;8;--columns;8;--seed;3;--difficulty;medium;--count"
    "rows8-seed3-hard|--rows;8;--columns;8;--seed;3;--difficulty;hard;--count"
    "explain-rows8-seed3-easy|--rows;8;--columns;8;--seed;3;--difficulty;easy;--explain"
    "explain-rows8-seed5-easy|--rows;8;--columns;8;--seed;5;--difficulty;easy;--explain"
    "explain-rows8-seed3-medium|--rows;8;--columns;8;--seed;3;--difficulty;medium;--explain"
    "explain-rows8-seed5-medium|--rows;8;--columns;8;--seed;5;--difficulty;medium;--explain"
    "explain-rows8-seed3-hard|--rows;8;--columns;8;--seed;3;--difficulty;hard;--explain"
    "explain-rows8-seed5-hard|--rows;8;--columns;8;--seed;5;--difficulty;hard;--explain"
    "explain-rows6-seed1|--rows;6;--columns;6;--seed;1;--explain"
    # A code prints what the options it names print; a date's puzzle, Monday's and Sunday's.
    "rows8-seed3-medium|--code;K1-8x8-M-50-2-9-1-0-3;--count"
    "rows9-ratio99-seed4|--code;K1-9x9-A-99-2-9-0-0-4"
    "daily-2027-01-04|--daily;2027-01-04"
    "daily-2027-01-10|--daily;2027-01-10")
  string(REPLACE "|" ";" parts "${case}")
  list(POP_FRONT parts file)
  puzzle("${file}" ${parts})
  file(READ "${EXPECTED}/${file}.txt" expected)
  if(NOT code EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL expected)
    fail("exit ${code}, stderr '${err}', output:\n${out}--- expected:\n${expected}")
  endif()
endforeach()

# Each bad command line: nothing on stdout, exit code 2, exactly one line on stderr.
foreach(arguments
    "--rows;26" "--rows;1" "--columns;0" "--ratio;0" "--ratio;100" "--min-field;1" "--max-field;10"
    "--no-lakes;2" "--seed;4294967296" "--seed;-1" "--seed;12x" "--fills;0" "--stop-after;0"
    "--stop-after;4294967296" "--rows;abc" "--rows;" "--bogus" "--rows" "--seed;1;--fills"
    "--min-field;5;--max-field;4" "--seed;1;--rows;99" "--symmetric;--template;t.txt" "--timeout;0" "--timeout;86401" "--timeout"
    "--seed;1;--retry;--stop-after;5" "--retry;--template;pattern.txt"
    "--difficulty;Easy" "--difficulty;" "--difficulty"
    "--code" "--code;K2-8x8-M-50-2-9-1-0-2" "--code;K1-8x8-M-50-2-9-1-1-2;--symmetric" "--code;K1-8x8-M-50-2-9-1-0-2;--rows;8"
    "--daily;2027-02-29" "--daily;tomorrow" "--daily;--seed;3" "--daily;--code;K1-8x8-M-50-2-9-1-0-2"
    "--puzzles;3" "--puzzles;0" "--puzzles;10001" "--book;b.pdf" "--jsonl" "--puzzles;2;--jsonl;--jobs;0"
    "--puzzles;2;--book;b.pdf;--per-page;3" "--puzzles;2;--book;b.pdf;--per-page;8" "--puzzles;2;--jsonl;--per-page;2"
    "--puzzles;2;--book;b.pdf;--paper;a5" "--puzzles;2;--jsonl;--template;t.txt" "--puzzles;2;--jsonl;--fills;2"
    "--puzzles;2;--jsonl;--save-game;g.txt" "--jobs;4")
  puzzle("refuses ${arguments}" ${arguments})
  if(NOT code EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^[^\n]+\n$")
    fail("exit ${code}, stdout '${out}', stderr '${err}'")
  endif()
endforeach()

# The refusals that name what was wrong: an option given twice, whatever its kind, and --retry
# without the seed it restarts from.
foreach(case
    "--seed;1;--seed;2|--seed given twice" "--retry;--seed;1;--retry|--retry given twice"
    "--image;a.png;--rows;5;--image;b.png|--image given twice" "--retry|--retry needs --seed"
    "--difficulty;easy;--difficulty;hard|--difficulty given twice")
  string(REPLACE "|" ";" parts "${case}")
  list(POP_BACK parts message)
  puzzle("refuses ${parts}" ${parts})
  if(NOT code EQUAL 2 OR NOT out STREQUAL "" OR NOT err STREQUAL "kelvar-puzzle: ${message}\n")
    fail("exit ${code}, stdout '${out}', stderr '${err}'")
  endif()
endforeach()

# Level any prints what no difficulty prints; --count adds only its line.
puzzle("any" --rows 6 --columns 6 --seed 1 --difficulty any)
file(READ "${EXPECTED}/rows6-seed1.txt" plain)
if(NOT code EQUAL 0 OR NOT out STREQUAL plain)
  fail("exit ${code}, output:\n${out}")
endif()
puzzle("any --count" --rows 6 --columns 6 --seed 1 --count)
if(NOT code EQUAL 0 OR NOT out STREQUAL "${plain}solutions 2+\n")
  fail("exit ${code}, output:\n${out}")
endif()

# A layout with no easy puzzle, from an asked-for seed: one line, exit code 1, nothing printed.
puzzle("given up" --rows 6 --columns 6 --seed 94 --difficulty easy)
if(NOT code EQUAL 1 OR NOT out STREQUAL "" OR
   NOT err STREQUAL "kelvar-puzzle: no puzzle of difficulty easy on this layout\n")
  fail("exit ${code}, stdout '${out}', stderr '${err}'")
endif()

puzzle("--help" --help)
if(NOT code EQUAL 0 OR NOT out MATCHES "^usage: kelvar-puzzle \\[--rows N\\]" OR NOT out MATCHES "--template FILE" OR
   NOT out MATCHES "--retry " OR NOT out MATCHES "\nWithout --seed and --stop-after, or with --retry, [^\n]*\n[^\n]*next seed; the seed printed made the puzzle\\.\n$")
  fail("exit ${code}, output:\n${out}")
endif()

# A seed above 2^31 runs like any other and repeats itself.
puzzle("largest seed" --seed 4294967295 --rows 5 --columns 8 --no-lakes 0)
set(first "${out}")
puzzle("largest seed again" --seed 4294967295 --rows 5 --columns 8 --no-lakes 0)
# CMake's expressions have no counted repeats and few groups, so the shapes are spelt out: a
# token is a digit or a clue such as 16\- .
set(token "[-0-9\\\\]+")
string(REPEAT " ${token}" 8 tokens)
string(REPEAT "[0X][0X][0X][0X][0X][0X][0X][0X]\n" 5 layoutRows)
string(REPEAT "${token}${tokens}\n" 6 solutionRows)
if(NOT code EQUAL 0 OR NOT out STREQUAL first OR
   NOT out MATCHES "^seed 4294967295\nlayout 5 8 digits [0-9]+ blocks [0-9]+ undecided 0 callbacks [0-9]+ backtracks [0-9]+ result 1\n${layoutRows}solution 6 9\n${solutionRows}$")
  fail("exit ${code}, output:\n${out}--- first run:\n${first}")
endif()

# Without --seed the clock picks the seed, and the output is what --seed gives for the one printed;
# at 25 x 25 about two seeds in five get stuck and are restarted from the next.
foreach(size 6 25)
  puzzle("seed from the clock, ${size} x ${size}" --rows ${size} --columns ${size})
  set(first "${out}")
  if(NOT code EQUAL 0 OR NOT out MATCHES "^seed ([0-9]+)\n")
    fail("exit ${code}, output:\n${out}")
  else()
    puzzle("seed from the clock, asked for, ${size} x ${size}" --rows ${size} --columns ${size} --seed ${CMAKE_MATCH_1})
    if(NOT out STREQUAL first)
      fail("output:\n${out}--- without --seed:\n${first}")
    endif()
  endif()
endforeach()

# Seed 4 at 25 x 25 runs for hours; --retry gives up on it and prints the puzzle of seed 5.
puzzle("--retry on a stuck seed" --rows 25 --columns 25 --seed 4 --retry)
set(first "${out}")
puzzle("the seed after it" --rows 25 --columns 25 --seed 5)
if(NOT code EQUAL 0 OR NOT first MATCHES "^seed 5\n" OR NOT out STREQUAL first)
  fail("exit ${code}, output:\n${out}--- with --retry:\n${first}")
endif()

# --show-code adds only its line; a puzzle no seed gives (a second fill, with --retry from
# seed 3) gets the long form, whose puzzle --code prints again as it was.
foreach(case "--rows;6;--columns;6;--seed;1" "--rows;8;--columns;8;--difficulty;hard;--seed;3;--retry;--fills;2")
  puzzle("--show-code ${case}" ${case} --show-code)
  set(shown "${out}")
  if(NOT code EQUAL 0 OR NOT shown MATCHES "\ncode (K1-[^\n]+)\n$")
    fail("exit ${code}, output:\n${shown}")
    continue()
  endif()
  set(puzzle_code "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "code [^\n]+\n$" "" without "${shown}")
  string(REGEX REPLACE "^.*\n(solution [^\n]+\n)" "\\1" solution "${without}")
  string(REGEX REPLACE "difficulty [^\n]+\n$" "" solution "${solution}")
  puzzle("--code ${puzzle_code}" --code "${puzzle_code}")
  string(FIND "${out}" "${solution}" at)
  if(NOT code EQUAL 0 OR at EQUAL -1)
    fail("exit ${code}, output:\n${out}--- shown with its code:\n${shown}")
  endif()
  if(puzzle_code MATCHES "^K1-6x6-A-50-2-9-1-0-1$")
    puzzle("--show-code alone" ${case})
    if(NOT "${out}code ${puzzle_code}\n" STREQUAL shown)
      fail("output:\n${out}--- with --show-code:\n${shown}")
    endif()
  elseif(NOT puzzle_code MATCHES "^K1-8x8-H-[0-9A-Za-z_.]+-[0-9A-Za-z_.]+$")
    fail("not a long code: ${puzzle_code}")
  endif()
endforeach()

# A symmetric layout's code names the symmetry, and --code makes the same puzzle again.
puzzle("--show-code --symmetric" --rows 9 --columns 9 --symmetric --seed 4 --retry --show-code)
set(shown "${out}")
if(NOT code EQUAL 0 OR NOT shown MATCHES "\ncode (K1-9x9-A-50-2-9-1-1-[0-9]+)\n$")
  fail("exit ${code}, output:\n${shown}")
else()
  puzzle("--code ${CMAKE_MATCH_1}" --code "${CMAKE_MATCH_1}" --show-code)
  string(REGEX REPLACE "^seed [^\n]+\n" "" shown_rest "${shown}")
  string(REGEX REPLACE "^seed [^\n]+\n" "" out_rest "${out}")
  if(NOT code EQUAL 0 OR NOT out_rest STREQUAL shown_rest)
    fail("exit ${code}, output:\n${out}--- shown with its code:\n${shown}")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
