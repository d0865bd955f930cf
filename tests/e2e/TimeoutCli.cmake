# End-to-end checks of kelvar-puzzle's --timeout and progress line: a setting that never completes
# ends at its timeout with exit code 3, and the progress line shows only on a terminal.
# cmake -DPUZZLE=<kelvar-puzzle> -DWORK=<scratch folder> -P TimeoutCli.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CliCheck.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Fields of two or three cells over 25 x 25: no search was seen to finish, from any seed, plain or
# restarted by effort.
set(never --rows 25 --columns 25 --min-field 2 --max-field 3)

run_puzzle(${never} --timeout 1)
expect("never completes: exit code" "${code}" 3)
expect("never completes: stderr" "${err}" "kelvar-puzzle: no puzzle within 1 s\n")
expect("never completes: stdout" "${out}" "")

# With a seed asked for there are no restarts, and the timeout holds all the same.
run_puzzle(${never} --seed 4 --timeout 1)
expect("never completes from seed 4: exit code" "${code}" 3)

# A timeout that is not needed changes nothing.
run_puzzle(--rows 6 --columns 6 --seed 1)
set(plain "${out}")
run_puzzle(--rows 6 --columns 6 --seed 1 --timeout 60)
expect("an unneeded timeout: exit code" "${code}" 0)
expect("an unneeded timeout: stdout" "${out}" "${plain}")

# On a terminal: the line is rewritten in place (carriage return, erase to the end), at most
# twice a second from the first second on, and wiped before the last message.
function(run_on_terminal)
  execute_process(COMMAND python3 "${CMAKE_CURRENT_LIST_DIR}/on_terminal.py" "${WORK}/terminal" "${WORK}/stdout"
                          "${PUZZLE}" ${ARGN} RESULT_VARIABLE code TIMEOUT 30)
  file(READ "${WORK}/terminal" terminal)
  file(READ "${WORK}/stdout" out)
  set(code "${code}" PARENT_SCOPE)
  set(terminal "${terminal}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

string(ASCII 13 cr)
string(ASCII 27 esc)
set(wipe "${cr}${esc}\\[K")
run_on_terminal(${never} --seed 4 --timeout 2)
expect("on a terminal: exit code" "${code}" 3)
set(line "${wipe}kelvar-puzzle: searching, seed 4, restarts 0, [0-9]\\.[05] s")
# The terminal ends the line with CR LF, of which file(READ) keeps only the LF.
if(NOT terminal MATCHES "^(${line})+${wipe}kelvar-puzzle: no puzzle within 2 s${cr}?\n$")
  message(FATAL_ERROR "on a terminal: what the terminal showed:\n${terminal}")
endif()
string(REGEX MATCHALL "searching" lines "${terminal}")
list(LENGTH lines count)
if(count LESS 2 OR count GREATER 3)
  message(FATAL_ERROR "on a terminal: ${count} progress lines in 2 s:\n${terminal}")
endif()

# A search done within its first second shows nothing, and the puzzle is as it is elsewhere.
run_on_terminal(--rows 6 --columns 6 --seed 1)
expect("quick on a terminal: exit code" "${code}" 0)
expect("quick on a terminal: terminal" "${terminal}" "")
expect("quick on a terminal: stdout" "${out}" "${plain}")

# A seed asked for alone whose search sticks: after 2 s one line says so and names --retry, on a
# terminal or not; on a terminal the progress line is wiped first and drawn again after it.
set(stuck --rows 25 --columns 25 --seed 3 --timeout 3)
set(stuck_line "kelvar-puzzle: seed 3 is still searching; --retry restarts a stuck search from the next seed")
run_puzzle(${stuck})
expect("stuck seed: exit code" "${code}" 3)
expect("stuck seed: stderr" "${err}" "${stuck_line}\nkelvar-puzzle: no puzzle within 3 s\n")
run_on_terminal(${stuck})
expect("stuck seed on a terminal: exit code" "${code}" 3)
set(line3 "${wipe}kelvar-puzzle: searching, seed 3, restarts 0, [0-9]\\.[05] s")
if(NOT terminal MATCHES "^(${line3})+${wipe}${stuck_line}${cr}?\n(${line3})+${wipe}kelvar-puzzle: no puzzle within 3 s${cr}?\n$")
  message(FATAL_ERROR "stuck seed on a terminal: what the terminal showed:\n${terminal}")
endif()
# With --retry the run restarts by itself and says nothing of its seed.
run_puzzle(--rows 25 --columns 25 --seed 3 --retry)
expect("stuck seed with --retry: exit code" "${code}" 0)
expect("stuck seed with --retry: stderr" "${err}" "")
