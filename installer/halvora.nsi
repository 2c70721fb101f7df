; Halvora-Setup.exe: installs the two programs for the current user, in a folder the user may
; write to (the launcher keeps Halvora.ini beside itself), selects Halvora as the screen saver
; and adds an uninstall entry and a Start-menu folder. No administrator rights are asked for.
;
; It speaks Japanese on a Windows whose user interface language is Japanese and English on every
; other (texts/), and so does its uninstaller.
;
; make_release.cmake defines VERSION (as the user reads it), VERSION_QUAD (four numbers),
; STAGE (the folder with the release's Halvora.scr and Halvora.dll), ICON, PICTURE (the welcome
; and finish pages' picture) and OUTFILE; the tests may define SHORT_NAMES (short_names.nsh's
; stand-in).
;
; Exit codes of the installer and the uninstaller: 0 done, 1 cancelled by the user, 2 the folder
; cannot be used or a file or value could not be written, 3 Halvora is running from the folder.
; Whatever ends with a code other than 0 has left the earlier installation (or none) in place.

Unicode True
; Debian's default stub is 32-bit; the programs and their users are 64-bit.
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma
; No Ignore button: a program file that cannot be written stops the installation.
AllowSkipFiles off
SetOverwrite on

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Halvora"
!define ENTRY_NAME "Halvora"
!define DESKTOP_KEY "Control Panel\Desktop"
!define RUN_ONCE_KEY "Software\Microsoft\Windows\CurrentVersion\RunOnce"
!define UNINSTALLER "Uninstall.exe"
!define MENU_FOLDER "$SMPROGRAMS\Halvora"
!define DEFAULT_FOLDER "$LOCALAPPDATA\Programs\Halvora"
; Each program is written beside its final name first and put in place only when all are there.
!define STAGED ".new"
!define SPI_SETSCREENSAVEACTIVE 17
!define SPIF_UPDATEINIFILE 1
!define SPIF_SENDCHANGE 2
!define /math SPIF_UPDATE_AND_TELL ${SPIF_UPDATEINIFILE} | ${SPIF_SENDCHANGE}
!define GENERIC_WRITE 0x40000000
!define OPEN_EXISTING 3
!define ERROR_SHARING_VIOLATION 32
!define INVALID_FILE_ATTRIBUTES -1
!define FILE_ATTRIBUTE_DIRECTORY 0x10
!define MOVEFILE_REPLACE_EXISTING 1
!define MOVEFILE_WRITE_THROUGH 8
!define /math MOVEFILE_REPLACE_DURABLY ${MOVEFILE_REPLACE_EXISTING} | ${MOVEFILE_WRITE_THROUGH}
!define KEY_READ_WRITE 0x2001F
!define ENTRY_NOT_WRITTEN "$(EntryNotWritten)"
!define EXIT_FAILED 2
!define EXIT_IN_USE 3

Name "Halvora"
OutFile "${OUTFILE}"
; An upgrade goes where the installed copy is.
InstallDir "${DEFAULT_FOLDER}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Halvora ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey "ProductName" "Halvora"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Halvora setup"
VIAddVersionKey "LegalCopyright" "Halvora"

; 1 when Halvora is already installed in $INSTDIR: a failure then keeps that installation.
Var Upgrade
; The nearest folder of $INSTDIR that existed before this run; a rollback removes those below it.
Var KeptFolder
; 1 from the first write on: a failure after it takes back what this run wrote.
Var Writing
; 1 when NSIS refused the /D= folder and put its default in its place.
Var GivenFolderRefused

!ifndef SHORT_NAMES
  !define SHORT_NAMES "${__FILEDIR__}/short_names.nsh"
!endif
!include "${SHORT_NAMES}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURE}"

!define MUI_WELCOMEPAGE_TITLE "Halvora ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE RefuseUnusableFolderOnThePage
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
; Room for the way back's sentence above the check box.
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_RUN "$INSTDIR\Halvora.scr"
!define MUI_FINISHPAGE_RUN_PARAMETERS "/c"
!define MUI_FINISHPAGE_RUN_TEXT "$(OpenSettingsNow)"
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(UninstallConfirmText)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language listed is the one every Windows without a language of its own here gets.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"
!include "${__FILEDIR__}/texts/english.nsh"
!include /CHARSET=UTF8 "${__FILEDIR__}/texts/japanese.nsh"

