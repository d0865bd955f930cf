# The texts written by hand for the packages name the project's version: the changelog's newest
# entry, the manual pages' headers and NEWS.md's newest release, whose date is the changelog's.
# cmake -DVERSION=<x.y.z> -DPACKAGING=<packaging folder> -DNEWS=<NEWS.md> -P PackagingVersion.cmake
include(${CMAKE_CURRENT_LIST_DIR}/CliCheck.cmake)

file(STRINGS "${PACKAGING}/debian/changelog" entry LIMIT_COUNT 1)
string(REGEX MATCH "^kelvar \\([^)]*\\)" entry "${entry}")
expect("the changelog's newest entry" "${entry}" "kelvar (${VERSION})")
foreach(page kelvar.6 kelvar-puzzle.6)
  file(STRINGS "${PACKAGING}/man/${page}" header REGEX "^\\.TH ")
  string(REGEX MATCH "\"Kelvar [^\"]*\"" named "${header}")
  expect("the version in ${page}'s header" "${named}" "\"Kelvar ${VERSION}\"")
endforeach()

file(STRINGS "${NEWS}" release REGEX "^## [0-9]+\\.[0-9]+\\.[0-9]+ \\(" LIMIT_COUNT 1)
string(REGEX MATCH "^## ([^ ]*) \\(([0-9]+)-([0-9]+)-([0-9]+)\\)$" release "${release}")
expect("NEWS.md's newest release" "${CMAKE_MATCH_1}" "${VERSION}")
set(year "${CMAKE_MATCH_2}")
set(day "${CMAKE_MATCH_4}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
math(EXPR month "${CMAKE_MATCH_3} - 1")
list(GET months ${month} month)
file(STRINGS "${PACKAGING}/debian/changelog" signed REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH "[0-9]+ [A-Z][a-z][a-z] [0-9]+" signed "${signed}")
expect("the changelog's newest date" "${signed}" "${day} ${month} ${year}")
