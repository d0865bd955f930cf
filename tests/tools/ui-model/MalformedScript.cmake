# kelvar-ui-model over scripts it must refuse: it exits non-zero, names the script and the line,
# and writes no table, so the build stops there.
#   cmake -DCOMPILER=<kelvar-ui-model> -DIDS=<ResourceIds.h> -DWORK=<scratch folder> -P MalformedScript.cmake
cmake_minimum_required(VERSION 3.25)

# name | script | what stderr must hold
set(cases
  "unclosed|1 MENU\nBEGIN\n  MENUITEM \"&New, IDM_NEW\nEND\n|bad.rc:3: string without its closing quote"
  "unknown-key|1 ACCELERATORS\nBEGIN\n  VK_PAUSE, IDM_NEW, VIRTKEY\nEND\n|bad.rc:3: accelerator key VK_PAUSE"
  "character-key|1 ACCELERATORS\nBEGIN\n  \"n\", IDM_NEW\nEND\n|bad.rc:3: accelerator n is not a VIRTKEY"
  "bad-note|1 MENU\nBEGIN\n POPUP \"&G\"\n BEGIN\n  MENUITEM \"&New\", IDM_NEW // checked\n END\nEND\n|bad.rc:5: the note"
  "no-role|1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  CONTROL \"\", 5, \"SysListView32\", 0, 1, 1, 5, 5\nEND\n|bad.rc:3: a control of class SysListView32")

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 script)
  list(GET fields 2 expected)
  set(dir "${WORK}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  string(REPLACE "\\n" "\n" script "${script}")
  file(WRITE "${dir}/bad.rc" "${script}")
  execute_process(COMMAND "${COMPILER}" "${IDS}" bad.rc table.cpp WORKING_DIRECTORY "${dir}"
                  RESULT_VARIABLE result ERROR_VARIABLE error)
  string(FIND "${error}" "${expected}" at)
  if(result EQUAL 0 OR at EQUAL -1 OR EXISTS "${dir}/table.cpp")
    string(APPEND failures "\n  ${name}: exit ${result}, stderr '${error}'")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")

if(failures)
  message(FATAL_ERROR "kelvar-ui-model accepted or misreported a bad script:${failures}")
endif()
