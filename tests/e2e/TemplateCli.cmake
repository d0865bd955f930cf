# End-to-end checks of kelvar-puzzle's --template and --save-template: exact output, messages
# and exit codes, the bytes of the files it writes, and nothing else in the folder changed.
# cmake -DPUZZLE=<kelvar-puzzle> -DWORK=<scratch folder> -P TemplateCli.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

include(${CMAKE_CURRENT_LIST_DIR}/CliCheck.cmake)

# A refused template: "kelvar-puzzle: PATH: MESSAGE", nothing on stdout, exit code 1.
function(expect_refusal what path message)
  run_puzzle(--template "${path}" ${ARGN})
  expect("${what}: exit code" "${code}" 1)
  expect("${what}: stderr" "${err}" "kelvar-puzzle: ${path}: ${message}\n")
  expect("${what}: stdout" "${out}" "")
endfunction()

function(layout_lines output result)
  string(REGEX MATCH "layout [^\n]*\n[0X?\n]*" lines "${output}")
  set(${result} "${lines}" PARENT_SCOPE)
endfunction()

# Two rows of nine digit cells whose every column holds both: no filling has one solution, so
# the tool says so at once, with or without a seed, and prints nothing.
set(swapping "${WORK}/swapping.txt")
file(WRITE "${swapping}" "4 9 0 X\nXXXXXXXXX\n000000000\n000000000\nXXXXXXXXX\n")
foreach(seeded "--seed;1" "")
  run_puzzle(--template "${swapping}" --difficulty unique ${seeded})
  expect("swapping rows ${seeded}: exit code" "${code}" 1)
  expect("swapping rows ${seeded}: stderr" "${err}" "kelvar-puzzle: no puzzle of difficulty unique on this layout\n")
  expect("swapping rows ${seeded}: stdout" "${out}" "")
endforeach()

set(example "${WORK}/example.txt")
file(WRITE "${example}" "4 4 0 X\r\n\rX00X\r\n\r0000\r\n\r0000\r\n\rX00X\r\n\r")
file(READ "${example}" example_hex HEX)

# The 38-byte example, filled with seed 1, and written back unchanged.
folder_names("${WORK}" before)
run_puzzle(--template "${example}" --seed 1 --save-template "${WORK}/copy.txt")
expect("example: exit code" "${code}" 0)
expect("example: stderr" "${err}" "")
expect("example: stdout" "${out}" [=[seed 1
layout 4 4 digits 12 blocks 4 undecided 0 callbacks 0 backtracks 0 result 1
X00X
0000
0000
X00X
solution 5 5
-\- -\- 27\- 24\- -\-
-\- 17\11 4 7 8\-
-\28 8 9 5 6
-\22 9 8 3 2
-\- -\15 6 9 -\-
]=])
file(READ "${WORK}/copy.txt" copy_hex HEX)
expect("example: saved bytes" "${copy_hex}" "${example_hex}")
folder_names("${WORK}" after)
list(APPEND before copy.txt)
list(SORT before)
expect("example: the folder holds the copy and nothing else new" "${after}" "${before}")

# A generated puzzle's pattern comes back from its template, also at 2 rows.
foreach(size "6;6" "2;5")
  list(GET size 0 rows)
  list(GET size 1 columns)
  set(saved "${WORK}/saved-${rows}x${columns}.txt")
  run_puzzle(--rows ${rows} --columns ${columns} --seed 7 --save-template "${saved}")
  expect("save ${rows}x${columns}: exit code" "${code}" 0)
  layout_lines("${out}" generated)
  run_puzzle(--template "${saved}" --seed 8)
  expect("read back ${rows}x${columns}: exit code" "${code}" 0)
  layout_lines("${out}" read_back)
  string(REGEX REPLACE "callbacks [0-9]+ backtracks [0-9]+" "callbacks 0 backtracks 0" generated "${generated}")
  expect("read back ${rows}x${columns}: layout" "${read_back}" "${generated}")
