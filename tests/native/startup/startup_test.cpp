/*
 * Runs the whole startup for one argument text at a time against a RecordingPlatform and compares
 * the complete call log, so the order counts as much as the choice. Two window look-ups come
 * first, and a match ends the program. A preview branches off right after them; the other modes
 * load the settings and check the renderer file before they start a session, show the dialog or
 * just end.
 */
#include "startup/startup.h"

#include <gtest/gtest.h>

#include "settings/settings.h"
#include "support/fresh_globals.h"
#include "support/recording_platform.h"

namespace halvora::startup {
namespace {

using test::Calls;
using test::RecordingPlatform;

// The log entries of the two look-ups. Both appear in this order even when the first one already
// finds its window.
const std::string kGuard1 = "TopWindowExists Tavrin_Main";
const std::string kGuard2 = "TopWindowExists <Halvora>";

using StartupTest = test::WithFreshGlobals;

// ModeLetter gives 0 for both "" and "s", yet they part here: no arguments at all start a session,
// a lone character ends the program. The session without arguments differs from "/s" only in
// leaving the cursor alone.
TEST_F(StartupTest, EachRequestTakesItsWay) {
    const struct {
        const wchar_t* arguments;
        Calls calls;
    } cases[] = {
        {L"/s",
         {kGuard1, kGuard2, "LoadBgmSettings", "RendererFileExists", "ShowCursor(FALSE)", "LoadSessionHost",
          "StartRenderer C:\\Saver\\Halvora.dll"}},
        {L"/S",
         {kGuard1, kGuard2, "LoadBgmSettings", "RendererFileExists", "ShowCursor(FALSE)", "LoadSessionHost",
          "StartRenderer C:\\Saver\\Halvora.dll"}},
        {L"-s",
         {kGuard1, kGuard2, "LoadBgmSettings", "RendererFileExists", "ShowCursor(FALSE)", "LoadSessionHost",
          "StartRenderer C:\\Saver\\Halvora.dll"}},
        {L"",
         {kGuard1, kGuard2, "LoadBgmSettings", "RendererFileExists", "LoadSessionHost",
          "StartRenderer C:\\Saver\\Halvora.dll"}},
        {L"s", {kGuard1, kGuard2, "LoadBgmSettings", "RendererFileExists", "EndProgram"}},
        {L"/a 1234", {kGuard1, kGuard2, "LoadBgmSettings", "RendererFileExists", "EndProgram"}},
        {L"/x", {kGuard1, kGuard2, "LoadBgmSettings", "RendererFileExists", "EndProgram"}},
        {L"/c", {kGuard1, kGuard2, "LoadBgmSettings", "RendererFileExists", "ShowSettingsDialog", "EndProgram"}},
        {L"/c:1234", {kGuard1, kGuard2, "LoadBgmSettings", "RendererFileExists", "ShowSettingsDialog", "EndProgram"}},
        {L"/p 1234", {kGuard1, kGuard2, "ShowPreview 1234"}},
        {L"/p", {kGuard1, kGuard2, "ShowPreview 0"}},
        {L"/p 4294967295", {kGuard1, kGuard2, "ShowPreview -1"}},
    };
    for (const auto& c : cases) {
        RecordingPlatform platform(c.arguments);
        platform.RunMainHere();
        EXPECT_EQ(platform.calls, c.calls) << '"' << RecordingPlatform::Narrow(c.arguments) << '"';
    }
}

// The file check comes before the modes part, so even "/c" gets the message instead of its dialog,
// and unknown modes get it too.
TEST_F(StartupTest, AMissingRendererShowsTheMessageInEveryModeButThePreview) {
    for (const wchar_t* arguments : {L"/s", L"", L"/c", L"s", L"/a 1234", L"/x"}) {
        RecordingPlatform platform(arguments);
        platform.rendererFilePresent = false;
        platform.RunMainHere();
        EXPECT_EQ(platform.calls, (Calls{kGuard1, kGuard2, "LoadBgmSettings", "RendererFileExists",
                                         "ShowRendererMissing", "EndProgram"}))
            << '"' << RecordingPlatform::Narrow(arguments) << '"';
    }
    // The preview does not ask for the renderer file, so its absence changes nothing.
    RecordingPlatform preview(L"/p 99");
    preview.rendererFilePresent = false;
    preview.RunMainHere();
    EXPECT_EQ(preview.calls, (Calls{kGuard1, kGuard2, "ShowPreview 99"}));
}

TEST_F(StartupTest, ARunningSessionOrAnOpenDialogEndsEveryNewStartAfterBothLookUps) {
    for (const wchar_t* open : {L"Tavrin_Main", L"<Halvora>"}) {
        for (const wchar_t* arguments : {L"/s", L"", L"/p 1234", L"/c", L"/a"}) {
            RecordingPlatform platform(arguments);
            // Just one of the two windows is open in each round, which shows that either is enough
            // by itself.
            platform.openWindows = {open};
            platform.RunMainHere();
            EXPECT_EQ(platform.calls, (Calls{kGuard1, kGuard2, "EndProgram"}))
                << RecordingPlatform::Narrow(open) << " / " << RecordingPlatform::Narrow(arguments);
        }
    }
}

TEST_F(StartupTest, APreviewWindowBlocksNothing) {
    RecordingPlatform platform(L"/s");
    platform.openWindows = {L"Preview Window"};
    platform.RunMainHere();
    // Not ended and with a host loaded, the session is running: this title is neither of the two
    // looked up.
    EXPECT_FALSE(platform.ended);
    EXPECT_NE(platform.host, nullptr);
}

TEST_F(StartupTest, TheHiddenCursorsCounterIsKept) {
    RecordingPlatform platform(L"/s");
    platform.cursorCounter = 0;
    platform.RunMainHere();
    // ShowCursor(FALSE) lowers the counter by one and returns the new value, so 0 is saved as -1.
    EXPECT_EQ(SavedCursorCount, -1);
}

}  // namespace
}  // namespace halvora::startup
