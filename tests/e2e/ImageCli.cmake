# End-to-end checks of kelvar-puzzle's --image and --answers: the picture is written beside an
# unchanged text output, misuse is refused before any work, and a failed write names the file and
# the reason and leaves the folder as it was.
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

folder_names("${WORK}" before)
set(fifo "${WORK}/fifo.png")
execute_process(COMMAND mkfifo "${fifo}" RESULT_VARIABLE made)
expect("mkfifo" "${made}" 0)
foreach(case
    "${WORK}/no/such/folder/board.png|No such file or directory"
    "${fifo}|not a regular file")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 image)
  list(GET case 1 reason)
  run_puzzle(${puzzle} --image "${image}")
  expect("image ${image}: exit code" "${code}" 1)
  expect("image ${image}: stderr" "${err}" "kelvar-puzzle: ${image}: cannot write the image: ${reason}\n")
endforeach()
expect_fifo("image to a FIFO" "${fifo}")
file(REMOVE "${fifo}")

# A write that fails half-way (a file-size limit of 1 KiB stands in for a full disk) keeps the
# old picture.
file(READ "${WORK}/board.png" old HEX)
list(JOIN puzzle " " words)
run_shell("trap '' XFSZ; ulimit -f 2; exec '${PUZZLE}' ${words} --image '${WORK}/board.png'")
expect("image at a full disk: exit code" "${code}" 1)
expect("image at a full disk: stderr" "${err}" "kelvar-puzzle: ${WORK}/board.png: cannot write the image: File too large\n")
file(READ "${WORK}/board.png" kept HEX)
expect("image at a full disk: the old picture" "${kept}" "${old}")
folder_names("${WORK}" after)
expect("failed images: the folder" "${after}" "${before}")
