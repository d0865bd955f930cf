# End-to-end checks of kelvar-puzzle's --image and --answers: the picture is written beside an
# unchanged text output, and misuse is refused before any work.
# cmake -DPUZZLE=<kelvar-puzzle> -DWORK=<scratch folder> -P ImageCli.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CliCheck.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(puzzle --rows 6 --columns 6 --seed 1)
run_puzzle(${puzzle})
set(text "${out}")

foreach(variant "board" "answers")
  set(image "${WORK}/${variant}.png")
  set(extra "")
  if(variant STREQUAL "answers")
    set(extra --answers)
  endif()
  run_puzzle(${puzzle} --image "${image}" ${extra})
  expect("${variant}: exit code" "${code}" 0)
  expect("${variant}: stderr" "${err}" "")
  expect("${variant}: stdout" "${out}" "${text}")
  # The PNG signature, then the header chunk with the board's size: 7 x 7 cells of 25 pixels.
  file(READ "${image}" head HEX LIMIT 24)
  expect("${variant}: PNG signature and size" "${head}" "89504e470d0a1a0a0000000d49484452000000af000000af")
endforeach()

file(READ "${WORK}/board.png" board HEX)
file(READ "${WORK}/answers.png" answers HEX)
if(board STREQUAL answers)
  message(FATAL_ERROR "the solution sheet is the same picture as the empty board")
endif()

run_puzzle(${puzzle} --answers)
expect("--answers alone: exit code" "${code}" 2)
expect("--answers alone: stdout" "${out}" "")

run_puzzle(${puzzle} --image "${WORK}/no/such/folder/board.png")
expect("unwritable image: exit code" "${code}" 1)
if(NOT err MATCHES "^[^\n]*no/such/folder/board.png[^\n]*\n$")
  message(FATAL_ERROR "unwritable image: the message does not name the file: ${err}")
endif()
