# Installs the build tree into a fresh prefix, as those who build the hack themselves do, and
# checks that the hack, its command, its settings description, its desktop entry, its manual
# pages and its copyright land where XScreenSaver, MATE's and Xfce's screen savers, the shell,
# man and Debian look for them; by default under /usr/local.
# Run with -DBUILD_DIR=... -DPREFIX=...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE status
                OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(file libexec/xscreensaver/halvora bin/halvora-xscreensaver share/xscreensaver/config/halvora.xml
             share/applications/screensavers/halvora.desktop share/man/man6/halvora.6.gz
             share/man/man1/halvora-xscreensaver.1.gz share/doc/halvora/copyright share/doc/halvora/changelog.gz)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/libexec/xscreensaver/halvora -help RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed halvora does not run: ${status}")
endif()
file(REMOVE_RECURSE ${PREFIX})
file(STRINGS "${BUILD_DIR}/CMakeCache.txt" prefix REGEX "^CMAKE_INSTALL_PREFIX:")
if(NOT prefix STREQUAL "CMAKE_INSTALL_PREFIX:PATH=/usr/local")
  message(FATAL_ERROR "cmake --install does not install into /usr/local by default: ${prefix}")
endif()
