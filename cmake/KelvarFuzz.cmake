# The readers' fuzz targets, each run by CTest for a bounded time (label "fuzz"). Needs clang.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "KELVAR_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()

set(KELVAR_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# The libraries under a fuzz target are instrumented too, or the fuzzer would see no coverage
# beyond its entry point; whatever links them gets the sanitizer runtimes.
function(kelvar_fuzz_instrument)
  foreach(library IN LISTS ARGN)
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link ${KELVAR_FUZZ_SANITIZERS})
    target_link_options(${library} INTERFACE -fsanitize=address,undefined)
  endforeach()
endfunction()

# kelvar_fuzz_test(test target source library): the target built from source over library, and
# the test that runs it for 60 s from the seeds in the folder's corpus/. New inputs go to the
# build folder; the seeds in the source tree are only read.
function(kelvar_fuzz_test test target source library)
  add_executable(${target} ${source})
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer ${KELVAR_FUZZ_SANITIZERS})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${target} PRIVATE ${library})
  kelvar_target(${target})
  set(found ${CMAKE_CURRENT_BINARY_DIR}/corpus)
  file(MAKE_DIRECTORY ${found})
  add_test(NAME ${test}
           COMMAND ${target} -max_total_time=60 -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/
                   ${found} ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  set_tests_properties(${test} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()