; Every language's shortcuts go: the user's language may have changed since they were made.
!macro DeleteShortcutsOf language
  Delete "${MENU_FOLDER}\${SETTINGS_SHORTCUT_${language}}.lnk"
  Delete "${MENU_FOLDER}\${UNINSTALL_SHORTCUT_${language}}.lnk"
  Delete "${MENU_FOLDER}\${WAY_BACK_SHORTCUT_${language}}.lnk"
!macroend
!macro DeleteShortcuts
  !insertmacro DeleteShortcutsOf ENGLISH
  !insertmacro DeleteShortcutsOf JAPANESE
  RMDir "${MENU_FOLDER}"
!macroend
!macro DeleteOtherLanguagesShortcuts
  ${If} $LANGUAGE == ${LANG_JAPANESE}
    !insertmacro DeleteShortcutsOf ENGLISH
  ${Else}
    !insertmacro DeleteShortcutsOf JAPANESE
  ${EndIf}
!macroend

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
    !insertmacro StopOnError "${ENTRY_NOT_WRITTEN}"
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

; ${result}: 1 when ${character} occurs in ${text}, else 0.
!macro ContainsCharacter text character result
  StrCpy ${result} 0
  StrCpy $R8 0
  ${Do}
    StrCpy $R9 "${text}" 1 $R8
    ${If} $R9 == ""
      ${ExitDo}
    ${ElseIf} $R9 == "${character}"
      StrCpy ${result} 1
      ${ExitDo}
    ${EndIf}
    IntOp $R8 $R8 + 1
  ${Loop}
!macroend

