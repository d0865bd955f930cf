# What the packages hold: natively the Debian package of kelvar and kelvar-puzzle (cpack -G DEB),
# in the Windows build the zip of Kelvar.exe with its texts (cpack -G ZIP) and the installer of the
# same files (cpack -G NSIS, packaging/windows/nsis/NSIS.template.in).
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvar developers")
set(CPACK_PACKAGE_CONTACT "Kelvar developers <noreply@kelvar.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cross Sums (Kakuro) puzzles, generated and played")
set(CPACK_STRIP_FILES ON)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

if(WIN32)
  # Texts for Windows with the line ends that every Windows editor shows.
  configure_file(${packaging}/windows/README.txt ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(${packaging}/windows/THIRD-PARTY.txt ${CMAKE_BINARY_DIR}/THIRD-PARTY.txt @ONLY
                 NEWLINE_STYLE CRLF)
  install(TARGETS Kelvar RUNTIME DESTINATION .)
  install(FILES ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt ${CMAKE_BINARY_DIR}/THIRD-PARTY.txt
          DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME Kelvar-${PROJECT_VERSION}-win32)
  # The installer: Kelvar-VERSION-setup.exe, from the template of our own.
  set(CPACK_PACKAGE_NAME Kelvar)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Kelvar)
  set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt)
  set(CPACK_KELVAR_ICON ${KELVAR_BITMAP_DIR}/kelvar.ico)
  set(CPACK_PROJECT_CONFIG_FILE ${packaging}/windows/nsis/CPackOptions.cmake)
  list(PREPEND CMAKE_MODULE_PATH ${packaging}/windows/nsis)
  include(CPack)
  return()
endif()
if(CMAKE_CROSSCOMPILING OR NOT TARGET kelvar)
  return()
endif()

include(GNUInstallDirs)
set(docs ${CMAKE_INSTALL_DATADIR}/doc/kelvar)
find_program(KELVAR_GZIP gzip REQUIRED)

# Manual pages and the changelog compressed as Debian's policy asks: gzip -9, without the name and
# time stamp, so that every build gives the same bytes.
set(compressed)
foreach(source man/kelvar.6 man/kelvar-puzzle.6 debian/changelog)
  get_filename_component(name ${source} NAME)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND sh -c "${KELVAR_GZIP} -9n -c \"$1\" >\"$2\"" sh ${packaging}/${source} ${gz}
    DEPENDS ${packaging}/${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND compressed ${gz})
endforeach()
add_custom_target(kelvar_package_texts ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/packaging/kelvar.6.gz ${CMAKE_BINARY_DIR}/packaging/kelvar-puzzle.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${docs})

# The copyright file in Debian's machine-readable form, with the licence's text from LICENSE and
# the fonts' licence for the art drawn from them.
file(READ ${packaging}/debian/copyright.head copyright)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licence)
list(SUBLIST licence 4 -1 licence) # after the title and the copyright line
foreach(line IN LISTS licence)
  if(line STREQUAL "")
    set(line ".")
  endif()
  string(APPEND copyright " ${line}\n")
endforeach()
file(READ ${packaging}/debian/copyright.fonts fonts)
string(APPEND copyright "${fonts}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/packaging/copyright CONTENT "${copyright}" @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright DESTINATION ${docs})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvar)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Kelvar generates Cross Sums (Kakuro) puzzles and lets you play them. Every
run of white cells must hold distinct digits from 1 to 9 whose total is the
clue printed before it.
.
The game, kelvar, lays out a new pattern from the share of digit cells, the
run lengths and the grid's size that you choose, fills it with a fresh
solution and marks wrong clues as you play with mouse, wheel and keyboard.
Patterns can be saved as templates and filled again with new digits.
.
kelvar-puzzle prints puzzles in the terminal and draws them, or their
solutions, as PNG pictures to print, or makes whole books of them as PDF.")
# kelvar-puzzle's books take their sums' font from the system, where shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kelvar developers <noreply@kelvar.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
