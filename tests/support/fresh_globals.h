#pragma once
// The launcher's process-wide values (the music settings, LastApiResult, SavedCursorCount) as a
// fresh process has them. A test of code that reads or writes them starts from them, and
// leaves them so for the next test.
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "startup/startup.h"

namespace halvora::test {

inline void ResetLauncherGlobals() {
    settings::BgmKind = 0;
    settings::BgmRepeat = 0;
    settings::BgmFile.clear();
    settings::LastApiResult = 0;
    startup::SavedCursorCount = 0;
}

class WithFreshGlobals : public ::testing::Test {
protected:
    WithFreshGlobals() { ResetLauncherGlobals(); }
    ~WithFreshGlobals() override { ResetLauncherGlobals(); }
};

}  // namespace halvora::test
