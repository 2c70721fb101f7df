/*
 * Each double answers from plain public fields that a test sets beforehand, and appends a line of
 * text to one shared list when it is told to act. The platform owns that list, and its music and
 * timers write into it by reference, so calls made through different interfaces stand in the order
 * they happened. Startup runs through RunMainHere; LoadSessionHost then builds a real session host
 * on the same doubles. Several plain queries, such as NowMs and CdPlaying, leave no line.
 */
#pragma once
// Test doubles that record every platform and music call of startup and the session host, in
// one list, so that the order and the count of the calls can be checked.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "music/session_music.h"
#include "runtime/timer_switch.h"
#include "session/session_host.h"
#include "startup/startup.h"

namespace halvora::test {

using Calls = std::vector<std::string>;

class RecordingMusic final : public music::SessionMusic {
public:
    explicit RecordingMusic(Calls& calls) : calls_(calls) {}
    void OpenCd() override { calls_.push_back("OpenCd"); }
    void CdStatusStep() override { calls_.push_back("CdStatusStep"); }
    bool CdPlaying() const override { return cdAnswers; }
    void StopCd() override { calls_.push_back("StopCd"); }
    void PlayWav(const std::string& file) override { calls_.push_back("PlayWav " + file); }
    void StopWav() override { calls_.push_back("StopWav"); }
    void StartMp3(const std::string& file) override { calls_.push_back("StartMp3 " + file); }
    void Mp3RepeatCheck() override { calls_.push_back("Mp3RepeatCheck"); }
    void StopMp3() override { calls_.push_back("StopMp3"); }

    bool cdAnswers = true;

private:
    Calls& calls_;
};

class RecordingTimer final : public runtime::TimerSwitch {
public:
    RecordingTimer(Calls& calls, std::string name, bool enabled)
        : calls_(calls), name_(std::move(name)), enabled_(enabled) {}
    bool Enabled() const override { return enabled_; }
    // Records each call, even one that changes nothing: switching on a timer that is already on
    // still adds "Timer1 on". The state given at construction adds no line.
    void SetEnabled(bool enabled) override {
        enabled_ = enabled;
        calls_.push_back(name_ + (enabled ? " on" : " off"));
    }

private:
    Calls& calls_;
    std::string name_;
    bool enabled_;
};

// The whole launcher's platform: startup, then the session host that startup loads.
class RecordingPlatform final : public startup::StartupPlatform, public session::SessionPlatform {
public:
    explicit RecordingPlatform(std::wstring arguments) : arguments_(std::move(arguments)) {}

    // Startup.
    bool TopWindowExists(const std::wstring& title) override {
        calls.push_back("TopWindowExists " + Narrow(title));
        return openWindows.count(title) > 0;
    }
    // Only notes the end and returns, so the code under test runs on past this call, and whatever
    // it does next still lands in the list.
    void EndProgram() override {
        calls.push_back("EndProgram");
        ended = true;
    }
    void ShowPreview(std::int32_t previewParent) override {
        calls.push_back("ShowPreview " + std::to_string(previewParent));
    }
    void LoadBgmSettings() override { calls.push_back("LoadBgmSettings"); }
    bool RendererFileExists() override {
        calls.push_back("RendererFileExists");
        return rendererFilePresent;
    }
    void ShowRendererMissing() override { calls.push_back("ShowRendererMissing"); }
    void ShowSettingsDialog() override { calls.push_back("ShowSettingsDialog"); }
    // Returns the counter after the change, as the Win32 call does: from 0, hiding gives -1 and
    // showing again gives 0.
    std::int32_t ShowCursor(bool show) override {
        calls.push_back(show ? "ShowCursor(TRUE)" : "ShowCursor(FALSE)");
        cursorCounter += show ? 1 : -1;
        return cursorCounter;
    }
    void LoadSessionHost() override {
        // Recorded before the host is built, so that the lines from its Load follow this one.
        calls.push_back("LoadSessionHost");
        host = std::make_unique<session::SessionHost>(*this, music, session::SessionTimers{timer1, timer2, timer3});
        host->Load();
    }

    // Session host.
    std::wstring ProgramFolder() override { return L"C:\\Saver"; }
    std::wstring ArgumentText() override { return arguments_; }
    bool StartRenderer(const std::wstring& path) override {
        calls.push_back("StartRenderer " + Narrow(path));
        return rendererStarts;
    }
    bool RendererWindowExists() override { return rendererWindow; }
    bool RendererProcessRunning() override { return rendererProcess; }
    std::uint64_t NowMs() override { return nowMs; }
    bool IsLeadByte(unsigned char) override { return false; }
    // Needs a host from LoadSessionHost. The host object stays alive after QueryUnload, so a test
    // can still look at it.
    void UnloadHost() override {
        calls.push_back("UnloadHost");
        host->QueryUnload();
    }
    void EndWithin(std::uint32_t limitMs) override { calls.push_back("EndWithin " + std::to_string(limitMs)); }

    void RunMainHere() { startup::RunMain(arguments_, *this); }

    static std::string Narrow(const std::wstring& text) {
        std::string narrow;
        for (wchar_t c : text)
            narrow.push_back(static_cast<unsigned>(c) < 0x80 ? static_cast<char>(c) : '?');
        return narrow;
    }

    // Declared ahead of the music and the timers, which bind to it; the host comes after them and
    // is therefore destroyed before them.
    Calls calls;
    RecordingMusic music{calls};
    RecordingTimer timer1{calls, "Timer1", false};
    RecordingTimer timer2{calls, "Timer2", false};
    RecordingTimer timer3{calls, "Timer3", true};
    std::unique_ptr<session::SessionHost> host;

    // Matched by the exact wide title, not by the narrowed text in the list.
    std::set<std::wstring> openWindows;
    bool rendererFilePresent = true;
    bool rendererStarts = true;
    // Independent of rendererStarts: a failed start leaves the window and process answers as they
    // are.
    bool rendererWindow = true;
    bool rendererProcess = true;
    // Stands still until a test moves it.
    std::uint64_t nowMs = 0;
    std::int32_t cursorCounter = 0;
    bool ended = false;

private:
    std::wstring arguments_;
};

}  // namespace halvora::test
