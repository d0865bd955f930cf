# GoogleTest: Debian's prebuilt libraries natively; built from Debian's source for Windows.
include(GoogleTest)
if(CMAKE_CROSSCOMPILING)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  if(EMSCRIPTEN)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE) # the browser's build has no threads
  endif()
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()

# Labels say the kind of a test (unit, e2e, fuzz) apart from what it needs to run (display: an X
# display, wine: the cross build's programs under Wine), so that a step picks its tests by both.

# Gives every test that gtest_discover_tests finds in target the labels. Its PROPERTIES cannot carry
# a list, so a file that CTest reads after the discovered tests sets them.
function(kelvar_label_discovered_tests target)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${file} "foreach(test IN LISTS ${target}_TESTS)\n"
                     "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${ARGN}\")\n"
                     "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# Tests stand above every layer: they see the tests and the tools beside the layers they link.
function(kelvar_test_includes target)
  kelvar_include_root(tests tests_root)
  kelvar_include_root(tools tools_root)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support ${tests_root} ${tools_root})
endfunction()

# kelvar_test(name SOURCES... DEPENDS libs... [LABELS labels...])
# Unit tests carry the label "unit", and "wine" too in the cross build, "web" in the browser's.
function(kelvar_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest_main GTest::gmock)
  kelvar_test_includes(${name})
  kelvar_target(${name})
  if(EMSCRIPTEN)
    set(labels unit web)
  elseif(CMAKE_CROSSCOMPILING)
    set(labels unit wine)
  else()
    set(labels unit)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  kelvar_label_discovered_tests(${name} ${labels} ${ARG_LABELS})
endfunction()

# The tests of a program that needs an X display: they share the one display, so they run one at a
# time, and without a display they are skipped (exit status 77) instead of failing.
set(KELVAR_NEEDS_DISPLAY ${PROJECT_SOURCE_DIR}/tests/support/needs-display.sh)

# kelvar_display_test(target LABELS labels... [PROPERTIES properties...]): a GoogleTest program
# whose tests run on the display, each under the Wine of the cross build where there is one.
function(kelvar_display_test target)
  cmake_parse_arguments(ARG "" "" "LABELS;PROPERTIES" ${ARGN})
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${KELVAR_NEEDS_DISPLAY};${CMAKE_CROSSCOMPILING_EMULATOR}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES RESOURCE_LOCK display SKIP_RETURN_CODE 77 TIMEOUT 120 ${ARG_PROPERTIES})
  kelvar_label_discovered_tests(${target} ${ARG_LABELS} display)
endfunction()
