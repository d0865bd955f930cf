# End-to-end checks of kelvar-puzzle's messages: control characters in echoed values shown as
# \xHH, and a failed write of the puzzle to standard output reported with the system's reason.
# cmake -DPUZZLE=<kelvar-puzzle> -DWORK=<scratch folder> -P MessagesCli.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CliCheck.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

string(ASCII 27 escape)
string(ASCII 127 delete)
# arguments | the message after "kelvar-puzzle: " (no brackets: they would join list items)
foreach(case
    "--rows;1\n${escape}c|--rows must be a whole number from 2 to 25, not '1\\x0a\\x1bc'"
    "--bo${delete}gus\t|unknown option --bo\\x7fgus\\x09"
    "--seed;é\\z|--seed must be a whole number from 0 to 4294967295, not 'é\\z'")
  string(REPLACE "|" ";" parts "${case}")
  list(POP_BACK parts message)
  run_puzzle(${parts})
  expect("${message}: exit code" "${code}" 2)
  expect("${message}: stderr" "${err}" "kelvar-puzzle: ${message}\n")
endforeach()

# Standard output in a file at its size limit, as on a full disk.
run_shell("trap '' XFSZ; ulimit -f 0; exec '${PUZZLE}' --seed 1 > '${WORK}/puzzle.txt'")
expect("full disk: exit code" "${code}" 1)
expect("full disk: stderr" "${err}" "kelvar-puzzle: cannot write the puzzle: File too large\n")

# Standard output a pipe whose reader has gone: with SIGPIPE as it comes, the signal ends the tool
# without a word, as `kelvar-puzzle | head -3` wants; with SIGPIPE ignored the write fails.
foreach(case "default|exit 141\n" "ignore|kelvar-puzzle: cannot write the puzzle: Broken pipe\nexit 1\n")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 signal)
  list(GET case 1 expected)
  run_shell("{ sleep 0.5; env --${signal}-signal=PIPE '${PUZZLE}' --seed 1; echo \"exit $?\" >&2; } | true")
  expect("closed pipe, SIGPIPE ${signal}: stderr" "${err}" "${expected}")
endforeach()
