# Build for the browser with Debian's emscripten; tests run under node. scripts/web-env.sh sets up
# the environment that emcc itself needs (NODE_PATH).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Emscripten's output fetches its .wasm with fetch() when node has one; a node that does (18 and
# later) must be told not to, else it fetches a file: path and fails.
find_program(KELVAR_NODE NAMES node nodejs REQUIRED)
execute_process(COMMAND ${KELVAR_NODE} --no-experimental-fetch -e 0 RESULT_VARIABLE no_fetch_flag
                OUTPUT_QUIET ERROR_QUIET)
if(no_fetch_flag EQUAL 0)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${KELVAR_NODE};--no-experimental-fetch" CACHE STRING "" FORCE)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR "${KELVAR_NODE}" CACHE STRING "" FORCE)
endif()
