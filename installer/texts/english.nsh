; The installer's and the uninstaller's own words in English, which every Windows whose user
; interface language has no file here gets too (halvora.nsi lists English first).
; $INSTDIR, $R1, $R5 and the other variables are filled in where the text is shown.

!define SETTINGS_SHORTCUT_ENGLISH "Halvora settings"
!define UNINSTALL_SHORTCUT_ENGLISH "Uninstall Halvora"
!define WAY_BACK_SHORTCUT_ENGLISH "Make Halvora your screen saver"
LangString SettingsShortcut ${LANG_ENGLISH} "${SETTINGS_SHORTCUT_ENGLISH}"
LangString UninstallShortcut ${LANG_ENGLISH} "${UNINSTALL_SHORTCUT_ENGLISH}"
LangString WayBackShortcut ${LANG_ENGLISH} "${WAY_BACK_SHORTCUT_ENGLISH}"
LangString EntryName ${LANG_ENGLISH} "Halvora screen saver"

LangString WelcomeText ${LANG_ENGLISH} "Halvora becomes your screen saver: glowing light trails, with your own music behind them if you like.$\r$\n$\r$\nIt is installed for you alone and takes the place of the screen saver you have now. Uninstalling Halvora later brings that screen saver back.$\r$\n$\r$\n$_CLICK"
LangString FinishTitle ${LANG_ENGLISH} "Halvora is your screen saver"
LangString FinishText ${LANG_ENGLISH} "Halvora is installed and selected as your screen saver, and the screen saver is switched on.$\r$\n$\r$\nIts music settings are in the Start menu, under Halvora, whenever you want them. If you choose another screen saver later, $\"${WAY_BACK_SHORTCUT_ENGLISH}$\" there brings Halvora back."
LangString OpenSettingsNow ${LANG_ENGLISH} "Open Halvora's settings now (they are in Japanese)"
LangString UninstallConfirmText ${LANG_ENGLISH} "Halvora will be removed from the folder below. The screen saver you had before Halvora is put back, and your settings file Halvora.ini stays for a later installation."

LangString HalvoraIsRunning ${LANG_ENGLISH} "Halvora is running from $INSTDIR: its screen saver or its settings are open.$\r$\n$\r$\nClose them and choose Retry. Cancel stops here and changes nothing."
LangString NothingChangedWhileRunning ${LANG_ENGLISH} "Halvora is running from $INSTDIR; nothing was changed."

LangString FolderIsAFile ${LANG_ENGLISH} "Halvora cannot be installed in $INSTDIR: $R1 is a file, not a folder."
LangString FolderHasNoDrive ${LANG_ENGLISH} "Halvora cannot be installed in $INSTDIR: there is no drive $R1, or it is not a full path."
LangString FolderNotWritable ${LANG_ENGLISH} "Halvora cannot be installed in $INSTDIR: you may not write in $R1."
LangString FolderNotUsable ${LANG_ENGLISH} "Halvora cannot be installed in $INSTDIR: it is not a folder Halvora can be installed in."
LangString FolderPathHasABlank ${LANG_ENGLISH} "Halvora cannot be installed in $INSTDIR: this drive keeps no short names, so Windows would start the screen saver by a path with a blank in it, and a program named like the path's first part would run instead.$\r$\n$\r$\nChoose a folder whose path has no blank, or the default folder ${DEFAULT_FOLDER}."
LangString ChooseAnotherFolder ${LANG_ENGLISH} "Please choose another folder."

LangString NothingInstalled ${LANG_ENGLISH} "Nothing was installed; an installed Halvora stays as it was."
LangString FolderNotMade ${LANG_ENGLISH} "Halvora could not make the folder $INSTDIR."
LangString ProgramsNotWritten ${LANG_ENGLISH} "Halvora could not write its programs in $INSTDIR (is the drive full?)."
LangString ProgramNotPutInPlace ${LANG_ENGLISH} "Halvora could not put $R5 in place in $INSTDIR."
LangString ShortcutsNotMade ${LANG_ENGLISH} "Halvora could not make its shortcuts in ${MENU_FOLDER}."
LangString EntryNotWritten ${LANG_ENGLISH} "Halvora could not write its entry in the list of installed apps."
LangString NotSelected ${LANG_ENGLISH} "Halvora could not select itself as the screen saver."

LangString ProgramsNotRemoved ${LANG_ENGLISH} "Halvora could not remove its programs from $INSTDIR."
LangString StillInstalled ${LANG_ENGLISH} "Halvora is still installed; run its uninstaller again to finish."
