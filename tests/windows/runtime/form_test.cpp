/*
 * Takes real forms through loading, showing, moving and unloading, and checks which handlers run,
 * in what order and in what window state. Each test builds a RecordingForm, whose overridden
 * handlers append to a list of events, acts on it through the form's methods or plain window
 * calls, and compares the list. Where the effect arrives as a queued message, PumpMessagesFor runs
 * the thread's queue until a condition holds or a time limit passes. The count of loaded forms
 * spans the whole program, so a form left loaded by one test would upset the counts another test
 * expects.
 */
#include "runtime/form.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "message_pump.h"
#include "runtime/application.h"
#include "runtime/timer.h"

namespace halvora::runtime {
namespace {

using namespace std::chrono_literals;
using test::PumpMessagesFor;

class RecordingForm : public Form {
public:
    explicit RecordingForm(const std::wstring& title, UnloadDecision answer = UnloadDecision::Unload)
        : Form(Style(title)), answer_(answer) {}

    std::vector<std::string> events;
    // Starts as true so that only a run of OnLoad that finds the window hidden can turn it false.
    bool visibleAtLoad = true;
    // Public, so that a test can change the answer between two attempts to unload.
    UnloadDecision answer_;

private:
    static FormStyle Style(const std::wstring& title) {
        FormStyle style;
        style.title = title;
        style.style = WS_POPUP;  // a captioned window has a minimum width of its own
        // At 15 twips per pixel these four give 100 by 50 pixels at position 10, 20, which the
        // showing test measures.
        style.widthTwips = 1500;
        style.heightTwips = 750;
        style.leftTwips = 150;
        style.topTwips = 300;
        return style;
    }
    void OnLoad() override {
        events.push_back("load");
        visibleAtLoad = IsWindowVisible(Window()) != FALSE;
    }
    UnloadDecision OnQueryUnload() override {
        events.push_back("query-unload");
        return answer_;
    }
    // The text depends on whether the window handle is still valid at this moment, so the event
    // list also proves that the handler runs before the window is gone.
    void OnUnload() override { events.push_back(IsWindow(Window()) ? "unload, window still there" : "unload"); }
    void OnResize() override { events.push_back("resize"); }
};

TEST(Form, LoadsHiddenOwnedByTheApplicationWindowAndFoundByItsTitle) {
    RecordingForm form(L"Halvora form test 1");
    // Constructing a form creates no window; only Load does, so the title cannot be found yet.
    EXPECT_EQ(FindWindowW(nullptr, L"Halvora form test 1"), nullptr);
    ASSERT_TRUE(form.Load());
    EXPECT_EQ(form.events, std::vector<std::string>{"load"});
    EXPECT_FALSE(form.visibleAtLoad);
    EXPECT_FALSE(IsWindowVisible(form.Window()));
    EXPECT_EQ(FindWindowW(nullptr, L"Halvora form test 1"), form.Window());
    EXPECT_EQ(GetWindow(form.Window(), GW_OWNER), ApplicationWindow());
    EXPECT_EQ(form.Title(), L"Halvora form test 1");
    EXPECT_EQ(LoadedFormCount(), 1);
    EXPECT_TRUE(form.Load());
    EXPECT_EQ(form.events.size(), 1u) << "a loaded form is not loaded again";
    form.Unload();
    EXPECT_EQ(LoadedFormCount(), 0);
}

TEST(Form, UnloadRunsQueryUnloadThenUnloadThenDestroysTheWindow) {
    RecordingForm form(L"Halvora form test 2");
    ASSERT_TRUE(form.Load());
    // Kept beforehand, so that the old handle can still be tested after the form has let go of it.
    const HWND window = form.Window();
    EXPECT_TRUE(form.Unload());
    EXPECT_EQ(form.events, (std::vector<std::string>{"load", "query-unload", "unload, window still there"}));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(FindWindowW(nullptr, L"Halvora form test 2"), nullptr);
}

TEST(Form, AQueryUnloadHandlerCanKeepTheForm) {
    RecordingForm form(L"Halvora form test 3", UnloadDecision::Keep);
    ASSERT_TRUE(form.Load());
    EXPECT_FALSE(form.Unload());
    EXPECT_TRUE(form.Loaded());
    EXPECT_EQ(form.events, (std::vector<std::string>{"load", "query-unload"}));
    // A refusal is not final: the same form unloads at the next attempt once the answer changes.
    form.answer_ = UnloadDecision::Unload;
    EXPECT_TRUE(form.Unload());
}

TEST(Form, ACloseRequestToItsWindowUnloadsIt) {
    RecordingForm form(L"Halvora form test 4");
    ASSERT_TRUE(form.Load());
    // Posted, not sent, so nothing happens until the pump below takes the message; the pump stops
    // as soon as the form has unloaded.
    PostMessageW(form.Window(), WM_CLOSE, 0, 0);
    PumpMessagesFor(1000ms, [&] { return !form.Loaded(); });
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(form.events, (std::vector<std::string>{"load", "query-unload", "unload, window still there"}));
}

TEST(Form, AWindowDestroyedFromOutsideStillRunsTheUnloadHandler) {
    RecordingForm form(L"Halvora form test 5");
    ASSERT_TRUE(form.Load());
    // This skips WM_CLOSE, so there is no query-unload event and the handler cannot keep the form.
    // The destruction is handled before the call returns, which is why no pumping follows.
    DestroyWindow(form.Window());
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(form.events, (std::vector<std::string>{"load", "unload, window still there"}));
    EXPECT_EQ(LoadedFormCount(), 0);
}

// As in a preview box whose program ended: the system destroys the form's window with its
// parent, and no close request comes.
TEST(Form, AWindowGoingWithItsParentsThreadStillRunsTheUnloadHandler) {
    RecordingForm form(L"Halvora form test 8");
    ASSERT_TRUE(form.Load());
    // Both values cross between the two threads: the handle comes from the parent's thread, the
    // signal to leave goes to it.
    std::atomic<HWND> parent{nullptr};
    std::atomic<bool> leave{false};
    std::thread parentThread([&] {
        parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                                 nullptr);
        // The parent's thread must keep taking messages while the form is attached to its window.
        // The limit of 10 seconds ends the thread even if the signal never comes.
        PumpMessagesFor(10s, [&] { return leave.load(); });
        // Left to the system: the window goes when the thread ends.
    });
    PumpMessagesFor(5s, [&] { return parent.load() != nullptr; });
    ASSERT_NE(parent.load(), nullptr);
    // SetParent does not change window styles itself, so the child style is added first.
    SetWindowLongW(form.Window(), GWL_STYLE, GetWindowLongW(form.Window(), GWL_STYLE) | WS_CHILD);
    ASSERT_NE(SetParent(form.Window(), parent), nullptr);

