# The format check over small trees of one source each: a file as clang-format writes it passes,
# one that is not fails.
#   cmake -DFORMAT=<scripts/format.sh> -DSTYLE=<.clang-format> -DFIXTURES=<format-fixtures> -DWORK=<scratch folder>
#         -P FormatCheckTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CheckVerdict.cmake)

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
  check_verdict(${name} ${expected} bash "${FORMAT}" --check "${tree}")
endforeach()
file(REMOVE_RECURSE "${WORK}")

if(failures)
  message(FATAL_ERROR "The format check judged wrongly:${failures}")
endif()
