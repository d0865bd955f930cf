# Helpers of the end-to-end scripts: run kelvar-puzzle (${PUZZLE}) and compare what it did.

# Runs the tool with the given arguments and leaves code, out and err in the caller. A run that
# waits (on a FIFO, say) ends with the timeout's message as its code.
function(run_puzzle)
  execute_process(COMMAND "${PUZZLE}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  set(code "${code}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}\n--- expected:\n${expected}\n--- actual:\n${actual}")
  endif()
endfunction()

# The names in a folder, hidden ones too, for checking that a run left nothing behind.
function(folder_names folder result)
  file(GLOB names LIST_DIRECTORIES true RELATIVE "${folder}" "${folder}/*")
  list(SORT names)
  set(${result} "${names}" PARENT_SCOPE)
endfunction()

# Runs a shell command line, so that a test can set limits, signals and redirections around the
# tool; leaves code, out and err in the caller.
function(run_shell line)
  execute_process(COMMAND sh -c "${line}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  set(code "${code}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_fifo what path)
  execute_process(COMMAND test -p "${path}" RESULT_VARIABLE not_fifo)
  if(not_fifo)
    message(FATAL_ERROR "${what}: ${path} is no longer a FIFO")
  endif()
endfunction()
