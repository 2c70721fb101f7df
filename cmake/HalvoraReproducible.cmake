# One commit gives the same bytes from every build, in whatever folder it is made: no source
# or build folder's path in what the compiler writes (debug data, and so the build id that
# stays in a stripped program), no link time in the Windows programs' headers.
# The build folder is named second: of two prefixes that match, GCC takes the last.
add_compile_options(
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
