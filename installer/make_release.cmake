# Makes what a Windows user downloads, from the built programs (run by the `installer` target as
# `cmake -D... -P make_release.cmake`):
#   STAGE/Halvora.scr, STAGE/Halvora.dll  the programs stripped of symbols and debugging data, signed
#                                         when CERTIFICATE names a PKCS#12 file;
#   OUTPUT_DIR/Halvora.zip                 both programs and README.txt, for installing by hand;
#   OUTPUT_DIR/Halvora-Setup.exe           the per-user NSIS installer, signed likewise.
# Inputs: INPUTS, a file that the build writes, names what the release is made of (LAUNCHER,
# RENDERER, VERSION, VERSION_QUAD, SOURCE_DIR, ICON, STRIP); on the command line STAGE,
# OUTPUT_DIR, MAKENSIS and, for signing, CERTIFICATE and OSSLSIGNCODE.
cmake_minimum_required(VERSION 3.25)

include("${INPUTS}")
foreach(input LAUNCHER RENDERER VERSION VERSION_QUAD SOURCE_DIR ICON STAGE OUTPUT_DIR)
  if("${${input}}" STREQUAL "")
    message(FATAL_ERROR "make_release.cmake needs ${input}")
  endif()
endforeach()

set(setup "${OUTPUT_DIR}/Halvora-Setup.exe")
set(zip "${OUTPUT_DIR}/Halvora.zip")
# A failed run leaves no release file behind that looks finished.
file(REMOVE "${setup}" "${zip}")
file(REMOVE_RECURSE "${STAGE}")

# Without makensis there is no installer: the build stops here rather than go on without one.
if(NOT MAKENSIS OR NOT EXISTS "${MAKENSIS}")
  message(FATAL_ERROR "makensis (NSIS) was not found, so Halvora-Setup.exe cannot be made. "
                      "Install Debian's nsis package (scripts/setup does) and configure again.")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/signing.cmake)
file(MAKE_DIRECTORY "${STAGE}")

function(stage_program from name)
  if(STRIP)
    execute_process(COMMAND "${STRIP}" --strip-all -o "${STAGE}/${name}" "${from}" COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(COPY_FILE "${from}" "${STAGE}/${name}")
  endif()
  if(CERTIFICATE)
    halvora_sign("${STAGE}/${name}")
  endif()
endfunction()
stage_program("${LAUNCHER}" Halvora.scr)
stage_program("${RENDERER}" Halvora.dll)
# Notepad on older Windows shows a file without CR as one long line.
set(PROJECT_VERSION "${VERSION}")
configure_file("${SOURCE_DIR}/README.txt.in" "${STAGE}/README.txt" @ONLY NEWLINE_STYLE CRLF)

# Both are made in the staging folder and moved out only when finished.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E tar cf Halvora.zip --format=zip Halvora.scr Halvora.dll README.txt
  WORKING_DIRECTORY "${STAGE}"
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND "${MAKENSIS}" -V2 -WX -NOCD
          "-DVERSION=${VERSION}" "-DVERSION_QUAD=${VERSION_QUAD}" "-DSTAGE=${STAGE}" "-DICON=${ICON}"
          "-DOUTFILE=${STAGE}/Halvora-Setup.exe" "${SOURCE_DIR}/halvora.nsi"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "makensis could not make Halvora-Setup.exe (exit ${result})")
endif()
if(CERTIFICATE)
  halvora_sign("${STAGE}/Halvora-Setup.exe")
endif()

file(RENAME "${STAGE}/Halvora.zip" "${zip}")
file(RENAME "${STAGE}/Halvora-Setup.exe" "${setup}")
file(SIZE "${setup}" setup_size)
message(STATUS "Made ${setup} (${setup_size} bytes) and ${zip}")
