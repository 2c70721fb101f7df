/*
 * Keeps the expected texts in one constant table per language and picks a table by the user's
 * interface language. The refusal is a function because its text contains two paths known only
 * when it is called; everything else is a fixed literal.
 */
#include "installer_words.h"

#include <windows.h>

namespace halvora::test {
namespace {

// Both paths go in exactly as given, without quotes, and the full stop follows the default folder
// directly, so callers must pass them spelled as the message shows them.
std::wstring englishBlankRefusal(const std::wstring& folder, const std::wstring& defaultFolder) {
    return L"Halvora cannot be installed in " + folder +
           L": this drive keeps no short names, so Windows would start the screen saver by a path with a blank in "
           L"it, and a program named like the path's first part would run instead.\r\n\r\nChoose a folder whose "
           L"path has no blank, or the default folder " +
           defaultFolder + L".";
}

// Here the refused folder comes first, so unlike the English text this one has no fixed beginning
// to search for.
std::wstring japaneseBlankRefusal(const std::wstring& folder, const std::wstring& defaultFolder) {
    return folder +
           L" には Halvora をインストールできません。このドライブは短い名前 (8.3 形式) を作らないため、Windows "
           L"は空白を含むパスでスクリーン セーバーを起動することになり、パスの最初の部分と同じ名前のプログラムが"
           L"代わりに実行されてしまいます。\r\n\r\n空白を含まないパスのフォルダーか、既定のフォルダー " +
           defaultFolder + L" を選んでください。";
}

// The values are matched to InstallerWords' fields by position. Nearly all have the same type, so
// two swapped lines would still compile and only give wrong expectations. The "&" marks a button's
// access key and is part of its text.
const InstallerWords kEnglish{
    L"Halvora Setup",
    L"Halvora Uninstall",
    L"Halvora screen saver",
    L"Halvora settings",
    L"Uninstall Halvora",
    L"Make Halvora your screen saver",
    L"Halvora becomes your screen saver: glowing light trails, with your own music behind them if you like.",
    L"Choose Install Location",
    L"Halvora is your screen saver",
    L"Halvora is installed and selected as your screen saver, and the screen saver is switched on.",
    L"Open Halvora's settings now (they are in Japanese)",
    L"Halvora will be removed from the folder below. The screen saver you had before Halvora is put back, and "
    L"your settings file Halvora.ini stays for a later installation.",
    L"&Next >",
    L"&Install",
    L"&Finish",
    L"&Uninstall",
    L"&Close",
    englishBlankRefusal,
    L"Please choose another folder.",
};

// The uninstall button is in half-width katakana, unlike the shortcut's full-width word; the two
// are different characters to an exact comparison, so neither may be normalized.
const InstallerWords kJapanese{
    L"Halvora セットアップ",
    L"Halvora アンインストール",
    L"Halvora スクリーン セーバー",
    L"Halvora の設定",
    L"Halvora のアンインストール",
    L"Halvora をスクリーン セーバーにする",
    L"Halvora をあなたのスクリーン セーバーにします。光の軌跡が画面をめぐり、お好みで手持ちの音楽も流せます。",
    L"インストール先の選択",
    L"Halvora がスクリーン セーバーになりました",
    L"Halvora をインストールしてスクリーン セーバーに選び、スクリーン セーバーをオンにしました。",
    L"Halvora の設定を今すぐ開く",
    L"Halvora を下のフォルダーから削除します。Halvora の前に使っていたスクリーン セーバーに戻し、設定ファイル "
    L"Halvora.ini は次のインストールのために残します。",
    L"次へ(&N) >",
    L"インストール(&I)",
    L"完了(&F)",
    L"ｱﾝｲﾝｽﾄｰﾙ(&U)",
    L"閉じる(&C)",
    japaneseBlankRefusal,
    L"別のフォルダーを選んでください。",
};

}  // namespace

UiLanguage installersLanguage() {
    // Only the primary language counts: 0x0411 (Japanese, Japan) reduces to 0x11, which is
    // LANG_JAPANESE.
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? UiLanguage::Japanese : UiLanguage::English;
}

const char* languageName(UiLanguage language) { return language == UiLanguage::Japanese ? "Japanese" : "English"; }

const InstallerWords& installerWords(UiLanguage language) {
    return language == UiLanguage::Japanese ? kJapanese : kEnglish;
}

}  // namespace halvora::test
