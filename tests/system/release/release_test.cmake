# Makes the release again from the build's own inputs, into WORK, the way the `installer`
# target does, and checks one CASE:
#   signed-with-a-throwaway-certificate   a certificate made now signs both programs and the
#                                         installer, the signatures verify, and its password is
#                                         in no file; the build's own release, made without a
#                                         certificate, is not signed; a missing password stops it
#   fails-without-makensis                without makensis the release fails, says why, and leaves
#                                         no release file behind
#   zip-holds-the-programs-and-the-read-me  the build's Halvora.zip holds exactly the released
#                                         programs and the read-me in English and in Japanese,
#                                         with Windows line ends, the Japanese one marked UTF-8
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

# Runs make_release.cmake with extra -D settings; sets `release_result` and `release_output`.
function(make_release)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DINPUTS=${INPUTS}" "-DSTAGE=${WORK}/stage" "-DOUTPUT_DIR=${WORK}"
            "-DOSSLSIGNCODE=${OSSLSIGNCODE}" ${ARGN} -P "${MAKE_RELEASE}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  set(release_result "${result}" PARENT_SCOPE)
  set(release_output "${output}" PARENT_SCOPE)
endfunction()

# Whether osslsigncode finds a signature in `file` that chains to `certificate`.
function(signature_verifies file certificate result_variable)
  execute_process(
    COMMAND "${OSSLSIGNCODE}" verify -CAfile "${certificate}" -in "${file}"
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0)
    set(${result_variable} TRUE PARENT_SCOPE)
  else()
    set(${result_variable} FALSE PARENT_SCOPE)
  endif()
endfunction()

if(CASE STREQUAL "signed-with-a-throwaway-certificate")
  string(RANDOM LENGTH 24 password)
  set(ENV{HALVORA_SIGNING_PASSWORD} "${password}")
  execute_process(
    COMMAND "${OPENSSL}" req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=Halvora release test"
            -addext "extendedKeyUsage=codeSigning" -keyout "${WORK}/key.pem" -out "${WORK}/certificate.pem"
    OUTPUT_QUIET ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  execute_process(
    COMMAND "${OPENSSL}" pkcs12 -export -inkey "${WORK}/key.pem" -in "${WORK}/certificate.pem"
            -out "${WORK}/certificate.p12" -passout env:HALVORA_SIGNING_PASSWORD
    COMMAND_ERROR_IS_FATAL ANY)

  # Without the password in the environment the build stops, and says what is missing.
  unset(ENV{HALVORA_SIGNING_PASSWORD})
  make_release("-DMAKENSIS=${MAKENSIS}" "-DCERTIFICATE=${WORK}/certificate.p12")
  if(release_result EQUAL 0 OR NOT release_output MATCHES "HALVORA_SIGNING_PASSWORD")
    fail("a release with a certificate but no password did not fail as it should:\n${release_output}")
  endif()
  if(EXISTS "${WORK}/Halvora-Setup.exe")
    fail("a failed release left Halvora-Setup.exe behind")
  endif()

  set(ENV{HALVORA_SIGNING_PASSWORD} "${password}")
  make_release("-DMAKENSIS=${MAKENSIS}" "-DCERTIFICATE=${WORK}/certificate.p12")
  unset(ENV{HALVORA_SIGNING_PASSWORD})
  if(NOT release_result EQUAL 0)
    fail("the signed release failed:\n${release_output}")
  endif()
  file(MAKE_DIRECTORY "${WORK}/unzipped")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${WORK}/Halvora.zip" WORKING_DIRECTORY "${WORK}/unzipped"
                  COMMAND_ERROR_IS_FATAL ANY)
  foreach(file stage/Halvora.scr stage/Halvora.dll unzipped/Halvora.scr unzipped/Halvora.dll Halvora-Setup.exe)
    signature_verifies("${WORK}/${file}" "${WORK}/certificate.pem" verified)
    if(NOT verified)
      fail("${file} carries no signature that verifies")
    endif()
  endforeach()
  file(GLOB_RECURSE written "${WORK}/*")
  foreach(file IN LISTS written)
    file(STRINGS "${file}" found REGEX "${password}")
    if(found)
      fail("the certificate's password was written to ${file}")
    endif()
  endforeach()

  # The build's own release had no certificate: nothing of it is signed.
  foreach(file "${BUILT_STAGE}/Halvora.scr" "${BUILT_STAGE}/Halvora.dll" "${BUILT_OUTPUT}/Halvora-Setup.exe")
    execute_process(COMMAND "${OSSLSIGNCODE}" extract-signature -in "${file}" -out "${WORK}/extracted.der"
                    RESULT_VARIABLE has_signature OUTPUT_QUIET ERROR_QUIET)
    if(has_signature EQUAL 0)
      fail("${file} is signed although the build has no certificate")
    endif()
  endforeach()

