# GoogleTest for builds that have no installed copy for their target, such as the Windows cross
# build: it is built from Debian's sources (package googletest) with the build's own compiler.
set(PILVO_GTEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest sources to build")
if(NOT TARGET GTest::gtest_main)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${PILVO_GTEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
set(GTest_FOUND TRUE)
