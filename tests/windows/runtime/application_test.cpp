// The application as a whole: COM on its thread, and the end of the Windows session. Its own
// program, because running the application leaves the runtime's process-wide state behind.
#include "runtime/application.h"

#include <gtest/gtest.h>
#include <objbase.h>

#include <string>
#include <vector>

#include "runtime/form.h"

namespace halvora::runtime {
namespace {

class RecordingForm : public Form {
public:
    explicit RecordingForm(const std::wstring& title) : Form(Style(title)) {}

    std::vector<std::string> events;

private:
    static FormStyle Style(const std::wstring& title) {
        FormStyle style;
        style.title = title;
        style.style = WS_POPUP;
        return style;
    }
    UnloadDecision OnQueryUnload() override {
        events.push_back("query-unload");
        return UnloadDecision::Unload;
    }
    void OnUnload() override { events.push_back("unload"); }
};

void DropQuitMessage() {
    MSG message;
    PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

TEST(Application, TheEndOfTheWindowsSessionUnloadsEveryFormThroughItsQueryUnload) {
    RecordingForm host(L"Halvora application test host");
    RecordingForm other(L"Halvora application test other");
    ASSERT_TRUE(host.Load());
    ASSERT_TRUE(other.Load());

    // Asked whether the session may end, and told that it goes on after all: nothing unloads.
    EXPECT_TRUE(SendMessageW(ApplicationWindow(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
    SendMessageW(ApplicationWindow(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(LoadedFormCount(), 2);

    SendMessageW(ApplicationWindow(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    const std::vector<std::string> unloaded = {"query-unload", "unload"};
    EXPECT_EQ(host.events, unloaded);
    EXPECT_EQ(other.events, unloaded);
    EXPECT_FALSE(host.Loaded());
    EXPECT_EQ(LoadedFormCount(), 0);
    DropQuitMessage();
}

HRESULT multithreadedAnswerInStartup = E_FAIL;

void TryMultithreadedCom() {
    multithreadedAnswerInStartup = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (SUCCEEDED(multithreadedAnswerInStartup)) CoUninitialize();
}

TEST(Application, TheStartupRunsInASingleThreadedApartmentThatEndsWithTheApplication) {
    EXPECT_EQ(RunApplication(&TryMultithreadedCom), 0);
    // The thread is in an apartment already, so another model is refused.
    EXPECT_EQ(multithreadedAnswerInStartup, RPC_E_CHANGED_MODE);
    // And none is left once the application has returned.
    const HRESULT after = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    EXPECT_EQ(after, S_OK);
    if (SUCCEEDED(after)) CoUninitialize();
}

}  // namespace
}  // namespace halvora::runtime
