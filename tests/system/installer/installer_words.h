#pragma once
// What the installer and its uninstaller must say to a user, in the language they must choose:
// Japanese on a Windows whose user interface language is Japanese, English on every other.
// The pages' buttons and headings are NSIS's own words in that language.
#include <string>

namespace halvora::test {

enum class UiLanguage { English, Japanese };

// The language the installer must speak to the current user (Wine: from LC_MESSAGES).
UiLanguage installersLanguage();
const char* languageName(UiLanguage language);

struct InstallerWords {
    const wchar_t* setupCaption;
    const wchar_t* uninstallCaption;
    const wchar_t* entryName;
    const wchar_t* settingsShortcut;
    const wchar_t* uninstallShortcut;
    const wchar_t* wayBackShortcut;
    const wchar_t* welcomeText;  // its first paragraph
    const wchar_t* directoryTitle;
    const wchar_t* finishTitle;
    const wchar_t* finishText;  // its first paragraph
    const wchar_t* openSettings;
    const wchar_t* uninstallConfirm;
    const wchar_t* nextButton;
    const wchar_t* installButton;
    const wchar_t* finishButton;
    const wchar_t* uninstallButton;
    const wchar_t* closeButton;
    // The refusal of `folder`, whose path Windows would start by a blank, naming `defaultFolder`.
    std::wstring (*blankRefusal)(const std::wstring& folder, const std::wstring& defaultFolder);
    const wchar_t* chooseAnotherFolder;  // after a refusal on the directory page
};

const InstallerWords& installerWords(UiLanguage language);

}  // namespace halvora::test
