# The format check over small trees of one source each: a file as clang-format writes it passes,
# one that is not fails.
#   cmake -DFORMAT=<scripts/format.sh> -DSTYLE=<.clang-format> -DFIXTURES=<format-fixtures> -DWORK=<scratch folder>
#         -P FormatCheckTest.cmake
cmake_minimum_required(VERSION 3.25)

# The fixture (format-fixtures/NAME.txt, written into the tree as a .cpp) | whether the check must pass
set(cases formatted|PASS two-space-indent|FAIL brace-on-the-line|FAIL too-long|FAIL)

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 expected)
  set(tree "${WORK}/${name}")
  file(REMOVE_RECURSE "${tree}")
  file(MAKE_DIRECTORY "${tree}/board")
  file(COPY "${STYLE}" DESTINATION "${tree}")
  file(COPY_FILE "${FIXTURES}/${name}.txt" "${tree}/board/Twice.cpp")
  execute_process(COMMAND bash "${FORMAT}" --check "${tree}" RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0)
    set(got PASS)
  else()
    set(got FAIL)
  endif()
  if(NOT got STREQUAL expected)
    string(APPEND failures "\n  ${name}: expected ${expected}, got ${got}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")

if(failures)
  message(FATAL_ERROR "The format check judged wrongly:${failures}")
endif()
