# Fails when a source includes what its folder may not:
# - a window system's headers outside the folders that may: <windows.h> (in any spelling) only in
#   the Win32 platform services, the Win32 front end and its tests, and the resource script; GTK
#   and GDK only in the GTK front end and its tests;
# - a header of a layer above its own: generation/ includes nothing of the other layers, board/
#   only generation/ and platform/, template/ only board/ and below, game/ only template/ and below,
#   shell/ nothing of frontend/, tools/ or tests/, and platform/ nothing but itself and
#   resources/ResourceIds.h. Includes name a layer from the root; "../" is refused there.
#   cmake -DROOT=<source tree> [-DSKIP=<folder inside it to leave out>] -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(windows_folders platform/win32/ frontend/win32/ tests/frontend/win32/)
set(windows_files resources/Kelvar.rc)
set(gtk_folders frontend/gtk/ tests/frontend/gtk/)

# Lower-cased lines, so that <Windows.h> and <WINDOWS.H> are caught as well.
set(windows_include "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*/)?windows\\.h[>\"]")
set(gtk_include "^[ \t]*#[ \t]*include[ \t]*[<\"](gtk|gdk)[^/>\"]*/")

# The layered folders and the include paths their sources may name; a path ending in / is a folder.
set(layers generation board template game shell platform)
set(generation_may generation/)
set(board_may generation/ platform/ board/)
set(template_may generation/ platform/ board/ template/)
set(game_may generation/ platform/ board/ template/ game/)
set(shell_may generation/ platform/ board/ template/ game/ shell/ resources/)
set(platform_may platform/ resources/ResourceIds.h)
# The folders an include path names a layer by; others are the including file's own neighbours.
set(project_folders generation/ board/ template/ game/ shell/ platform/ frontend/ resources/ tools/ tests/)
set(project_include "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")

function(starts_with_any path prefixes result)
  foreach(prefix IN LISTS prefixes)
    string(FIND "${path}" "${prefix}" at)
    if(at EQUAL 0)
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE "${ROOT}"
     "${ROOT}/*.h" "${ROOT}/*.hh" "${ROOT}/*.hpp" "${ROOT}/*.inl" "${ROOT}/*.c" "${ROOT}/*.cc"
     "${ROOT}/*.cpp" "${ROOT}/*.cxx" "${ROOT}/*.rc")
set(skipped .git/ build/)
if(SKIP)
  file(RELATIVE_PATH skip "${ROOT}" "${SKIP}")
  if(NOT skip MATCHES "^\\.\\.")
    list(APPEND skipped "${skip}/")
  endif()
endif()

set(violations "")
foreach(path IN LISTS sources)
  starts_with_any("${path}" "${skipped}" skip_it)
  if(skip_it)
    continue()
  endif()
  set(layer "")
  foreach(candidate IN LISTS layers)
    starts_with_any("${path}" "${candidate}/" in_layer)
    if(in_layer)
      set(layer ${candidate})
    endif()
  endforeach()
  file(STRINGS "${ROOT}/${path}" lines REGEX "#")
  foreach(line IN LISTS lines)
    if(layer AND line MATCHES "${project_include}")
      set(included "${CMAKE_MATCH_1}")
      starts_with_any("${included}" "${project_folders}" names_a_layer)
      string(FIND "${included}" "../" climbs)
      if(NOT climbs EQUAL -1)
        string(APPEND violations "\n  ${path}: ${line} (name the layer from the root)")
      elseif(names_a_layer)
        set(allowed FALSE)
        foreach(may IN LISTS ${layer}_may)
          if(may MATCHES "/$")
            starts_with_any("${included}" "${may}" allowed_here)
          else()
            string(COMPARE EQUAL "${included}" "${may}" allowed_here)
          endif()
          if(allowed_here)
            set(allowed TRUE)
          endif()
        endforeach()
        if(NOT allowed)
          string(APPEND violations "\n  ${path}: ${line} (${layer}/ may not include it)")
        endif()
      endif()
    endif()
    string(TOLOWER "${line}" lower)
    if(lower MATCHES "${windows_include}")
      starts_with_any("${path}" "${windows_folders}" allowed)
      if(NOT allowed AND NOT path IN_LIST windows_files)
        string(APPEND violations "\n  ${path}: ${line}")
      endif()
    elseif(lower MATCHES "${gtk_include}")
      starts_with_any("${path}" "${gtk_folders}" allowed)
      if(NOT allowed)
        string(APPEND violations "\n  ${path}: ${line}")
      endif()
    endif()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that their folders may not have:${violations}")
endif()
