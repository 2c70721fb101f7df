; A volume that keeps no short 8.3 names, for the installer's tests: the short form of a path
; is the path itself, as GetShortPathName answers on such a volume (Wine makes a short name for
; every name). Given to makensis as SHORT_NAMES in place of installer/short_names.nsh.
!macro ShortForm result path
  StrCpy ${result} "${path}"
!macroend
