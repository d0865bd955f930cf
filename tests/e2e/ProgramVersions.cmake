# Both programs name the project's version, and refuse an unknown option in one line on standard
# error with exit code 2; kelvar answers all this without a display.
# cmake -DKELVAR=<kelvar> -DPUZZLE=<kelvar-puzzle> -DVERSION=<x.y.z> -P ProgramVersions.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CliCheck.cmake)

foreach(program KELVAR PUZZLE)
  set(PUZZLE_PROGRAM "${${program}}")
  get_filename_component(name "${PUZZLE_PROGRAM}" NAME)
  execute_process(COMMAND "${PUZZLE_PROGRAM}" --version RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 30)
  expect("${name} --version: exit code" "${code}" 0)
  expect("${name} --version: output" "${out}" "${name} ${VERSION}\n")
  execute_process(COMMAND "${PUZZLE_PROGRAM}" --no-such-option RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 30)
  expect("${name} --no-such-option: exit code" "${code}" 2)
  expect("${name} --no-such-option: output" "${out}" "")
  string(REGEX MATCHALL "\n" ends "${err}")
  list(LENGTH ends lines)
  expect("${name} --no-such-option: lines on standard error" "${lines}" 1)
endforeach()
