/*
 * Checks how a wide path is turned into bytes of the ANSI code page. The path itself is tried
 * first; only if the code page cannot spell it is the volume asked for the short form, which then
 * has to pass the same conversion. Both the code page and the volume are passed in as callables,
 * so the tests run without a real file system.
 */
#include "runtime/ansi_path.h"

#include <gtest/gtest.h>

#include <map>

namespace halvora::runtime {
namespace {

// A Western code page: ASCII and the Latin-1 letters, nothing of Japanese.
std::optional<std::string> Western(const std::wstring& text) {
    std::string bytes;
    for (wchar_t c : text) {
        // One character outside the page fails the whole text; no substitute such as '?' is put
        // in.
        if (c > 0xFF) return std::nullopt;
        bytes += static_cast<char>(c);
    }
    return bytes;
}

// Stands in for the file system and notes each path it is asked about. The tests pass it by
// std::ref so that the notes end up in the object they inspect.
struct Volume {
    std::map<std::wstring, std::wstring> shortForms;
    std::vector<std::wstring> asked;
    std::optional<std::wstring> operator()(const std::wstring& path) {
        asked.push_back(path);
        const auto found = shortForms.find(path);
        if (found == shortForms.end()) return std::nullopt;
        return found->second;
    }
};

const std::wstring kJapaneseFolder = LR"(C:\Users\Ann\AppData\Local\Programs\スクリーン セーバー\Halvora)";

TEST(AnsiPath, APathTheCodePageSpellsIsKeptAsItIsWithoutAskingForItsShortForm) {
    Volume volume{{{LR"(C:\Program Files\Café\Halvora)", LR"(C:\PROGRA~1\CAFE~1\Halvora)"}}, {}};
    const std::wstring path = LR"(C:\Program Files\Café\Halvora)";
    EXPECT_EQ(AnsiPathFrom(path, Western, std::ref(volume)), Western(path));
    // The volume does know a short form here, so a needless question would show up in the list.
    EXPECT_TRUE(volume.asked.empty());
}

TEST(AnsiPath, APathTheCodePageCannotSpellIsGivenByItsShortForm) {
    Volume volume{{{kJapaneseFolder, LR"(C:\Users\Ann\AppData\Local\Programs\E9F1~1\Halvora)"}}, {}};
    EXPECT_EQ(AnsiPathFrom(kJapaneseFolder, Western, std::ref(volume)),
              std::optional<std::string>(R"(C:\Users\Ann\AppData\Local\Programs\E9F1~1\Halvora)"));
    EXPECT_EQ(volume.asked, std::vector<std::wstring>{kJapaneseFolder});
}

TEST(AnsiPath, WithoutAShortFormTheCodePageSpellsThereIsNone) {
    // A volume without short names gives the long names back as the short form.
    Volume withoutShortNames{{{kJapaneseFolder, kJapaneseFolder}}, {}};
    // The short form exists but still holds the Japanese letters, so its conversion fails as well.
    EXPECT_EQ(AnsiPathFrom(kJapaneseFolder, Western, std::ref(withoutShortNames)), std::nullopt);
    Volume missing;
    EXPECT_EQ(AnsiPathFrom(kJapaneseFolder, Western, std::ref(missing)), std::nullopt);
}

}  // namespace
}  // namespace halvora::runtime
