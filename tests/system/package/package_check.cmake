# Checks one CASE of the Debian package DEB that the build in BUILD_DIR makes:
#   made                            the `deb` target makes it, with its checksum, and dpkg -x
#                                   unpacks it into UNPACKED (for the cases below)
#   contents-and-control-fields     exactly the hack, its command, its settings description, its
#                                   desktop entry, the compressed manual pages, the copyright and
#                                   the changelog, owned by root,
#                                   every time the commit's; the control fields with the project's
#                                   version and the dependencies read from the program; the hack
#                                   runs and exports its stand-in for XGetGeometry
#   lintian-finds-no-errors         lintian reports no error
#   apt-installs-it-in-simulation   apt-get would install it on this machine as it is
#   desktop-entry-is-valid          desktop-file-validate reports no error and no warning
#   made-again-elsewhere-is-the-same  a build of a copy of the sources in other folders makes a
#                                   package of the same bytes
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/HalvoraSourceDate.cmake)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

# Runs a command; fails with its output unless it ends with status 0. Sets `output`.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    fail("${command} failed (${result}):\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

function(control_field name expected)
  run(dpkg-deb --field "${DEB}" "${name}")
  string(STRIP "${output}" value)
  if(NOT value MATCHES "${expected}")
    fail("the package's ${name} is '${value}', not like '${expected}'")
  endif()
endfunction()

# gzip as Debian wants it in a package: no file name and no time in the header.
function(expect_reproducible_gzip file)
  file(READ "${file}" header LIMIT 10 HEX)
  string(SUBSTRING "${header}" 6 2 flags)
  string(SUBSTRING "${header}" 8 8 time)
  if(NOT header MATCHES "^1f8b08" OR NOT flags STREQUAL "00" OR NOT time STREQUAL "00000000")
    fail("${file} is not gzip without a name and a time (header ${header})")
  endif()
endfunction()

