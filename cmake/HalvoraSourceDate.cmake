# The time that every file of a release carries (SOURCE_DATE_EPOCH, seconds since 1970, as
# reproducible-builds.org defines it), worked out when the release is made rather than when
# the build was configured, so that a commit made since counts:
#   - SOURCE_DATE_EPOCH itself when the builder sets it;
#   - else the time of the last commit of the source tree;
#   - else, with no git history (a source tarball), the time of the tree's top CMakeLists.txt,
#     which an archive made from the commit carries.
function(halvora_source_date_epoch result source_dir)
  if(DEFINED ENV{SOURCE_DATE_EPOCH} AND "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    set(${result} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
    return()
  endif()
  find_program(HALVORA_GIT git)
  if(HALVORA_GIT)
    execute_process(
      COMMAND "${HALVORA_GIT}" -C "${source_dir}" log -1 --format=%ct
      RESULT_VARIABLE status OUTPUT_VARIABLE commit_time ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
      set(${result} "${commit_time}" PARENT_SCOPE)
      return()
    endif()
  endif()
  file(TIMESTAMP "${source_dir}/CMakeLists.txt" file_time "%s" UTC)
  set(${result} "${file_time}" PARENT_SCOPE)
endfunction()

# Run as a script (cmake -DTOP_DIR=... -DOUTPUT=... -P HalvoraSourceDate.cmake) it writes the time
# to OUTPUT, changing the file only when the time changed, so that a build makes again what
# depends on it exactly when there is a new commit.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  halvora_source_date_epoch(epoch "${TOP_DIR}")
  file(WRITE "${OUTPUT}.new" "${epoch}\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${OUTPUT}.new" "${OUTPUT}")
  file(REMOVE "${OUTPUT}.new")
endif()
