# Installs the build tree into a fresh prefix and checks that the hack, its settings
# description and its manual page land where XScreenSaver and man look for them.
# Run with -DBUILD_DIR=... -DPREFIX=...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE status
                OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(file libexec/xscreensaver/halvora share/xscreensaver/config/halvora.xml share/man/man6/halvora.6)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/libexec/xscreensaver/halvora -help RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed halvora does not run: ${status}")
endif()
file(REMOVE_RECURSE ${PREFIX})