; Whether Halvora in $INSTDIR is the selected saver ($2: 1 or 0), written in full or as its
; short path (as this installer and Windows' own display settings write it).
!macro IsHalvoraSelected
  StrCpy $2 0
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  !insertmacro ShortForm $1 "$INSTDIR\Halvora.scr"
  ${If} $0 == "$INSTDIR\Halvora.scr"
    StrCpy $2 1
  ${ElseIf} $1 != ""
  ${AndIf} $0 == $1
    StrCpy $2 1
  ${EndIf}
!macroend

; Waits while a program in $INSTDIR runs (a saver session, its preview or the settings dialog):
; Windows keeps a running program's file from being written, so one that cannot be opened for
; writing alone is taken as running. Retry looks again; Cancel (and silent mode) ends the run
; with EXIT_IN_USE before anything is changed.
!macro DefineWaitWhileHalvoraRuns un
Function ${un}WaitWhileHalvoraRuns
  retry:
  ${ForEach} $R1 1 2 + 1
    ${If} $R1 == 1
      StrCpy $R2 "$INSTDIR\Halvora.scr"
    ${Else}
      StrCpy $R2 "$INSTDIR\Halvora.dll"
    ${EndIf}
    ${IfNot} ${FileExists} $R2
      ${Continue}
    ${EndIf}
    System::Call 'kernel32::CreateFileW(w R2, i ${GENERIC_WRITE}, i 0, p 0, i ${OPEN_EXISTING}, i 0, p 0) p .R3 ?e'
    Pop $R4
    ${If} $R3 P<> -1
      System::Call 'kernel32::CloseHandle(p R3)'
    ${ElseIf} $R4 = ${ERROR_SHARING_VIOLATION}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(HalvoraIsRunning)" /SD IDCANCEL IDRETRY retry
      DetailPrint "$(NothingChangedWhileRunning)"
      SetErrorLevel ${EXIT_IN_USE}
      Abort
    ${EndIf}
  ${Next}
FunctionEnd
!macroend
!insertmacro DefineWaitWhileHalvoraRuns ""
!insertmacro DefineWaitWhileHalvoraRuns "un."

; Puts back the saver selected before Halvora while Halvora is still the selected one; a saver
; the user chose since is left alone. The switch goes back too, unless the user has switched
; the saver off since.
!macro DefineRestoreSelectedSaver un
Function ${un}RestoreSelectedSaver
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
!macroend
!insertmacro DefineRestoreSelectedSaver ""
!insertmacro DefineRestoreSelectedSaver "un."

; Why Halvora cannot go into $INSTDIR ($R0, a sentence for the user), or "" when it can: the
; folder, or the nearest of its parents that exists, must be a folder the user may write in.
; That folder is left in $KeptFolder. A probe file shows the right to write; it is removed at once.
Function FolderProblem
  StrCpy $R0 ""
  StrCpy $R1 $INSTDIR
  ${Do}
    ; Not FileExists "$R1\*.*": the root of an empty drive lists no entry at all.
    System::Call 'kernel32::GetFileAttributesW(w R1) i .R3'
    ${If} $R3 <> ${INVALID_FILE_ATTRIBUTES}
      IntOp $R3 $R3 & ${FILE_ATTRIBUTE_DIRECTORY}
      ${If} $R3 <> 0
        ${ExitDo}
      ${EndIf}
      StrCpy $R0 "$(FolderIsAFile)"
      Return
    ${EndIf}
    ${GetParent} $R1 $R2
    ${If} $R2 == ""
      StrCpy $R0 "$(FolderHasNoDrive)"
      Return
    ${EndIf}
    StrCpy $R1 $R2
  ${Loop}
  StrCpy $KeptFolder $R1
  ClearErrors
  GetTempFileName $R2 $R1
  ${If} ${Errors}
  ${OrIf} $R2 == ""
    StrCpy $R0 "$(FolderNotWritable)"
    Return
  ${EndIf}
  Call SaverFormWouldHoldABlank
  Delete $R2
  ${If} $GivenFolderRefused == 1
    StrCpy $R0 "$(FolderNotUsable)"
  ${ElseIf} $R3 == 1
    StrCpy $R0 "$(FolderPathHasABlank)"
  ${EndIf}
FunctionEnd

; Whether the form of $INSTDIR\Halvora.scr that SelectHalvora writes would hold a blank ($R3: 1
; or 0), found before anything is written: the short form of the part that exists ($KeptFolder)
; and, when a folder still to be made has a blank in its name, whether this volume gives new
; names a short form, which the write probe $R2, renamed for a moment to a name with a blank,
; shows. The default folder is kept even so: only administrators may create files in the
; folders above it (the profile's and the drive's root), so no one else can plant a program
; where Windows would look first.
Function SaverFormWouldHoldABlank
  StrCpy $R3 0
  ${If} $INSTDIR == "${DEFAULT_FOLDER}"
    Return
  ${EndIf}
  !insertmacro ShortForm $R4 $KeptFolder
  ${If} $R4 == ""
    StrCpy $R4 $KeptFolder
  ${EndIf}
  !insertmacro ContainsCharacter $R4 " " $R3
  ${If} $R3 == 1
    Return
  ${EndIf}
  StrLen $R4 $KeptFolder
  StrCpy $R4 $INSTDIR "" $R4
  !insertmacro ContainsCharacter $R4 " " $R3
  ${If} $R3 == 0
    Return
  ${EndIf}
  ClearErrors
  Rename $R2 "$R2 probe"
  ${If} ${Errors}
    Return
  ${EndIf}
  StrCpy $R5 "$R2 probe"
  !insertmacro ShortForm $R4 $R5
  Rename "$R2 probe" $R2
  Delete "$R2 probe"
  ${If} $R4 != ""
    !insertmacro ContainsCharacter $R4 " " $R3
  ${EndIf}
FunctionEnd

; NSIS puts its default folder in the place of a /D= folder it cannot use, before .onInit: the
; folder as given is taken back from the command line (NSIS cuts " /D=..." off its own copy), so
; that it is refused rather than replaced.
Function TakeBackTheGivenFolder
  StrCpy $GivenFolderRefused 0
  System::Call 'kernel32::GetCommandLineW() t .R0'
  StrLen $R1 $CMDLINE
  StrCpy $R2 $R0 $R1
  StrCpy $R3 $R0 4 $R1
  ${If} $R2 S!= $CMDLINE
  ${OrIf} $R3 S!= " /D="
    Return
  ${EndIf}
  IntOp $R1 $R1 + 4
  StrCpy $R0 $R0 "" $R1
  ; NSIS drops closing backslashes and blanks from a folder it takes.
  ${Do}
    StrCpy $R2 $R0 1 -1
    ${If} $R2 != "\"
    ${AndIf} $R2 != " "
      ${ExitDo}
    ${EndIf}
    StrCpy $R0 $R0 -1
  ${Loop}
  ${If} $R0 == $INSTDIR
    Return
  ${EndIf}
  ReadRegStr $R2 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $INSTDIR == "${DEFAULT_FOLDER}"
  ${OrIf} $INSTDIR == $R2
    StrCpy $INSTDIR $R0
    StrCpy $GivenFolderRefused 1
  ${EndIf}
FunctionEnd

Function .onInit
  Call TakeBackTheGivenFolder
  ${If} ${Silent}
  ${OrIf} $GivenFolderRefused == 1
    Call FolderProblem
    ${If} $R0 != ""
      ; With its pages the installer goes on to the directory page, which shows the folder.
      MessageBox MB_OK|MB_ICONSTOP "$R0" /SD IDOK
      ${If} ${Silent}
        SetErrorLevel ${EXIT_FAILED}
        Abort
      ${EndIf}
    ${EndIf}
  ${EndIf}
FunctionEnd

Function RefuseUnusableFolderOnThePage
  StrCpy $GivenFolderRefused 0
  Call FolderProblem
  ${If} $R0 != ""
    MessageBox MB_OK|MB_ICONEXCLAMATION "$R0$\r$\n$\r$\n$(ChooseAnotherFolder)"
    Abort
  ${EndIf}
FunctionEnd

; A first installation takes back everything it wrote; an upgrade leaves the installed copy as
; it was, without the staged programs.
Function RollBack
  ; SetOutPath made $INSTDIR the current folder, which Windows does not remove.
  SetOutPath $TEMP
  ${ForEach} $R1 1 3 + 1
    ${Select} $R1
      ${Case} 1
        StrCpy $R2 "$INSTDIR\Halvora.scr"
      ${Case} 2
        StrCpy $R2 "$INSTDIR\Halvora.dll"
      ${Case} 3
        StrCpy $R2 "$INSTDIR\${UNINSTALLER}"
    ${EndSelect}
    Delete "$R2${STAGED}"
    ${If} $Upgrade == 0
      Delete $R2
    ${EndIf}
  ${Next}
  ${If} $Upgrade == 1
    Return
  ${EndIf}
  Call RestoreSelectedSaver
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}${STAGED}"
  !insertmacro DeleteShortcuts
  ; Only folders this run made, and only while empty.
  StrCpy $R1 $INSTDIR
  ${Do}
    ${If} $R1 == $KeptFolder
    ${OrIf} $R1 == ""
      ${ExitDo}
    ${EndIf}
    RMDir $R1
    ${GetParent} $R1 $R1
  ${Loop}
