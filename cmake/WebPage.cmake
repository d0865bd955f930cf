# cmake -DDIR=web -DSW=sw.js -DFILES="a;b" -DGZIP=gzip [-DZOPFLI=zopfli] [-DBROTLI=brotli] -P
# WebPage.cmake: writes DIR/sw.js, which caches the page's FILES (in DIR) under a name from their
# hash, then each file and sw.js precompressed beside itself as .gz (by ZOPFLI where it is given, a
# smaller gzip stream than gzip -9 makes, else gzip -9) and, where BROTLI is given, .br, for a
# static host that serves them with their Content-Encoding.
set(hashes "")
set(quoted)
foreach(name IN LISTS FILES)
  file(SHA256 ${DIR}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
  list(APPEND quoted "\"${name}\"")
endforeach()
list(JOIN quoted ", " KELVAR_PAGE_FILES)
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 KELVAR_PAGE_VERSION)
configure_file(${SW} ${DIR}/sw.js @ONLY)

foreach(name IN LISTS FILES ITEMS sw.js)
  # No name or time in the header (zopfli writes none; gzip's -n), so a build of the same files
  # makes the same bytes.
  if(ZOPFLI)
    set(gzip_command ${ZOPFLI} -c ${name})
  else()
    set(gzip_command ${GZIP} -9 -n -c ${name})
  endif()
  execute_process(COMMAND ${gzip_command} WORKING_DIRECTORY ${DIR} OUTPUT_FILE ${DIR}/${name}.gz
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${DIR}/${name}")
  endif()
  if(BROTLI)
    # -n: the copy's time is its own, so a server can tell it newer than its file.
    execute_process(COMMAND ${BROTLI} -q 11 -f -n -o ${name}.br ${name} WORKING_DIRECTORY ${DIR}
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "brotli could not compress ${DIR}/${name}")
    endif()
  endif()
endforeach()
