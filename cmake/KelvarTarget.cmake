# Warning and include settings shared by every target of our own.
function(kelvar_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(KELVAR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# kelvar_library(name SOURCES... [DEPENDS libs...]): one library target per layer.
function(kelvar_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  kelvar_target(${name})
endfunction()
