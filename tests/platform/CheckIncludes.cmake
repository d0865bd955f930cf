# Fails when a source includes a window system's headers outside the folders that may:
# <windows.h> (in any spelling) only in the Win32 platform services, the Win32 front end and its
# tests, and the resource script; GTK and GDK only in the GTK front end and its tests.
#   cmake -DROOT=<source tree> [-DSKIP=<folder inside it to leave out>] -P CheckPlatformIncludes.cmake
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
  file(STRINGS "${ROOT}/${path}" lines REGEX "#")
  foreach(line IN LISTS lines)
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
  message(FATAL_ERROR "Window system headers outside their folders:${violations}")
endif()