if(CASE STREQUAL "made")
  file(REMOVE "${DEB}" "${DEB}.sha256")
  run("${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target deb)
  if(NOT EXISTS "${DEB}")
    fail("the deb target made no ${DEB}:\n${output}")
  endif()
  get_filename_component(name "${DEB}" NAME)
  get_filename_component(folder "${DEB}" DIRECTORY)
  run(sha256sum -c "${name}.sha256" WORKING_DIRECTORY "${folder}")
  file(REMOVE_RECURSE "${UNPACKED}")
  run(dpkg-deb -x "${DEB}" "${UNPACKED}")

elseif(CASE STREQUAL "contents-and-control-fields")
  halvora_source_date_epoch(epoch "${SOURCE_DIR}")
  execute_process(COMMAND date -u -d "@${epoch}" "+%Y-%m-%d %H:%M:%S" OUTPUT_VARIABLE commit_time
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  run(sh -c "dpkg-deb --fsys-tarfile \"$0\" | TZ=UTC0 tar -tv --full-time" "${DEB}")
  string(REGEX REPLACE "\n$" "" listing "${output}")
  string(REPLACE "\n" ";" entries "${listing}")
  set(files)
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^([-d])[rwx-]+ root/root +[0-9]+ ([0-9-]+ [0-9:]+) \\./(.*)$")
      fail("not owned by root, or not a plain file or folder: ${entry}")
    endif()
    if(NOT CMAKE_MATCH_2 STREQUAL commit_time)
      fail("${CMAKE_MATCH_3} carries the time ${CMAKE_MATCH_2}, not the commit's ${commit_time}")
    endif()
    if(CMAKE_MATCH_1 STREQUAL "-")
      list(APPEND files "${CMAKE_MATCH_3}")
    endif()
  endforeach()
  set(expected
    usr/bin/halvora-xscreensaver
    usr/libexec/xscreensaver/halvora
    usr/share/applications/screensavers/halvora.desktop
    usr/share/doc/halvora/changelog.gz
    usr/share/doc/halvora/copyright
    usr/share/man/man1/halvora-xscreensaver.1.gz
    usr/share/man/man6/halvora.6.gz
    usr/share/xscreensaver/config/halvora.xml)
  list(SORT files)
  if(NOT files STREQUAL expected)
    fail("the package holds\n  ${files}\nnot\n  ${expected}")
  endif()

  control_field(Package "^halvora$")
  control_field(Version "^${VERSION}$")
  control_field(Architecture "^amd64$")
  control_field(Section "^x11$")
  control_field(Recommends "^xscreensaver$")
  control_field(Maintainer "^.+ <.+@.+>$")
  # Read from the program: the C library, Xlib and the OpenGL dispatch libraries.
  foreach(library libc6 libx11-6 libglx0 libopengl0)
    control_field(Depends "(^|, )${library}( |,|$)")
  endforeach()

  expect_reproducible_gzip("${UNPACKED}/usr/share/man/man6/halvora.6.gz")
  expect_reproducible_gzip("${UNPACKED}/usr/share/man/man1/halvora-xscreensaver.1.gz")
  expect_reproducible_gzip("${UNPACKED}/usr/share/doc/halvora/changelog.gz")
  run(sh -c "gzip -dc \"$0\" | head -1" "${UNPACKED}/usr/share/doc/halvora/changelog.gz")
  if(NOT output MATCHES "^halvora \\(${VERSION}\\) ")
    fail("the changelog's newest entry is not for version ${VERSION}: ${output}")
  endif()
  file(STRINGS "${UNPACKED}/usr/share/doc/halvora/copyright" format LIMIT_COUNT 1)
  if(NOT format STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
    fail("the copyright file is not in the machine-readable format: ${format}")
  endif()
  # The driver finds the hack's own drawable size query before Xlib's only when it is exported.
  run(readelf --dyn-syms --wide "${UNPACKED}/usr/libexec/xscreensaver/halvora")
  if(NOT output MATCHES "FUNC +GLOBAL +DEFAULT +[0-9]+ XGetGeometry\n")
    fail("the packaged hack does not export its own XGetGeometry")
  endif()
  run("${UNPACKED}/usr/libexec/xscreensaver/halvora" -help)
  if(NOT output MATCHES "^usage: halvora ")
    fail("the packaged hack does not print its usage:\n${output}")
  endif()

elseif(CASE STREQUAL "lintian-finds-no-errors")
  find_program(LINTIAN lintian)
  if(NOT LINTIAN)
    fail("lintian is not installed (scripts/setup installs Debian's lintian)")
  endif()
  execute_process(COMMAND "${LINTIAN}" --fail-on error --info "${DEB}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message(STATUS "lintian says:\n${output}")
  if(NOT result EQUAL 0)
    fail("lintian finds errors in the package:\n${output}")
  endif()

elseif(CASE STREQUAL "apt-installs-it-in-simulation")
  get_filename_component(name "${DEB}" NAME)
  get_filename_component(folder "${DEB}" DIRECTORY)
  run(apt-get install --simulate "./${name}" WORKING_DIRECTORY "${folder}")
  if(NOT output MATCHES "\nInst halvora \\(${VERSION} " OR NOT output MATCHES "\nConf halvora \\(${VERSION} ")
    fail("apt-get would not install halvora ${VERSION}:\n${output}")
  endif()

elseif(CASE STREQUAL "desktop-entry-is-valid")
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(NOT DESKTOP_FILE_VALIDATE)
    fail("desktop-file-validate is not installed (scripts/setup installs Debian's desktop-file-utils)")
  endif()
  # Its one hint, that Screensaver is no main category, it gives XScreenSaver's own entries too:
  # a main category would put the saver in the desktop's menu of programs.
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${UNPACKED}/usr/share/applications/screensavers/halvora.desktop"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message(STATUS "desktop-file-validate says:\n${output}")
  if(NOT result EQUAL 0 OR output MATCHES "(error|warning): ")
    fail("desktop-file-validate finds fault with the desktop entry (${result}):\n${output}")
  endif()

elseif(CASE STREQUAL "made-again-elsewhere-is-the-same")
  # The sources copied to another folder, without their history: the commit's time comes along.
  halvora_source_date_epoch(epoch "${SOURCE_DIR}")
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}/sources")
  run(sh -c "cd \"$0\" && tar -cf - --exclude=./build --exclude=./.git . | tar -xf - -C \"$1\""
      "${SOURCE_DIR}" "${WORK}/sources")
  run("${CMAKE_COMMAND}" -S "${WORK}/sources" -B "${WORK}/tree" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  if(cores GREATER 4)
    set(cores 4)
  endif()
  run("${CMAKE_COMMAND}" --build "${WORK}/tree" --target halvora --parallel ${cores})
  run(cpack --config "${WORK}/tree/CPackConfig.cmake" WORKING_DIRECTORY "${WORK}/tree")
  get_filename_component(name "${DEB}" NAME)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${DEB}" "${WORK}/tree/${name}" RESULT_VARIABLE different)
  if(different)
    # Names the first file of the two packages that differs.
    foreach(side built again)
      file(MAKE_DIRECTORY "${WORK}/${side}")
    endforeach()
    run(dpkg-deb -R "${DEB}" "${WORK}/built")
    run(dpkg-deb -R "${WORK}/tree/${name}" "${WORK}/again")
    execute_process(COMMAND diff -rq "${WORK}/built" "${WORK}/again" OUTPUT_VARIABLE differences)
    fail("the package made in ${WORK}/tree differs from ${DEB}:\n${differences}")
  endif()

else()
  fail("unknown CASE '${CASE}'")
endif()