endforeach()

# 26 x 26: nine squares of digit cells between rows and columns of blocks, whose fills need to
# start afresh; the outputs are compared by their SHA-256.
string(REPEAT "0" 9 nine)
string(REPEAT "${nine}X${nine}X000000\n" 9 band)
string(REPEAT "${nine}X${nine}X000000\n" 6 last_band)
string(REPEAT "X" 26 block_row)
set(squares "${WORK}/squares.txt")
file(WRITE "${squares}" "26 26 0 X\n${band}${block_row}\n${band}${block_row}\n${last_band}")
file(SIZE "${squares}" squares_size)
expect("squares: template size" "${squares_size}" 712)
foreach(case "90053439d445fd6d0a8e7e7a5943ee4c2cb2af0c97ab8b9e7fcd0f030d4797b7"
             "12afac6fd043c8c31709cd7280869bad6713372f542775942714d4e43d66193a|--fills;3")
  string(REPLACE "|" ";" extra "${case}")
  list(POP_FRONT extra digest)
  run_puzzle(--template "${squares}" --seed 1 ${extra})
  list(JOIN extra " " what)
  set(what "squares --seed 1 ${what}")
  expect("${what}: exit code" "${code}" 0)
  expect("${what}: stderr" "${err}" "")
  string(SHA256 actual "${out}")
  expect("${what}: SHA-256 of\n${out}" "${actual}" "${digest}")
endforeach()

# Refusals: the path as given, then the reader's message.
file(WRITE "${WORK}/same.txt" "4 4 0 0\n")
expect_refusal("same characters" "${WORK}/same.txt" "Digit and block characters must be different!")
file(WRITE "${WORK}/big.txt" "27 4 0 X\n")
expect_refusal("27 rows" "${WORK}/big.txt" "Number of rows should be <= 26 and >= 2")
expect_refusal("missing file" "${WORK}/missing.txt" "No such file or directory")
file(MAKE_DIRECTORY "${WORK}/folder")
expect_refusal("folder" "${WORK}/folder" "is a folder")
# A FIFO with nothing on the other end is refused at once, not waited on.
set(fifo "${WORK}/fifo")
execute_process(COMMAND mkfifo "${fifo}" RESULT_VARIABLE made)
expect("mkfifo" "${made}" 0)
expect_refusal("FIFO" "${fifo}" "not a regular file")

# Control characters in the path are shown as \xHH.
string(ASCII 27 escape)
run_puzzle(--template "${WORK}/new\nline${escape}c.txt")
expect("escaped path: stderr" "${err}" "kelvar-puzzle: ${WORK}/new\\x0aline\\x1bc.txt: No such file or directory\n")

# Failed saves: the path, then the reason; a FIFO or folder target stays what it was.
folder_names("${WORK}" before)
foreach(case "${WORK}/folder|is a folder" "${fifo}|not a regular file"
             "${WORK}/no/such/folder/t.txt|No such file or directory")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 target)
  list(GET case 1 reason)
  run_puzzle(--seed 1 --save-template "${target}")
  expect("save to ${target}: exit code" "${code}" 1)
  expect("save to ${target}: stderr" "${err}" "kelvar-puzzle: ${target}: ${reason}\n")
endforeach()
expect_fifo("save to the FIFO" "${fifo}")
folder_names("${WORK}" after)
expect("failed saves: the folder" "${after}" "${before}")

# A user's file at a temporary-looking name is left alone.
foreach(name "notes.txt.tmp" ".notes.txt.tmp" ".notes.txt.1.tmp")
  file(WRITE "${WORK}/${name}" "the user's ${name}\n")
endforeach()
run_puzzle(--template "${example}" --seed 1 --save-template "${WORK}/notes.txt")
expect("save beside temporary-looking names: exit code" "${code}" 0)
foreach(name "notes.txt.tmp" ".notes.txt.tmp" ".notes.txt.1.tmp")
  file(READ "${WORK}/${name}" kept)
  expect("save beside temporary-looking names: ${name}" "${kept}" "the user's ${name}\n")
