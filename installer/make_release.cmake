# Makes what a Windows user downloads, from the built programs (run by the `installer` target as
# `cmake -D... -P make_release.cmake`):
#   STAGE/Halvora.scr, STAGE/Halvora.dll  the programs stripped of symbols and debugging data, signed
#                                         when CERTIFICATE names a PKCS#12 file;
#   OUTPUT_DIR/Halvora.zip                 both programs and the read-me in English (README.txt)
#                                         and Japanese (README-ja.txt), for installing by hand;
#   OUTPUT_DIR/Halvora-Setup.exe           the per-user NSIS installer, signed likewise;
#   OUTPUT_DIR/SHA256SUMS                  the checksums of both, as `sha256sum -c` reads them.
# Unsigned, every byte of them follows from the commit: every time inside them is the commit's
# (HalvoraSourceDate.cmake), and neither folders nor the builder's clock, user, time zone or
# umask reach them.
# Inputs: INPUTS, a file that the build writes, names what the release is made of (LAUNCHER,
# RENDERER, VERSION, VERSION_QUAD, SOURCE_DIR, TOP_DIR, ICON, PICTURE, STRIP); on the command
# line STAGE, OUTPUT_DIR, MAKENSIS, ZIP (found here when not given) and, for signing,
# CERTIFICATE and OSSLSIGNCODE.
cmake_minimum_required(VERSION 3.25)

include("${INPUTS}")
foreach(input LAUNCHER RENDERER VERSION VERSION_QUAD SOURCE_DIR TOP_DIR ICON PICTURE STAGE OUTPUT_DIR)
  if("${${input}}" STREQUAL "")
    message(FATAL_ERROR "make_release.cmake needs ${input}")
  endif()
endforeach()

set(setup "${OUTPUT_DIR}/Halvora-Setup.exe")
set(zip "${OUTPUT_DIR}/Halvora.zip")
set(sums "${OUTPUT_DIR}/SHA256SUMS")
# A failed run leaves no release file behind that looks finished.
file(REMOVE "${setup}" "${zip}" "${sums}")
file(REMOVE_RECURSE "${STAGE}")

# Without makensis there is no installer: the build stops here rather than go on without one.
if(NOT MAKENSIS OR NOT EXISTS "${MAKENSIS}")
  message(FATAL_ERROR "makensis (NSIS) was not found, so Halvora-Setup.exe cannot be made. "
                      "Install Debian's nsis package (scripts/setup does) and configure again.")
endif()
if(NOT ZIP)
  find_program(ZIP zip)
endif()
find_program(TOUCH touch)
if(NOT ZIP OR NOT TOUCH)
  message(FATAL_ERROR "zip and touch were not found, so Halvora.zip cannot be made with the commit's file "
                      "times. Install Debian's zip package (scripts/setup does; touch is in coreutils).")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/signing.cmake)
include(${TOP_DIR}/cmake/HalvoraSourceDate.cmake)
halvora_source_date_epoch(epoch "${TOP_DIR}")
# strip writes it into the programs' headers instead of the present time.
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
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
# Notepad on older Windows shows a file without CR as one long line, and reads the Japanese one
# as UTF-8 by the byte-order mark it begins with.
set(PROJECT_VERSION "${VERSION}")
foreach(readme README.txt README-ja.txt)
  configure_file("${SOURCE_DIR}/${readme}.in" "${STAGE}/${readme}" @ONLY NEWLINE_STYLE CRLF)
endforeach()

# The zip and the installer keep each file's time, and the zip its mode too.
set(released_files Halvora.scr Halvora.dll README.txt README-ja.txt)
foreach(name IN LISTS released_files)
  file(CHMOD "${STAGE}/${name}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  execute_process(COMMAND "${TOUCH}" -d "@${epoch}" "${STAGE}/${name}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Both are made in the staging folder and moved out only when finished. zip writes times as
# local times; -X leaves out the builder's user and group ids and the extra time stamps.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC0 "${ZIP}" -q -X -D Halvora.zip ${released_files}
  WORKING_DIRECTORY "${STAGE}"
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND "${MAKENSIS}" -V2 -WX -NOCD
          "-DVERSION=${VERSION}" "-DVERSION_QUAD=${VERSION_QUAD}" "-DSTAGE=${STAGE}" "-DICON=${ICON}"
          "-DPICTURE=${PICTURE}" "-DOUTFILE=${STAGE}/Halvora-Setup.exe" "${SOURCE_DIR}/halvora.nsi"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "makensis could not make Halvora-Setup.exe (exit ${result})")
endif()
if(CERTIFICATE)
  halvora_sign("${STAGE}/Halvora-Setup.exe")
endif()

set(checksums "")
foreach(name Halvora-Setup.exe Halvora.zip)
  file(SHA256 "${STAGE}/${name}" checksum)
  string(APPEND checksums "${checksum}  ${name}\n")
endforeach()
file(WRITE "${STAGE}/SHA256SUMS" "${checksums}")

file(RENAME "${STAGE}/Halvora.zip" "${zip}")
file(RENAME "${STAGE}/Halvora-Setup.exe" "${setup}")
file(RENAME "${STAGE}/SHA256SUMS" "${sums}")
file(SIZE "${setup}" setup_size)
message(STATUS "Made ${setup} (${setup_size} bytes), ${zip} and ${sums}")
