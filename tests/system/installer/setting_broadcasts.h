#pragma once
// Hears the system's setting-change broadcasts, as every top-level window of a running program
// does, so that a test can tell that a program announced a change and did not only write it.
#include <windows.h>

#include <mutex>
#include <thread>
#include <vector>

namespace halvora::test {

class SettingBroadcasts {
public:
    SettingBroadcasts();  // listening once constructed
    ~SettingBroadcasts();
    SettingBroadcasts(const SettingBroadcasts&) = delete;
    SettingBroadcasts& operator=(const SettingBroadcasts&) = delete;

    // Whether a WM_SETTINGCHANGE for this SystemParametersInfo action came since the start.
    bool heard(UINT action) const;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void listen();

    mutable std::mutex mutex_;
    std::vector<UINT> actions_;
    HWND window_ = nullptr;
    DWORD threadId_ = 0;
    HANDLE ready_ = nullptr;
    std::thread thread_;
};

}  // namespace halvora::test
