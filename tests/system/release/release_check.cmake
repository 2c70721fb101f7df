# Checks one CASE of the release that the `installer` target made (BUILT_OUTPUT, BUILT_STAGE):
#   made-again-elsewhere-is-the-same   made twice more from the same programs, in other folders,
#                                      seconds apart, from program files of other times, under
#                                      another time zone and umask, every file has the same bytes
#                                      (and so has the build's own release, unless it is signed)
#   checksums-check-with-sha256sum     `sha256sum -c SHA256SUMS` accepts the release as it is and
#                                      names the file that was changed
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The released files, in the order in which they are compared.
set(release_files Halvora-Setup.exe Halvora.zip SHA256SUMS stage/Halvora.scr stage/Halvora.dll)

# Makes the release in WORK/<side> from copies of the built programs whose files carry `file_time`;
# `shell_prefix` (say a time zone and a umask) comes before the command.
function(make_release_elsewhere side file_time shell_prefix)
  set(folder "${WORK}/${side}")
  file(MAKE_DIRECTORY "${folder}/programs")
  include("${INPUTS}")
  foreach(program "${LAUNCHER}" "${RENDERER}")
    file(COPY "${program}" DESTINATION "${folder}/programs")
  endforeach()
  get_filename_component(launcher "${LAUNCHER}" NAME)
  get_filename_component(renderer "${RENDERER}" NAME)
  execute_process(COMMAND touch -d "@${file_time}" "${folder}/programs/${launcher}" "${folder}/programs/${renderer}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE "${folder}/inputs.cmake" "include(\"${INPUTS}\")
set(LAUNCHER \"${folder}/programs/${launcher}\")
set(RENDERER \"${folder}/programs/${renderer}\")
")
  execute_process(
    COMMAND sh -c "${shell_prefix} exec \"$@\"" sh
            "${CMAKE_COMMAND}" "-DINPUTS=${folder}/inputs.cmake" "-DSTAGE=${folder}/stage" "-DOUTPUT_DIR=${folder}"
            "-DMAKENSIS=${MAKENSIS}" -P "${MAKE_RELEASE}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "making the release in ${folder} failed:\n${output}")
  endif()
endfunction()

# Fails naming the first released file whose bytes differ between the two folders.
function(expect_same_release first second)
  foreach(name IN LISTS release_files)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${first}/${name}" "${second}/${name}"
                    RESULT_VARIABLE different)
    if(different)
      execute_process(COMMAND cmp "${first}/${name}" "${second}/${name}" OUTPUT_VARIABLE where ERROR_VARIABLE where)
      string(STRIP "${where}" where)
      message(FATAL_ERROR "${name} differs between ${first} and ${second}: ${where}")
    endif()
  endforeach()
endfunction()

if(CASE STREQUAL "made-again-elsewhere-is-the-same")
  make_release_elsewhere(here 1000000000 "TZ=UTC0; umask 022;")
  # zip keeps times to two seconds: a clock that leaks in shows after this.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 2.1)
  make_release_elsewhere(over/there 1500000000 "TZ=JST-9; umask 077;")
  expect_same_release("${WORK}/here" "${WORK}/over/there")
  if(NOT BUILT_SIGNED)
    file(MAKE_DIRECTORY "${WORK}/built")
    foreach(name Halvora-Setup.exe Halvora.zip SHA256SUMS)
      file(COPY "${BUILT_OUTPUT}/${name}" DESTINATION "${WORK}/built")
    endforeach()
    file(COPY "${BUILT_STAGE}/Halvora.scr" "${BUILT_STAGE}/Halvora.dll" DESTINATION "${WORK}/built/stage")
    expect_same_release("${WORK}/built" "${WORK}/here")
  endif()

elseif(CASE STREQUAL "checksums-check-with-sha256sum")
  file(STRINGS "${BUILT_OUTPUT}/SHA256SUMS" lines)
  list(LENGTH lines count)
  if(NOT count EQUAL 2)
    message(FATAL_ERROR "SHA256SUMS holds ${count} lines, not one for each of the two downloads:\n${lines}")
  endif()
  execute_process(COMMAND sha256sum -c SHA256SUMS WORKING_DIRECTORY "${BUILT_OUTPUT}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output STREQUAL "Halvora-Setup.exe: OK\nHalvora.zip: OK\n")
    message(FATAL_ERROR "sha256sum -c SHA256SUMS does not accept the release:\n${output}")
  endif()
  # A download that was changed on its way is named.
  foreach(name Halvora-Setup.exe Halvora.zip SHA256SUMS)
    file(COPY "${BUILT_OUTPUT}/${name}" DESTINATION "${WORK}")
  endforeach()
  file(APPEND "${WORK}/Halvora.zip" "!")
  execute_process(COMMAND sha256sum -c SHA256SUMS WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0 OR NOT output MATCHES "Halvora.zip: FAILED" OR NOT output MATCHES "Halvora-Setup.exe: OK")
    message(FATAL_ERROR "sha256sum -c SHA256SUMS did not name the changed Halvora.zip:\n${output}")
  endif()

else()
  message(FATAL_ERROR "unknown CASE '${CASE}'")
endif()
