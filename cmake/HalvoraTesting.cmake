# Test registration, in one place for every folder under tests/. Native tests run directly;
# Windows-side tests and system tests are mingw programs that CTest runs through Wine (the
# toolchain's emulator, scripts/wine-run).
#
# Names. Every CTest name is <folder>/<test>: <folder> is the test's folder under tests/
# (native/button, windows/runtime, system/dialog), so `ctest -R ^native/button/` runs one area,
# and <test> is GoogleTest's own name (Suite.Case, Instance/Suite.Case/Row), never a printed
# value. A table of cases (INSTANTIATE_TEST_SUITE_P) names every row with NamedBy from
# support/case_name.h. A test program is named <area>[_<topic>]_<kind>_tests after its folder
# (button_native_tests, renderer_pacing_system_tests), a hand-made test (halvora_command_test)
# Suite.Case like GoogleTest's; the registration refuses other names.
#
# Screens. Every program under Wine on one X screen shares one cursor, one keyboard focus, one
# foreground window and one sound sink, so each test of a Wine program holds a screen for its
# run unless its registration says NO_SCREEN: it opens no window, moves and sends nothing, reads
# no screen and plays no sound. A screen is one instance of scripts/winenv (an Xvfb, a
# wineserver and a PulseAudio sink of its own), taken from CTest's resource "screens": scripts/test
# gives CTest a pool of them in a resource file (the windows test preset one of them), CTest
# hands each test one screen's id and scripts/wine-run runs the test in that screen's instance.
# Without a resource file (a plain `ctest -j`) wine-run runs every test on the one default
# instance and takes its lock for the test's run, so tests still wait for each other.
# A test whose ENVIRONMENT asks wine-run for an environment of another kind (a variable
# HALVORA_WINENV_<WHAT>, such as HALVORA_WINENV_DPI=144) runs in that kind's one instance instead:
# it holds a screen of the pool all the same, which keeps as many Wine tests running as there are
# screens, and that instance's lock, since every test of that kind shares it.
# Native system tests (system/linux) start an Xvfb of their own for each test.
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

# The calling folder under tests/ as <kind>/<area>: sets `folder`, `kind` and `area`, and
# refuses a `name` that does not have the `form` (a regular expression, in which @kind@ and
# @area@ stand for the folder's) that `spelled` describes.
macro(_halvora_test_folder name form spelled)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT folder MATCHES "^(native|windows|system)/([a-z0-9_]+)$")
    message(FATAL_ERROR "Tests are registered in a folder tests/<native|windows|system>/<area>, not in '${folder}'")
  endif()
  set(kind ${CMAKE_MATCH_1})
  set(area ${CMAKE_MATCH_2})
  string(CONFIGURE "${form}" _halvora_form @ONLY)
  string(CONFIGURE "${spelled}" _halvora_spelled @ONLY)
  if(NOT "${name}" MATCHES "${_halvora_form}")
    message(FATAL_ERROR "A test of tests/${folder} is named ${_halvora_spelled}, not ${name}")
  endif()
endmacro()

# The test properties that hold a screen, in `screen_properties`, for a test whose other
# properties are `properties`.
function(_halvora_screen_properties properties)
  set(held RESOURCE_GROUPS screens:1 ENVIRONMENT_MODIFICATION HALVORA_SCREEN=set:held)
  set(kinds)
  foreach(item IN LISTS properties)
    if(item MATCHES "^HALVORA_WINENV_[A-Z0-9_]+=")
      list(APPEND kinds ${item})
    endif()
  endforeach()
  if(kinds)
    list(SORT kinds)
    string(JOIN "," lock halvora_screen ${kinds})
    list(APPEND held RESOURCE_LOCK "${lock}")
    string(JOIN "\t" line ${kinds})
    set_property(GLOBAL APPEND PROPERTY HALVORA_SCREEN_KINDS "${line}")
  endif()
  set(screen_properties ${held} PARENT_SCOPE)
endfunction()

