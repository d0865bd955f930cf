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

# Standard output a pipe whose reader has gone: the tool ignores SIGPIPE, whatever it inherits, so
# the write fails and says why.
foreach(signal default ignore)
  foreach(arguments "--seed 1" "--help")
    run_shell("{ sleep 0.5; env --${signal}-signal=PIPE '${PUZZLE}' ${arguments}; echo \"exit $?\" >&2; } | true")
    set(what "puzzle")
    if(arguments STREQUAL "--help")
      set(what "usage")
    endif()
    expect("closed pipe, ${arguments}, SIGPIPE ${signal}: stderr" "${err}"
           "kelvar-puzzle: cannot write the ${what}: Broken pipe\nexit 1\n")
  endforeach()
endforeach()