FunctionEnd

; Stops the installation on a write that failed: says what and where and ends with EXIT_FAILED
; (.onInstFailed then undoes this run's work, as it does when NSIS itself stops on a file).
; Every ${If} ${Errors} clears the flag, so each group of writes is checked before the next test.
!macro StopOnError what
  ${If} ${Errors}
    StrCpy $R0 "${what}"
    Call StopWithMessage
  ${EndIf}
!macroend

Function StopWithMessage
  DetailPrint $R0
  MessageBox MB_OK|MB_ICONSTOP "$R0$\r$\n$\r$\n$(NothingInstalled)" /SD IDOK
  SetErrorLevel ${EXIT_FAILED}
  Abort
FunctionEnd

; Moves one staged program onto its final name in a single step.
!macro PutInPlace name
  System::Call 'kernel32::MoveFileExW(w "$INSTDIR\${name}${STAGED}", w "$INSTDIR\${name}", i ${MOVEFILE_REPLACE_DURABLY}) i .R3'
  ${If} $R3 = 0
    StrCpy $R5 "${name}"
    StrCpy $R0 "$(ProgramNotPutInPlace)"
    Call StopWithMessage
  ${EndIf}
!macroend

; Order, so that a run ended at any moment leaves the earlier state or one the next run
; completes: the programs, the shortcuts, the entry's name, the saver, the rest of the entry.
Section "Halvora"
  Call WaitWhileHalvoraRuns
  StrCpy $Upgrade 0
  ${If} ${FileExists} "$INSTDIR\Halvora.scr"
  ${AndIf} ${FileExists} "$INSTDIR\Halvora.dll"
    StrCpy $Upgrade 1
  ${EndIf}
  Call FolderProblem
  ${If} $R0 != ""
    Call StopWithMessage
  ${EndIf}

  StrCpy $Writing 1
  ClearErrors
  CreateDirectory "$INSTDIR"
  !insertmacro StopOnError "$(FolderNotMade)"
  SetOutPath "$INSTDIR"
  ; Halvora.ini, the user's settings, is never written here: an upgrade keeps it as it is.
  ClearErrors
  File "/oname=Halvora.scr${STAGED}" "${STAGE}/Halvora.scr"
  File "/oname=Halvora.dll${STAGED}" "${STAGE}/Halvora.dll"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}${STAGED}"
  !insertmacro StopOnError "$(ProgramsNotWritten)"
  !insertmacro PutInPlace "Halvora.scr"
  !insertmacro PutInPlace "Halvora.dll"
  !insertmacro PutInPlace "${UNINSTALLER}"

  Call SaverForm
  ClearErrors
  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\$(SettingsShortcut).lnk" "$INSTDIR\Halvora.scr" "/c" "$INSTDIR\Halvora.scr" 0
  CreateShortcut "${MENU_FOLDER}\$(UninstallShortcut).lnk" "$INSTDIR\${UNINSTALLER}"
  ; The way back once another saver is chosen, which drops a per-user saver from Windows' list:
  ; the command of a .scr file's own Install verb, whose path rundll32 takes unquoted.
  CreateShortcut "${MENU_FOLDER}\$(WayBackShortcut).lnk" "$SYSDIR\rundll32.exe" \
    "desk.cpl,InstallScreenSaver $R1" "$INSTDIR\Halvora.scr" 0
  !insertmacro StopOnError "$(ShortcutsNotMade)"
  ; The user's language names the shortcuts: an earlier run's in another language go.
  !insertmacro DeleteOtherLanguagesShortcuts

  Call WriteTheEntrysName
  ClearErrors
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  !insertmacro StopOnError "${ENTRY_NOT_WRITTEN}"
  Call RememberSelectedSaver
  Call SelectHalvora

  ClearErrors
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Halvora.scr,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Halvora"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  !insertmacro StopOnError "${ENTRY_NOT_WRITTEN}"
SectionEnd

