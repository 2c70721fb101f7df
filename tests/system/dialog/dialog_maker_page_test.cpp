// The other-works button opens the maker's page through the shell's "open" verb. The https
// handler is pointed at a catcher for the test, so no browser starts.
#include <gtest/gtest.h>

#include "dialog_session.h"

namespace halvora::test {
namespace {

using namespace halvora::dialog;

constexpr wchar_t kHandlerKey[] = L"Software\\Classes\\https\\shell\\open\\command";

// An https handler of the user's or the machine's, for as long as the test runs; the earlier
// one (if any) comes back afterwards.
class HttpsHandler {
public:
    HttpsHandler(HKEY root, const std::wstring& command) : root_(root) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(root_, kHandlerKey, 0, KEY_READ, &key) == ERROR_SUCCESS) {
            wchar_t value[1024] = {};
            DWORD size = sizeof(value);
            if (RegQueryValueExW(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) ==
                ERROR_SUCCESS)
                previous_ = std::wstring(value);
            RegCloseKey(key);
        }
        set(command);
    }
    ~HttpsHandler() {
        if (previous_) {
            set(*previous_);
        } else {
            RegDeleteTreeW(root_, L"Software\\Classes\\https");
        }
    }

private:
    void set(const std::wstring& command) const {
        HKEY key = nullptr;
        RegCreateKeyExW(root_, kHandlerKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
        RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    HKEY root_;
    std::optional<std::wstring> previous_;
};

TEST(SettingsDialogMakerPage, OpensTheBuiltInAddressAndStaysOpen) {
    DialogSession session;
    const std::filesystem::path catcher = session.sandbox().copyIn(URL_CATCHER, "url_catcher.exe");
    const std::wstring command = L"\"" + catcher.wstring() + L"\" \"%1\"";
    // Windows takes the user's handler first; Wine reads only the machine's.
    HttpsHandler user(HKEY_CURRENT_USER, command);
    HttpsHandler machine(HKEY_LOCAL_MACHINE, command);
    session.open();
    // Wine: cursor handles are the process's own, so the pointer is compared with the one the
    // dialog shows over the button before the click, its arrow.
    const POINT button = session.centreOf(kIdOtherWorks);
    const auto pointerOverButton = [&](int dx) {
        moveCursorTo(button.x + dx, button.y + 2);
        session.process().waitForIdle(2s);
        Sleep(150);
        CURSORINFO shown{};
        shown.cbSize = sizeof(shown);
        EXPECT_TRUE(GetCursorInfo(&shown));
        return shown.hCursor;
    };
    const HCURSOR arrow = pointerOverButton(-3);
    ASSERT_NE(arrow, nullptr);
    session.click(kIdOtherWorks);
    ASSERT_TRUE(waitUntil([&] { return !session.sandbox().readFile("opened.txt").empty(); }, 15s));
    EXPECT_NE(session.sandbox().readFile("opened.txt").find(HALVORA_MAKER_PAGE_ADDRESS), std::string::npos)
        << session.sandbox().readFile("opened.txt");
    EXPECT_TRUE(IsWindowVisible(session.form()));
    EXPECT_TRUE(session.process().running());
    // The hourglass is gone again once the shell has been asked.
    EXPECT_EQ(pointerOverButton(3), arrow);
    session.click(kIdCancel);
    EXPECT_TRUE(session.ended());
}

}  // namespace
}  // namespace halvora::test
