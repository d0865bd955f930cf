# Shared by the tests of the tree checks: runs a check over one fixture tree and notes in the
# variable failures when it did not come out as expected (PASS or FAIL).
#   check_verdict(<what the case is> <PASS|FAIL> <command...>)
function(check_verdict description expected)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0)
    set(got PASS)
  else()
    set(got FAIL)
  endif()
  if(NOT got STREQUAL expected)
    set(failures "${failures}\n  ${description}: expected ${expected}, got ${got}" PARENT_SCOPE)
  endif()
endfunction()