; The entry never exists without its name: a registry key is made empty before any value goes
; in, so a new entry gets its name under a key of another name, which is then renamed into place
; in one step. An entry that is there already only gets its name (again).
Function WriteTheEntrysName
  ClearErrors
  EnumRegKey $R1 HKCU "${UNINSTALL_KEY}" 0
  ${IfNot} ${Errors}
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "$(EntryName)"
    !insertmacro StopOnError "${ENTRY_NOT_WRITTEN}"
    Return
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}${STAGED}"
  ClearErrors
  WriteRegStr HKCU "${UNINSTALL_KEY}${STAGED}" "DisplayName" "$(EntryName)"
  !insertmacro StopOnError "${ENTRY_NOT_WRITTEN}"
  System::Call 'advapi32::RegOpenCurrentUser(i ${KEY_READ_WRITE}, *p .R2) i .R3'
  ${If} $R3 = 0
    System::Call 'advapi32::RegRenameKey(p R2, w "${UNINSTALL_KEY}${STAGED}", w "${ENTRY_NAME}") i .R3'
    System::Call 'advapi32::RegCloseKey(p R2)'
  ${EndIf}
  ${If} $R3 <> 0
    DeleteRegKey HKCU "${UNINSTALL_KEY}${STAGED}"
    StrCpy $R0 "${ENTRY_NOT_WRITTEN}"
    Call StopWithMessage
  ${EndIf}
