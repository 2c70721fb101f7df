/*
 * Checks how the arguments are cut out of a raw Windows command line. One form of the function
 * gets the command line alone; the other also gets the known spellings of the program's own path
 * and a comparison for names. With these an unquoted path containing blanks can be recognised as
 * one program name, where otherwise the first blank would end it. The tables pair command lines
 * with the text that should remain.
 */
#include "runtime/argument_text.h"

#include <gtest/gtest.h>

#include <cwctype>

namespace halvora::runtime {
namespace {

TEST(ArgumentText, IsTheCommandLineAfterTheProgramNameWithItsCaseKept) {
    // A closing quote ends the name even with no blank after it, as in the "/S" case. Blanks
    // between name and arguments are dropped, while those at the very end stay: two blanks, -S and
    // a blank give "-S ". A line with nothing but the name gives the empty text.
    const struct {
        const wchar_t* commandLine;
        const wchar_t* arguments;
    } cases[] = {
        {LR"("C:\Program Files\Halvora.scr" /s)", L"/s"},
        {LR"("C:\Program Files\Halvora.scr" /p 1234)", L"/p 1234"},
        {LR"(C:\x\HALVORA.SCR /c:1234)", L"/c:1234"},
        {LR"("C:\x\Halvora.scr")", L""},
        {LR"(C:\x\Halvora.scr)", L""},
        {LR"("C:\x\Halvora.scr"  -S )", L"-S "},
        {LR"("C:\x\Halvora.scr"/S)", L"/S"},
        {L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArgumentTextOf(c.commandLine), c.arguments) << c.commandLine;
    }
}

// Names compared as NTFS and FAT compare them: letter case aside.
bool SameLetters(std::wstring_view a, std::wstring_view b) {
    // Must come first: the loop indexes b by the length of a. It also means that a longer or
    // shorter name never matches.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Both sides are raised to upper case, so neither argument has to be in a particular case.
        if (std::towupper(static_cast<wint_t>(a[i])) != std::towupper(static_cast<wint_t>(b[i]))) return false;
    }
    return true;
}

// The strict counterpart of SameLetters, to show that the comparison passed in decides whether
// case matters.
bool SameBytes(std::wstring_view a, std::wstring_view b) { return a == b; }

// The saver installed for a user whose profile folder has a blank; the short form has none.
const std::vector<std::wstring> kProfileInstall = {
    LR"(C:\Users\First Last\AppData\Local\Programs\Halvora\Halvora.scr)",
    LR"(C:\Users\FIRSTL~1\AppData\Local\Programs\Halvora\Halvora.scr)",
};
// A volume where one folder got no short name: the short form keeps a blank.
const std::vector<std::wstring> kPartlyShortInstall = {
    LR"(D:\Screen Savers\Night Sky\Halvora.scr)",
    LR"(D:\SCREEN~1\Night Sky\Halvora.scr)",
};
// Two folders of the long path have a blank, and the short form has none. The long form also shows
// that matching works on wide characters outside ASCII.
const std::vector<std::wstring> kJapaneseInstall = {
    LR"(C:\Users\山田 太郎\AppData\Local\Programs\スクリーン セーバー\Halvora\Halvora.scr)",
    LR"(C:\Users\B2C4~1\AppData\Local\Programs\E9F1~1\Halvora\Halvora.scr)",
};

// The own path counts only if it matches in full and is followed by a blank, a tab or the end of
// the line. "Halvora.scr.old" and "Halvora.scr2" match as far as they go but continue with another
// character, so the name is cut at the first blank, after "First", and the arguments begin with
// "Last".
TEST(ArgumentTextOfOwnPath, TheProgramsOwnPathUnquotedWithBlanksIsTheWholeProgramName) {
    // The paths are held by pointer, so many rows can share one install list without copying it.
    const struct {
        const std::vector<std::wstring>* paths;
        const wchar_t* commandLine;
        const wchar_t* arguments;
    } cases[] = {
        // As Windows' logon process starts the selected saver: its stored path and " /s".
        {&kProfileInstall, LR"(C:\Users\First Last\AppData\Local\Programs\Halvora\Halvora.scr /s)", L"/s"},
        {&kProfileInstall, LR"(C:\Users\First Last\AppData\Local\Programs\Halvora\Halvora.scr /p 1234)", L"/p 1234"},
        {&kProfileInstall, LR"(C:\Users\First Last\AppData\Local\Programs\Halvora\Halvora.scr /c:5678)", L"/c:5678"},
        {&kProfileInstall, LR"(C:\Users\First Last\AppData\Local\Programs\Halvora\Halvora.scr)", L""},
        {&kProfileInstall, LR"(C:\USERS\first last\appdata\local\programs\HALVORA\halvora.SCR /S)", L"/S"},
        {&kProfileInstall, L"C:\\Users\\First Last\\AppData\\Local\\Programs\\Halvora\\Halvora.scr\t/s", L"/s"},
        {&kProfileInstall, LR"(C:\Users\First Last\AppData\Local\Programs\Halvora\Halvora.scr   -s  )", L"-s  "},
        {&kProfileInstall, LR"(C:\Users\FIRSTL~1\AppData\Local\Programs\Halvora\Halvora.scr /s)", L"/s"},
        {&kPartlyShortInstall, LR"(D:\Screen Savers\Night Sky\Halvora.scr /s)", L"/s"},
        {&kPartlyShortInstall, LR"(D:\SCREEN~1\Night Sky\Halvora.scr /s)", L"/s"},
        {&kPartlyShortInstall, LR"(d:\screen~1\night sky\halvora.scr /c)", L"/c"},
        {&kJapaneseInstall, LR"(C:\Users\山田 太郎\AppData\Local\Programs\スクリーン セーバー\Halvora\Halvora.scr /s)",
         L"/s"},
        // Quoted, the quotes end the name as always.
        {&kProfileInstall, LR"("C:\Users\First Last\AppData\Local\Programs\Halvora\Halvora.scr" /s)", L"/s"},
        {&kProfileInstall, LR"("C:\Users\First Last\AppData\Local\Programs\Halvora\Halvora.scr"/S)", L"/S"},
        // A bare name or a relative path is not the program's own path: the first blank ends it.
        {&kProfileInstall, L"Halvora.scr /c", L"/c"},
        {&kProfileInstall, LR"(Halvora\Halvora.scr /s)", L"/s"},
        {&kProfileInstall, LR"(First Last\AppData\Local\Programs\Halvora\Halvora.scr /s)",
         LR"(Last\AppData\Local\Programs\Halvora\Halvora.scr /s)"},
        // A path that only begins like the program's, or another program in a folder with a blank.
        {&kProfileInstall, LR"(C:\Users\First Last\AppData\Local\Programs\Halvora\Halvora.scr.old /s)",
         LR"(Last\AppData\Local\Programs\Halvora\Halvora.scr.old /s)"},
        {&kProfileInstall, LR"(C:\Users\First Last\AppData\Local\Programs\Halvora\Halvora.scr2 /s)",
         LR"(Last\AppData\Local\Programs\Halvora\Halvora.scr2 /s)"},
        {&kProfileInstall, LR"(C:\Users\First Last\Downloads\Halvora.scr /s)", LR"(Last\Downloads\Halvora.scr /s)"},
        {&kProfileInstall, LR"(C:\Users\First Last\AppData /s)", LR"(Last\AppData /s)"},
        {&kProfileInstall, LR"(C:\Users\First Last)", L"Last"},
        {&kProfileInstall, L"", L""},
    };
    for (const auto& c : cases) {
        // The command line is added to the message because one assertion serves the whole table.
        EXPECT_EQ(ArgumentTextOf(c.commandLine, *c.paths, SameLetters), c.arguments) << c.commandLine;
    }
}

TEST(ArgumentTextOfOwnPath, LetterCaseCountsWhereTheFileSystemsComparisonSaysSo) {
    const wchar_t* exact = LR"(C:\Users\First Last\AppData\Local\Programs\Halvora\Halvora.scr /s)";
    const wchar_t* otherCase = LR"(C:\USERS\FIRST LAST\APPDATA\LOCAL\PROGRAMS\HALVORA\HALVORA.SCR /s)";
    // The line repeats the stored long path letter for letter, so even the strict comparison
    // recognises it.
    EXPECT_EQ(ArgumentTextOf(exact, kProfileInstall, SameBytes), L"/s");
    // No stored path is equal byte for byte, so the rule of the first blank applies and cuts after
    // "FIRST".
    EXPECT_EQ(ArgumentTextOf(otherCase, kProfileInstall, SameBytes),
              LR"(LAST\APPDATA\LOCAL\PROGRAMS\HALVORA\HALVORA.SCR /s)");
}

TEST(ArgumentTextOfOwnPath, WithoutKnownPathsTheFirstBlankEndsTheName) {
    // An empty list leaves nothing to match, which gives the same cut as the form without paths.
    EXPECT_EQ(ArgumentTextOf(LR"(C:\Users\First Last\Halvora.scr /s)", {}, SameLetters), LR"(Last\Halvora.scr /s)");
}

}  // namespace
}  // namespace halvora::runtime