    leave = true;
    // The end of the thread destroys the parent window and the form's window with it. This thread
    // may learn of that only through its messages, hence the pump that follows.
    parentThread.join();
    PumpMessagesFor(5s, [&] { return !form.Loaded(); });
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(LoadedFormCount(), 0);
    ASSERT_EQ(form.events.size(), 2u);
    // Only the beginning is compared, so both texts that OnUnload can record pass: whether the
    // window still exists at that point is left open here.
    EXPECT_EQ(form.events[1].rfind("unload", 0), 0u) << form.events[1];
}

TEST(Form, ShowingMakesItVisibleAndBringsTheFirstResize) {
    RecordingForm form(L"Halvora form test 6");
    // Show is called on a form that was never loaded, so it has to load it first; that puts the
    // load event ahead of the resize.
    form.Show();
    EXPECT_TRUE(IsWindowVisible(form.Window()));
    ASSERT_GE(form.events.size(), 2u);
    EXPECT_EQ(form.events[0], "load");
    EXPECT_EQ(form.events[1], "resize");
    RECT rect{};
    GetWindowRect(form.Window(), &rect);
    EXPECT_EQ(rect.right - rect.left, 100);  // 1500 twips at 15 twips per pixel
    EXPECT_EQ(rect.bottom - rect.top, 50);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    // 3000 twips become 200 pixels. The last event must be a resize, though the list may hold more
    // than one by now.
    form.MoveTwips(0, 0, 3000, 1500);
    GetWindowRect(form.Window(), &rect);
    EXPECT_EQ(rect.right - rect.left, 200);
    EXPECT_EQ(form.events.back(), "resize");
    form.Hide();
    EXPECT_FALSE(IsWindowVisible(form.Window()));
    form.Unload();
}

TEST(Form, AModalShowReturnsOnceTheFormHasUnloaded) {
    RecordingForm other(L"Halvora form test 7 other");
    other.Show();
    RecordingForm modal(L"Halvora form test 7");
    bool otherDisabledMeanwhile = false;
    // The modal Show below does not return until the form has unloaded, so the checks made
    // meanwhile and the close request must come from a timer tick inside its message loop.
    Timer closer(100, true, [&] {
        otherDisabledMeanwhile = !IsWindowEnabled(other.Window());
        PostMessageW(modal.Window(), WM_CLOSE, 0, 0);
    });
    modal.Show(ShowMode::Modal);
    // The timer repeats until switched off, and a later tick would overwrite the flag with the
    // state of the window that is enabled again.
    closer.SetEnabled(false);
    EXPECT_FALSE(modal.Loaded());
    EXPECT_TRUE(otherDisabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(other.Window()));
    other.Unload();
}

}  // namespace
}  // namespace halvora::runtime
