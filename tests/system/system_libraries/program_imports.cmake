cmake_minimum_required(VERSION 3.25)
# Fails unless every library that the programs LAUNCHER and RENDERER import (their import tables read with
# OBJDUMP) is one of the known DLLs that Windows 10 and 11 list under HKLM\SYSTEM\
# CurrentControlSet\Control\Session Manager\KnownDLLs, which the system takes from its own folder
# whatever lies beside a program.
set(known advapi32 clbcatq combase comdlg32 coml2 difxapi gdi32 gdiplus imagehlp imm32 kernel32 msctf
          msvcrt normaliz nsi ole32 oleaut32 psapi rpcrt4 sechost setupapi shcore shell32 shlwapi user32
          wldap32 ws2_32)
set(refused "")
foreach(program IN ITEMS ${LAUNCHER} ${RENDERER})
  execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
  if(NOT lines)
    message(FATAL_ERROR "${program} has no import table")
  endif()
  set(imported "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^DLL Name: (.+)\\.[Dd][Ll][Ll]$" "\\1" library "${line}")
    string(TOLOWER "${library}" library)
    list(APPEND imported ${library})
    if(NOT library IN_LIST known)
      list(APPEND refused "${program}: ${library}")
    endif()
  endforeach()
  list(JOIN imported " " shown)
  message(STATUS "${program} imports ${shown}")
endforeach()
if(refused)
  list(JOIN refused "\n  " shown)
  message(FATAL_ERROR "libraries imported that are not known DLLs:\n  ${shown}")
endif()
