# Test registration shared by every directory. Native tests run directly; Windows-side tests
# and system tests are mingw programs that CTest runs through Wine (the toolchain's emulator).
include(GoogleTest)

set(HALVORA_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest sources, built with the project's own compiler when GoogleTest is not installed for it")
if(WIN32 AND CMAKE_CROSSCOMPILING AND EXISTS ${HALVORA_GTEST_SOURCE_DIR}/CMakeLists.txt)
  # Debian ships GoogleTest for mingw as source only: build it with the same toolchain.
  if(NOT TARGET gtest)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(${HALVORA_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
  set(HALVORA_TESTS ON)
else()
  find_package(GTest QUIET)
  set(HALVORA_TESTS ${GTest_FOUND})
endif()
# A plain build of the two programs (on Windows, say) needs no test framework.
if(NOT HALVORA_TESTS)
  message(STATUS "GoogleTest not found: building the programs without the tests")
endif()
set(HALVORA_GTEST_MAIN GTest::gtest_main GTest::gmock)

function(_halvora_gtest kind name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${HALVORA_GTEST_MAIN} halvora_warnings)
  set(props ${ARG_PROPERTIES})
  set(prefix ${kind})
  if(kind STREQUAL "system")
    list(APPEND props RESOURCE_LOCK halvora_display LABELS system)
  elseif(kind STREQUAL "xvfb")
    # Each test starts its own Xvfb; Mesa's driver keeps allocations to the process's end.
    set(prefix system)
    list(APPEND props LABELS system ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  elseif(kind STREQUAL "wine")
    list(APPEND props LABELS wine)
  else()
    list(APPEND props LABELS native)
  endif()
  # Discovery runs at test time so that building never needs Wine.
  gtest_discover_tests(${name}
    TEST_PREFIX "${prefix}/"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES ${props})
endfunction()

function(halvora_native_test name)
  _halvora_gtest(native ${name} ${ARGN})
endfunction()

function(halvora_windows_test name)
  _halvora_gtest(wine ${name} ${ARGN})
endfunction()

# A system test of a native program on a screen of its own (Xvfb, started by the test):
# it needs no lock on the shared screen.
function(halvora_native_system_test name)
  _halvora_gtest(xvfb ${name} ${ARGN})
endfunction()

# A system test drives the built programs; it knows where they are through the driver.
function(halvora_system_test name)
  _halvora_gtest(system ${name} ${ARGN})
  target_link_libraries(${name} PRIVATE halvora_system_driver)
endfunction()
