# halvora_<version>_amd64.deb, the hack as a Debian package, made by the native build's
# `deb` target (CPack's DEB generator) at the top of the build folder, with its checksum
# beside it (halvora_<version>_amd64.deb.sha256, as `sha256sum -c` reads it). Its files are
# those of `cmake --install`, under /usr; its dependencies are read from the program by
# dpkg-shlibdeps (Debian package dpkg-dev); every time in it is the commit's.
set(HALVORA_PACKAGE_MAINTAINER "Halvora Lead <lead@halvora.invalid>" CACHE STRING
    "The Maintainer of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME halvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${HALVORA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "glowing light trails, a screen saver for XScreenSaver")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# XScreenSaver runs the hack, but a screen locker such as xsecurelock can too.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xscreensaver)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# cpack puts the summary before it as the package's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Glowing light trails in drifting hues swirl slowly about the centre of the
screen. Each trail follows a flow field whose pattern wanders and now and then
changes at random; every trail brightens from its dim tail to a tapered tip,
the view turns slowly, and a soft motion-blur fade lets the trails linger.
.
This package holds the hack halvora, drawn with OpenGL through GLX, with its
settings for xscreensaver-settings, the desktop entry by which MATE's and
Xfce's screen savers list it, and halvora-xscreensaver, which adds it to a
user's XScreenSaver list.")

# Read by cpack when it packs: the commit's time for every file of the package.
set(CPACK_HALVORA_TOP_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/debian_package_time.cmake)

include(CPack)

# The package needs the hack alone (its documents come with it): CPack's own `package` target,
# and the install step CPack runs, would build the whole tree first, the tests and benchmarks
# included (the top CMakeLists.txt keeps the install step from building everything).
add_custom_target(deb
  COMMAND ${CMAKE_CPACK_COMMAND} --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "Making halvora_${PROJECT_VERSION}_amd64.deb"
  VERBATIM)
add_dependencies(deb halvora)
