# Writes the service worker from its template: every file of the site with the SHA-256 of its bytes,
# and a digest of them all as the version, so that any change to the site changes the worker and
# the browser takes the new version, and the worker keeps only files of its own version.
# Run as cmake -DSITE=dir -DTEMPLATE=file -DOUT=file -P site_files.cmake.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
cmake_path(GET OUT FILENAME worker)
set(entries "")
set(digests "")
foreach(file IN LISTS files)
  if(file STREQUAL worker)
    continue()
  endif()
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND entries "['${file}', '${digest}']")
endforeach()
string(SHA256 PILVO_SITE_VERSION "${digests}")
string(SUBSTRING ${PILVO_SITE_VERSION} 0 16 PILVO_SITE_VERSION)
list(JOIN entries ",\n  " PILVO_SITE_FILES)
configure_file(${TEMPLATE} ${OUT} @ONLY)
