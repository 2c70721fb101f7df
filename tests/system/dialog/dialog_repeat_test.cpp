// What confirming stores from a typed repeat track, and the bytes of the file it writes.
#include <gtest/gtest.h>

#include "dialog_session.h"
#include "support/case_name.h"

namespace halvora::test {
namespace {

using namespace halvora::dialog;

struct Typed {
    const char* keys;
    long stored;
};

class SettingsDialogRepeat : public ::testing::TestWithParam<Typed> {};

TEST_P(SettingsDialogRepeat, ConfirmingStoresTheTypedTrack) {
    DialogSession session;
    session.sandbox().writeFile("Halvora.ini", settingsFile(" 1", " 0", ""));
    session.open();
    session.typeIntoRepeatBox(GetParam().keys);
    ASSERT_EQ(session.text(kIdRepeatBox), std::wstring(GetParam().keys, GetParam().keys + strlen(GetParam().keys)));
    session.click(kIdConfirm);
    ASSERT_TRUE(session.ended());

    // Exactly the three keys in code page 932 bytes, in the order written.
    const std::string bytes = session.iniBytes();
    const std::string number = std::to_string(GetParam().stored);
    const std::string blank = bytes.find(std::string(kKindKey) + "= 1") != std::string::npos ? " " : "";
    EXPECT_EQ(bytes, "[Section]\r\n" + std::string(kKindKey) + "=" + blank + "1\r\n" + kRepeatKey + "=" + blank +
                         number + "\r\n" + kFileKey + "=\r\n");
}

INSTANTIATE_TEST_SUITE_P(Typed, SettingsDialogRepeat,
                         ::testing::Values(Typed{"7", 7}, Typed{"2.5", 2}, Typed{"3.5", 4}, Typed{"abc", 0},
                                           Typed{"40000", 0}, Typed{"31", 31}),
                         NamedBy([](const Typed& typed) { return CaseName("Typed ", typed.keys); }));

TEST(SettingsDialogRepeatList, ChoosingTheEmptyItemStoresZero) {
    DialogSession session;
    session.sandbox().writeFile("Halvora.ini", settingsFile(" 1", " 5", ""));
    session.open();
    const HWND box = session.control(kIdRepeatBox);
    // Picks the first item of the list, as the drop-down does, which puts its text in the box.
    SendMessageW(box, CB_SETCURSEL, 0, 0);
    EXPECT_EQ(session.text(kIdRepeatBox), L"");
    session.click(kIdConfirm);
    ASSERT_TRUE(session.ended());
    EXPECT_EQ(storedNumber(session.iniValues(), kRepeatKey), 0);
}

}  // namespace
}  // namespace halvora::test
