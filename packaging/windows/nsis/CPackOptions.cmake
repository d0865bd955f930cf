# Read by cpack for each generator: the installer's own file name beside the zip's.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "Kelvar-${CPACK_PACKAGE_VERSION}-setup")
endif()
