# The texts written by hand for the packages name the project's version: the changelog's newest
# entry and the manual pages' headers.
# cmake -DVERSION=<x.y.z> -DPACKAGING=<packaging folder> -P PackagingVersion.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CliCheck.cmake)

file(STRINGS "${PACKAGING}/debian/changelog" entry LIMIT_COUNT 1)
string(REGEX MATCH "^kelvar \\([^)]*\\)" entry "${entry}")
expect("the changelog's newest entry" "${entry}" "kelvar (${VERSION})")
foreach(page kelvar.6 kelvar-puzzle.6)
  file(STRINGS "${PACKAGING}/man/${page}" header REGEX "^\\.TH ")
  string(REGEX MATCH "\"Kelvar [^\"]*\"" named "${header}")
  expect("the version in ${page}'s header" "${named}" "\"Kelvar ${VERSION}\"")
endforeach()
