# Warning and include settings shared by every target of our own.
function(kelvar_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
  if(KELVAR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Include roots: sources include "layer/Header.h" from the repository's root, but a target's include
# path holds no more of the tree than it may use. kelvar_include_root(folder result) gives a folder
# in the build that holds only a link to the top-level source folder of that name.
function(kelvar_include_root folder result)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${result} ${root} PARENT_SCOPE)
endfunction()

# The include root of the top-level folder that the current CMakeLists.txt lies in.
function(kelvar_own_include_root result)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" folder "${relative}")
  kelvar_include_root(${folder} root)
  set(${result} ${root} PARENT_SCOPE)
endfunction()

# kelvar_library(name SOURCES... [DEPENDS libs...]): one library target per layer. It and those
# that use it see its own top-level folder; the folders of the layers below come with DEPENDS.
function(kelvar_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  kelvar_own_include_root(root)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  kelvar_target(${name})
endfunction()