endforeach()
file(READ "${WORK}/notes.txt" notes_hex HEX)
expect("save beside temporary-looking names: saved bytes" "${notes_hex}" "${example_hex}")

# A save that fails half-way (the file-size limit stands in for a full disk) keeps the old file.
file(WRITE "${WORK}/old.txt" "the old template\n")
folder_names("${WORK}" before)
run_shell("trap '' XFSZ; ulimit -f 0; exec '${PUZZLE}' --seed 1 --save-template '${WORK}/old.txt'")
expect("save at a full disk: exit code" "${code}" 1)
expect("save at a full disk: stderr" "${err}" "kelvar-puzzle: ${WORK}/old.txt: File too large\n")
file(READ "${WORK}/old.txt" old)
expect("save at a full disk: the old file" "${old}" "the old template\n")
folder_names("${WORK}" after)
expect("save at a full disk: the folder" "${after}" "${before}")

# A file with a second hard link is rewritten in place: both names show the template.
file(WRITE "${WORK}/linked.txt" "the old template\n")
file(CREATE_LINK "${WORK}/linked.txt" "${WORK}/other name.txt")
run_puzzle(--template "${example}" --seed 1 --save-template "${WORK}/linked.txt")
expect("save over a hard link: exit code" "${code}" 0)
foreach(name "linked.txt" "other name.txt")
  file(READ "${WORK}/${name}" linked_hex HEX)
  expect("save over a hard link: ${name}" "${linked_hex}" "${example_hex}")
endforeach()

# A read-only file: root may write it, as an open for writing would let it; any other user is
# refused. As root the refusal is checked as nobody, through setpriv.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as_user "")
set(read_only "${WORK}/user/read-only.txt")
file(MAKE_DIRECTORY "${WORK}/user")
file(WRITE "${read_only}" "the user's read-only file\n")
file(CHMOD "${read_only}" PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
if(uid STREQUAL "0")
  run_puzzle(--template "${example}" --seed 1 --save-template "${read_only}")
  expect("root saves over a read-only file: exit code" "${code}" 0)
  file(READ "${read_only}" saved_hex HEX)
  expect("root saves over a read-only file: bytes" "${saved_hex}" "${example_hex}")
  file(WRITE "${read_only}" "the user's read-only file\n")
  find_program(SETPRIV setpriv)
  if(SETPRIV)
    execute_process(COMMAND chown -R 65534:65534 "${WORK}/user" RESULT_VARIABLE chowned)
    expect("chown to nobody" "${chowned}" 0)
    set(as_user "${SETPRIV}" --reuid=65534 --regid=65534 --clear-groups)
  else()
    message(STATUS "skipped the read-only file as another user: no setpriv to drop root's privileges")
  endif()
endif()
if(NOT uid STREQUAL "0" OR as_user)
  folder_names("${WORK}/user" before)
  execute_process(COMMAND ${as_user} "${PUZZLE}" --template "${example}" --seed 1 --save-template "${read_only}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  expect("save over a read-only file: exit code" "${code}" 1)
  expect("save over a read-only file: stderr" "${err}" "kelvar-puzzle: ${read_only}: Permission denied\n")
  file(READ "${read_only}" kept)
  expect("save over a read-only file: the file" "${kept}" "the user's read-only file\n")
  folder_names("${WORK}/user" after)
  expect("save over a read-only file: the folder" "${after}" "${before}")
endif()

# Every option is checked before the file is read.
run_puzzle(--template "${WORK}/missing.txt" --rows 99)
expect("bad option with a template: exit code" "${code}" 2)
if(NOT err MATCHES "^kelvar-puzzle: --rows")
  message(FATAL_ERROR "bad option with a template: stderr was: ${err}")
endif()
