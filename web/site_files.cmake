# Writes the service worker from its template: the list of the site's files and a digest of them
# all, so that any change to the site changes the worker and the browser takes the new version.
# Run as cmake -DSITE=dir -DTEMPLATE=file -DOUT=file -P site_files.cmake.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
cmake_path(GET OUT FILENAME worker)
set(names "")
set(digests "")
foreach(file IN LISTS files)
  if(file STREQUAL worker)
    continue()
  endif()
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  # A language's catalogue and help are kept once the page has fetched them, not before.
  if(NOT file MATCHES "^(locale|help/[^/]+)/")
    list(APPEND names "'${file}'")
  endif()
endforeach()
string(SHA256 PILVO_SITE_VERSION "${digests}")
string(SUBSTRING ${PILVO_SITE_VERSION} 0 16 PILVO_SITE_VERSION)
list(JOIN names ", " PILVO_SITE_FILES)
configure_file(${TEMPLATE} ${OUT} @ONLY)
