; The short 8.3 form of a path as the volume gives it (${result}: "" when it cannot be found).
; The installer's tests put a volume that keeps no short names in its place (SHORT_NAMES).
!macro ShortForm result path
  GetFullPathName /SHORT ${result} "${path}"
!macroend
