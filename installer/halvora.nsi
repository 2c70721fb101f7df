; Halvora-Setup.exe: installs the two programs for the current user, in a folder the user may
; write to (the launcher keeps Halvora.ini beside itself), selects Halvora as the screen saver
; and adds an uninstall entry and a Start-menu folder. No administrator rights are asked for.
;
; make_release.cmake defines VERSION (as the user reads it), VERSION_QUAD (four numbers),
; STAGE (the folder with the release's Halvora.scr and Halvora.dll), ICON and OUTFILE.

Unicode True
; Debian's default stub is 32-bit; the programs and their users are 64-bit.
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Halvora"
!define DESKTOP_KEY "Control Panel\Desktop"
!define UNINSTALLER "Uninstall.exe"
!define MENU_FOLDER "$SMPROGRAMS\Halvora"
!define SPI_SETSCREENSAVEACTIVE 17
!define SPIF_UPDATEINIFILE 1
!define SPIF_SENDCHANGE 2
!define /math SPIF_UPDATE_AND_TELL ${SPIF_UPDATEINIFILE} | ${SPIF_SENDCHANGE}

Name "Halvora"
OutFile "${OUTFILE}"
; An upgrade goes where the installed copy is.
InstallDir "$LOCALAPPDATA\Programs\Halvora"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Halvora ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey "ProductName" "Halvora"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Halvora setup"
VIAddVersionKey "LegalCopyright" "Halvora"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Switches the screen saver on or off ($0: 1 or 0) through the system, which tells every
; running program, so that the change holds without signing out. The system broadcasts only
; together with updating the user's profile (it writes ScreenSaveActive itself then).
!macro AnnounceScreenSaveActive
  System::Call 'user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i r0, p 0, i ${SPIF_UPDATE_AND_TELL}) i'
!macroend

; A value that was missing stays missing in the memory too.
!macro RememberDesktopValue desktopValue remembered
  DeleteRegValue HKCU "${UNINSTALL_KEY}" "${remembered}"
  ClearErrors
  ReadRegStr $1 HKCU "${DESKTOP_KEY}" "${desktopValue}"
  ${IfNot} ${Errors}
    WriteRegStr HKCU "${UNINSTALL_KEY}" "${remembered}" $1
  ${EndIf}
!macroend

!macro RestoreDesktopValue desktopValue remembered
  ClearErrors
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "${remembered}"
  ${If} ${Errors}
    DeleteRegValue HKCU "${DESKTOP_KEY}" "${desktopValue}"
  ${Else}
    WriteRegStr HKCU "${DESKTOP_KEY}" "${desktopValue}" $1
  ${EndIf}
!macroend

; Whether Halvora in $INSTDIR is the selected saver ($2: 1 or 0), written in full or, as older
; display settings wrote it, as a short path.
!macro IsHalvoraSelected
  StrCpy $2 0
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  GetFullPathName /SHORT $1 "$INSTDIR\Halvora.scr"
  ${If} $0 == "$INSTDIR\Halvora.scr"
    StrCpy $2 1
  ${ElseIf} $1 != ""
  ${AndIf} $0 == $1
    StrCpy $2 1
  ${EndIf}
!macroend

Section "Halvora"
  SetOutPath "$INSTDIR"
  ; Halvora.ini, the user's settings, is never written here: an upgrade keeps it as it is.
  File "${STAGE}/Halvora.scr"
  File "${STAGE}/Halvora.dll"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  Call RememberSelectedSaver
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$INSTDIR\Halvora.scr"
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
  StrCpy $0 1
  !insertmacro AnnounceScreenSaveActive

  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\Halvora settings.lnk" "$INSTDIR\Halvora.scr" "/c" "$INSTDIR\Halvora.scr" 0
  CreateShortcut "${MENU_FOLDER}\Uninstall Halvora.lnk" "$INSTDIR\${UNINSTALLER}"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Halvora"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Halvora.scr,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Halvora"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Keeps, beside the uninstall entry, the saver that was selected before Halvora and whether it
; was switched on, so that the uninstaller can put them back. An upgrade finds Halvora itself
; selected and keeps what the first installation remembered.
Function RememberSelectedSaver
  !insertmacro IsHalvoraSelected
  ${If} $2 == 1
    Return
  ${EndIf}
  !insertmacro RememberDesktopValue "SCRNSAVE.EXE" "PreviousScreenSaver"
  !insertmacro RememberDesktopValue "ScreenSaveActive" "PreviousScreenSaveActive"
FunctionEnd

Section "Uninstall"
  Call un.RestoreSelectedSaver

  Delete "$INSTDIR\Halvora.scr"
  Delete "$INSTDIR\Halvora.dll"
  Delete "${MENU_FOLDER}\Halvora settings.lnk"
  Delete "${MENU_FOLDER}\Uninstall Halvora.lnk"
  RMDir "${MENU_FOLDER}"
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Not /r: a folder that still holds Halvora.ini (or anything else of the user's) stays.
  RMDir "$INSTDIR"
  ; Last, so that an entry that is gone means everything before it is done.
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; Puts back the saver selected before Halvora while Halvora is still the selected one; a saver
; the user chose since is left alone. The switch goes back too, unless the user has switched
; the saver off since.
Function un.RestoreSelectedSaver
  !insertmacro IsHalvoraSelected
  ${If} $2 == 0
    Return
  ${EndIf}
  !insertmacro RestoreDesktopValue "SCRNSAVE.EXE" "PreviousScreenSaver"
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "ScreenSaveActive"
  ${If} $0 == "1"
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "PreviousScreenSaveActive"
    StrCpy $0 0
    ${If} $1 == "1"
      StrCpy $0 1
    ${EndIf}
    !insertmacro AnnounceScreenSaveActive
    ; The value exactly as it was, missing included.
    !insertmacro RestoreDesktopValue "ScreenSaveActive" "PreviousScreenSaveActive"
  ${EndIf}
FunctionEnd
