# Helpers of the end-to-end scripts: run kelvar-puzzle (${PUZZLE}) and compare what it did.

# Runs the tool with the given arguments and leaves code, out and err in the caller.
function(run_puzzle)
  execute_process(COMMAND "${PUZZLE}" ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(code "${code}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}\n--- expected:\n${expected}\n--- actual:\n${actual}")
  endif()
endfunction()
