# Signs Windows programs with osslsigncode and a PKCS#12 certificate, for make_release.cmake.
# The certificate's password is read from the environment variable HALVORA_SIGNING_PASSWORD at
# the moment of signing and handed to osslsigncode through a pipe, so it is never written to a
# file nor shown on a command line.

# Signs `file` in place with CERTIFICATE, using OSSLSIGNCODE.
function(halvora_sign file)
  if(NOT DEFINED ENV{HALVORA_SIGNING_PASSWORD})
    message(FATAL_ERROR "A signing certificate is configured (${CERTIFICATE}), but the environment "
                        "variable HALVORA_SIGNING_PASSWORD that holds its password is not set.")
  endif()
  if(NOT OSSLSIGNCODE OR NOT EXISTS "${OSSLSIGNCODE}")
    message(FATAL_ERROR "osslsigncode was not found, so ${file} cannot be signed. Install Debian's "
                        "osslsigncode package (scripts/setup does) and configure again.")
  endif()
  get_filename_component(name "${file}" NAME)
  set(signed "${file}.signed")
  file(REMOVE "${signed}")
  execute_process(
    COMMAND sh -c "printf '%s' \"$HALVORA_SIGNING_PASSWORD\" | \"$0\" sign -pkcs12 \"$1\" -readpass /dev/stdin -n Halvora -in \"$2\" -out \"$3\""
            "${OSSLSIGNCODE}" "${CERTIFICATE}" "${file}" "${signed}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    file(REMOVE "${signed}")
    message(FATAL_ERROR "Signing ${name} failed:\n${output}")
  endif()
  file(RENAME "${signed}" "${file}")
  message(STATUS "Signed ${name}")
endfunction()
