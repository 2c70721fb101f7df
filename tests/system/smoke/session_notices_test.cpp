// The power-setting and session notifications a test delivers reach another process's window
// as Windows sends them: the setting's bytes readable there, the event and session as sent.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "driver/driver.h"
#include "support/case_name.h"

using namespace halvora::test;

namespace {

// These texts are compared character by character with what the probe writes, so braces and
// capitals matter.
constexpr const char* consoleDisplay = "{6FE69556-704A-47A0-8F24-C28D936FDA47}";
constexpr const char* sessionDisplay = "{2B84C20E-AD23-4DDF-93DB-05FFBD7EFCA5}";

// The expected session is the test process's own, looked up at run time. A lock, event 7, in
// session 1 gives "session 7 1" and a line feed.
std::string sessionLine(WPARAM event) {
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return "session " + std::to_string(event) + " " + std::to_string(session) + "\n";
}

struct Notice {
    std::string name;
    std::function<bool(HWND)> send;
    // A function rather than a text, so the expected line is made when the test runs and not while
    // the table is being built.
    std::function<std::string()> recorded;
};

class SessionNotices : public ::testing::TestWithParam<Notice> {};

TEST_P(SessionNotices, ReachAnotherProcesssWindowAsWindowsSendsThem) {
    const auto& notice = GetParam();
    Sandbox sandbox;
    auto probe = sandbox.copyIn(NOTICE_PROBE, "notice_probe.exe");
    auto process = Process::start(probe, sandbox.file("notices.txt").wstring());
    HWND window = waitForWindow(L"HalvoraNoticeProbe", L"Halvora notice probe", 15s);
    // Fatal, because the notice needs a window to go to.
    ASSERT_NE(window, nullptr);

    EXPECT_TRUE(notice.send(window));
    // The whole file must equal the one line, so a second or repeated notice fails as well. There
    // is no wait before the read: the probe must have written its line by the time `send` returns.
    EXPECT_EQ(sandbox.readFile("notices.txt"), notice.recorded());
    EXPECT_TRUE(process.running());
}

// Both lambdas outlive this call: one refers to the caller's GUID and the other keeps the bare
// text pointer, so both arguments need static lifetime. The state is written as its number.
Notice displayNotice(std::string name, const GUID& setting, const char* settingText, DisplayState state) {
    return {std::move(name), [&setting, state](HWND window) { return sendDisplayState(window, setting, state); },
            [settingText, state] {
                return std::string("power ") + settingText + " 4 " + std::to_string(static_cast<DWORD>(state)) + "\n";
            }};
}

// The event is captured by value, so nothing here depends on the caller's variables.
Notice sessionNotice(std::string name, WPARAM event) {
    return {std::move(name), [event](HWND window) { return sendSessionChange(window, event); },
            [event] { return sessionLine(event); }};
}

INSTANTIATE_TEST_SUITE_P(
    Delivered, SessionNotices,
    ::testing::Values(
        displayNotice("ConsoleDisplayOff", GUID_CONSOLE_DISPLAY_STATE, consoleDisplay, DisplayState::Off),
        displayNotice("ConsoleDisplayOn", GUID_CONSOLE_DISPLAY_STATE, consoleDisplay, DisplayState::On),
        displayNotice("ConsoleDisplayDimmed", GUID_CONSOLE_DISPLAY_STATE, consoleDisplay, DisplayState::Dimmed),
        displayNotice("SessionDisplayOff", GUID_SESSION_DISPLAY_STATUS, sessionDisplay, DisplayState::Off),
        sessionNotice("SessionLock", WTS_SESSION_LOCK), sessionNotice("SessionUnlock", WTS_SESSION_UNLOCK),
        sessionNotice("ConsoleDisconnect", WTS_CONSOLE_DISCONNECT),
        sessionNotice("ConsoleConnect", WTS_CONSOLE_CONNECT)),
    NamedBy(&Notice::name));

}  // namespace