# The properties, in `props`, of a test of the calling folder that runs natively, under Wine or
# on Xvfb screens of its own (`runs`), given its registration's `properties`.
function(_halvora_test_properties runs no_screen properties)
  set(all ${properties} LABELS ${kind})
  if(runs STREQUAL "wine" AND NOT no_screen)
    _halvora_screen_properties("${properties}")
    list(APPEND all ${screen_properties})
  elseif(runs STREQUAL "xvfb")
    # Mesa's driver keeps allocations to the process's end.
    list(APPEND all ENVIRONMENT_MODIFICATION ASAN_OPTIONS=set:detect_leaks=0)
  endif()
  set(props ${all} PARENT_SCOPE)
endfunction()

# The kinds of environment the tests ask for, one a line (its variables apart by tabs), so that
# scripts/test brings one of each up before the tests start: build/<tree>/screen_kinds.txt.
function(_halvora_write_screen_kinds)
  get_property(kinds GLOBAL PROPERTY HALVORA_SCREEN_KINDS)
  list(REMOVE_DUPLICATES kinds)
  list(JOIN kinds "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/screen_kinds.txt "${text}\n")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _halvora_write_screen_kinds)
# A pool of one screen, the default instance, for `ctest --preset windows`.
file(WRITE ${CMAKE_BINARY_DIR}/one_screen.json
     "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"screens\": [{\"id\": \"0\", \"slots\": 1}]}]}\n")

function(_halvora_gtest name)
  cmake_parse_arguments(ARG "NO_SCREEN" "RUNS" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  _halvora_test_folder(${name} "^@area@(_[a-z0-9]+)*_@kind@_tests$" "@area@[_<topic>]_@kind@_tests")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${HALVORA_GTEST_MAIN} halvora_case_name halvora_warnings)
  _halvora_test_properties(${ARG_RUNS} "${ARG_NO_SCREEN}" "${ARG_PROPERTIES}")
  # Discovery runs at test time so that building never needs Wine.
  gtest_discover_tests(${name}
    TEST_PREFIX "${folder}/"
    NO_PRETTY_VALUES
    NO_PRETTY_TYPES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES ${props})
endfunction()

# A unit test of the portable core, in tests/native/<area>.
function(halvora_native_test name)
  _halvora_gtest(${name} RUNS native ${ARGN})
endfunction()

# A test of the Windows side under Wine, in tests/windows/<area>; NO_SCREEN when it touches none.
function(halvora_windows_test name)
  _halvora_gtest(${name} RUNS wine ${ARGN})
endfunction()

# A system test drives the built programs under Wine, in tests/system/<area>; it knows where
# they are through the driver.
function(halvora_system_test name)
  _halvora_gtest(${name} RUNS wine ${ARGN})
  target_link_libraries(${name} PRIVATE halvora_system_driver)
endfunction()

# A system test of a native program on screens of its own (an Xvfb each, started by the test).
function(halvora_native_system_test name)
  _halvora_gtest(${name} RUNS xvfb ${ARGN})
endfunction()

# A test made by hand, named Suite.Case in the folder's form, running COMMAND. In the Windows
# build it holds a screen unless NO_SCREEN, as a Wine program's tests do.
#   halvora_command_test(Suite.Case COMMAND ... [NO_SCREEN] [PROPERTIES ...])
# Sets `halvora_test_name` to the CTest name, for fixtures and the like.
function(halvora_command_test name)
  cmake_parse_arguments(ARG "NO_SCREEN" "" "COMMAND;PROPERTIES" ${ARGN})
  _halvora_test_folder(${name} "^[A-Z][A-Za-z0-9]*\\.[A-Z][A-Za-z0-9_]*$" "Suite.Case")
  set(test ${folder}/${name})
  add_test(NAME ${test} COMMAND ${ARG_COMMAND})
  if(WIN32)
    _halvora_test_properties(wine "${ARG_NO_SCREEN}" "${ARG_PROPERTIES}")
  else()
    _halvora_test_properties(native "" "${ARG_PROPERTIES}")
  endif()
  set_tests_properties(${test} PROPERTIES ${props})
  set(halvora_test_name ${test} PARENT_SCOPE)
endfunction()