FunctionEnd

Function .onInstFailed
  ${If} $Writing == 1
    Call RollBack
  ${EndIf}
FunctionEnd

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

; The form of the installed Halvora.scr that selects it ($R1). Windows starts the selected saver
; as SCRNSAVE.EXE followed by " /s", without quotes, so it is the short path wherever the volume
; gives one (it has no blank), else the full path (FolderProblem refuses one with a blank).
Function SaverForm
  StrCpy $R1 "$INSTDIR\Halvora.scr"
  !insertmacro ShortForm $R2 $R1
  !insertmacro ContainsCharacter $R2 " " $R3
  ${If} $R2 != ""
  ${AndIf} $R3 == 0
    StrCpy $R1 $R2
  ${EndIf}
FunctionEnd

Function SelectHalvora
  Call SaverForm
  ClearErrors
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" $R1
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
  !insertmacro StopOnError "$(NotSelected)"
  StrCpy $0 1
  !insertmacro AnnounceScreenSaveActive
FunctionEnd

; NSIS runs the uninstaller from a copy in the temporary folder, which cannot remove itself and
; which a per-user uninstaller cannot have removed at restart (that needs administrator rights):
; the user's RunOnce list removes it at the next sign-in. The command names the folder through
; %TEMP% and the copy's own name, so that no other text of the path reaches the command shell.
Function un.RemoveThisCopyAtNextSignIn
  ${GetParent} $EXEDIR $R0
  ${GetFileName} $EXEDIR $R1
  StrCpy $R2 $R1 4
  StrCpy $R3 $R1 "" -4
  ${If} $R0 != $TEMP
  ${OrIf} $R2 != "~nsu"
  ${OrIf} $R3 != ".tmp"
    Return
  ${EndIf}
  !insertmacro ContainsCharacter "$R1$EXEFILE" "%" $R4
  ${If} $R4 == 1
    Return
  ${EndIf}
  WriteRegStr HKCU "${RUN_ONCE_KEY}" "Halvora uninstaller $R1" \
    '"$SYSDIR\cmd.exe" /c del /f /q "%TEMP%\$R1\$EXEFILE" & rd "%TEMP%\$R1"'
FunctionEnd

Function un.onInit
  Call un.RemoveThisCopyAtNextSignIn
FunctionEnd

; Stops the uninstallation on a file that could not be removed: the entry stays, so that the
; uninstaller can be run again to finish.
!macro StopUninstallOnError what
  ${If} ${Errors}
    DetailPrint "${what}"
    MessageBox MB_OK|MB_ICONSTOP "${what}$\r$\n$\r$\n$(StillInstalled)" /SD IDOK
    SetErrorLevel ${EXIT_FAILED}
    Abort
  ${EndIf}
!macroend

Section "Uninstall"
  Call un.WaitWhileHalvoraRuns
  Call un.RestoreSelectedSaver

  ClearErrors
  Delete "$INSTDIR\Halvora.scr"
  Delete "$INSTDIR\Halvora.dll"
  !insertmacro StopUninstallOnError "$(ProgramsNotRemoved)"
  ; Left by an installation that was ended before it finished.
  Delete "$INSTDIR\Halvora.scr${STAGED}"
  Delete "$INSTDIR\Halvora.dll${STAGED}"
  Delete "$INSTDIR\${UNINSTALLER}${STAGED}"
  !insertmacro DeleteShortcuts
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Not /r: a folder that still holds Halvora.ini (or anything else of the user's) stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}${STAGED}"
  ; Last, so that an entry that is gone means everything before it is done.
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
