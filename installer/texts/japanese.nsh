; The installer's and the uninstaller's own words in Japanese, for a Windows whose user
; interface language is Japanese (read as UTF-8: halvora.nsi includes it with /CHARSET=UTF8).

!define SETTINGS_SHORTCUT_JAPANESE "Halvora の設定"
!define UNINSTALL_SHORTCUT_JAPANESE "Halvora のアンインストール"
!define WAY_BACK_SHORTCUT_JAPANESE "Halvora をスクリーン セーバーにする"
LangString SettingsShortcut ${LANG_JAPANESE} "${SETTINGS_SHORTCUT_JAPANESE}"
LangString UninstallShortcut ${LANG_JAPANESE} "${UNINSTALL_SHORTCUT_JAPANESE}"
LangString WayBackShortcut ${LANG_JAPANESE} "${WAY_BACK_SHORTCUT_JAPANESE}"
LangString EntryName ${LANG_JAPANESE} "Halvora スクリーン セーバー"

LangString WelcomeText ${LANG_JAPANESE} "Halvora をあなたのスクリーン セーバーにします。光の軌跡が画面をめぐり、お好みで手持ちの音楽も流せます。$\r$\n$\r$\nあなた一人のためにインストールされ、今のスクリーン セーバーと入れ替わります。あとで Halvora をアンインストールすると、そのスクリーン セーバーに戻ります。$\r$\n$\r$\n$_CLICK"
LangString FinishTitle ${LANG_JAPANESE} "Halvora がスクリーン セーバーになりました"
LangString FinishText ${LANG_JAPANESE} "Halvora をインストールしてスクリーン セーバーに選び、スクリーン セーバーをオンにしました。$\r$\n$\r$\n音楽の設定は、いつでもスタート メニューの Halvora から開けます。あとでほかのスクリーン セーバーに替えても、そこにある「${WAY_BACK_SHORTCUT_JAPANESE}」で Halvora に戻せます。"
LangString OpenSettingsNow ${LANG_JAPANESE} "Halvora の設定を今すぐ開く"
LangString UninstallConfirmText ${LANG_JAPANESE} "Halvora を下のフォルダーから削除します。Halvora の前に使っていたスクリーン セーバーに戻し、設定ファイル Halvora.ini は次のインストールのために残します。"

LangString HalvoraIsRunning ${LANG_JAPANESE} "Halvora が $INSTDIR から実行中です (スクリーン セーバーか設定が開いています)。$\r$\n$\r$\nそれを閉じてから [再試行] を選んでください。[キャンセル] を選ぶと、何も変えずにここで終わります。"
LangString NothingChangedWhileRunning ${LANG_JAPANESE} "Halvora が $INSTDIR から実行中のため、何も変えませんでした。"

LangString FolderIsAFile ${LANG_JAPANESE} "$INSTDIR には Halvora をインストールできません。$R1 はフォルダーではなくファイルです。"
LangString FolderHasNoDrive ${LANG_JAPANESE} "$INSTDIR には Halvora をインストールできません。ドライブ $R1 がないか、完全なパスではありません。"
LangString FolderNotWritable ${LANG_JAPANESE} "$INSTDIR には Halvora をインストールできません。$R1 に書き込む権限がありません。"
LangString FolderNotUsable ${LANG_JAPANESE} "$INSTDIR には Halvora をインストールできません。Halvora をインストールできるフォルダーではありません。"
LangString FolderPathHasABlank ${LANG_JAPANESE} "$INSTDIR には Halvora をインストールできません。このドライブは短い名前 (8.3 形式) を作らないため、Windows は空白を含むパスでスクリーン セーバーを起動することになり、パスの最初の部分と同じ名前のプログラムが代わりに実行されてしまいます。$\r$\n$\r$\n空白を含まないパスのフォルダーか、既定のフォルダー ${DEFAULT_FOLDER} を選んでください。"
LangString ChooseAnotherFolder ${LANG_JAPANESE} "別のフォルダーを選んでください。"

LangString NothingInstalled ${LANG_JAPANESE} "何もインストールしていません。インストール済みの Halvora はそのままです。"
LangString FolderNotMade ${LANG_JAPANESE} "Halvora はフォルダー $INSTDIR を作れませんでした。"
LangString ProgramsNotWritten ${LANG_JAPANESE} "Halvora は $INSTDIR にプログラムを書き込めませんでした (ドライブがいっぱいではありませんか)。"
LangString ProgramNotPutInPlace ${LANG_JAPANESE} "Halvora は $INSTDIR に $R5 を置けませんでした。"
LangString ShortcutsNotMade ${LANG_JAPANESE} "Halvora は ${MENU_FOLDER} にショートカットを作れませんでした。"
LangString EntryNotWritten ${LANG_JAPANESE} "Halvora はインストール済みアプリの一覧に項目を書き込めませんでした。"
LangString NotSelected ${LANG_JAPANESE} "Halvora は自分をスクリーン セーバーに選べませんでした。"

LangString ProgramsNotRemoved ${LANG_JAPANESE} "Halvora は $INSTDIR からプログラムを削除できませんでした。"
LangString StillInstalled ${LANG_JAPANESE} "Halvora はまだインストールされています。アンインストーラーをもう一度実行して終えてください。"