elseif(CASE STREQUAL "fails-without-makensis")
  file(WRITE "${WORK}/Halvora-Setup.exe" "left from an earlier build")
  make_release("-DMAKENSIS=${WORK}/no-such-makensis")
  if(release_result EQUAL 0)
    fail("the release without makensis succeeded:\n${release_output}")
  endif()
  if(NOT release_output MATCHES "makensis" OR NOT release_output MATCHES "nsis")
    fail("the failure does not say that makensis (NSIS) is missing:\n${release_output}")
  endif()
  if(EXISTS "${WORK}/Halvora-Setup.exe" OR EXISTS "${WORK}/Halvora.zip")
    fail("the failed release left a release file behind")
  endif()

elseif(CASE STREQUAL "zip-holds-the-programs-and-the-read-me")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${BUILT_OUTPUT}/Halvora.zip"
                  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  string(STRIP "${listing}" listing)
  string(REPLACE "\n" ";" entries "${listing}")
  list(SORT entries)
  if(NOT entries STREQUAL "Halvora.dll;Halvora.scr;README-ja.txt;README.txt")
    fail("Halvora.zip holds '${entries}'")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${BUILT_OUTPUT}/Halvora.zip" WORKING_DIRECTORY "${WORK}"
                  COMMAND_ERROR_IS_FATAL ANY)
  foreach(program Halvora.scr Halvora.dll)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/${program}" "${BUILT_STAGE}/${program}"
                    RESULT_VARIABLE different)
    if(different)
      fail("${program} in Halvora.zip is not the released one")
    endif()
  endforeach()
  # What each read-me must name: the files, the Install verb and the settings file, in its language.
  set(readme_names_README.txt "Halvora.scr" "Halvora.dll" "Install" "Halvora.ini" "README-ja.txt")
  set(readme_names_README-ja.txt "Halvora.scr" "Halvora.dll" "[インストール]" "Halvora.ini" "README.txt")
  foreach(readme README.txt README-ja.txt)
    # Every line ends in CR LF (file(READ) would drop the CRs): as many CR LF pairs as line feeds.
    file(READ "${WORK}/${readme}" text HEX)
    string(REGEX MATCHALL ".." bytes "${text}")
    list(JOIN bytes " " bytes)
    string(REGEX MATCHALL "0a" line_feeds "${bytes}")
    string(REGEX MATCHALL "0d 0a" line_ends "${bytes}")
    list(LENGTH line_feeds line_feed_count)
    list(LENGTH line_ends line_end_count)
    if(line_feed_count EQUAL 0 OR NOT line_feed_count EQUAL line_end_count)
      fail("${readme} does not end its lines with CR LF")
    endif()
    # Notepad reads a file without a byte-order mark in the system's code page.
    string(SUBSTRING "${text}" 0 6 start)
    if(readme STREQUAL "README-ja.txt" AND NOT start STREQUAL "efbbbf")
      fail("README-ja.txt does not begin with UTF-8's byte-order mark")
    elseif(readme STREQUAL "README.txt" AND text MATCHES "^(..)*[89a-f].")
      fail("README.txt holds a byte outside ASCII")
    endif()
    file(READ "${WORK}/${readme}" text)
    foreach(needed IN LISTS readme_names_${readme})
      string(FIND "${text}" "${needed}" at)
      if(at EQUAL -1)
        fail("${readme} does not mention ${needed}")
      endif()
    endforeach()
  endforeach()

else()
  fail("unknown CASE '${CASE}'")
endif()
