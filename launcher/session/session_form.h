#pragma once
// The hidden session host form Tavrin_S, titled "Tavrin_Main": no border, no taskbar button,
// never shown. It lends SessionHost the platform and the three timers.
#include <windows.h>

#include <memory>

#include "music/session_music.h"
#include "runtime/form.h"
#include "runtime/timer.h"
#include "session/session_host.h"

namespace halvora::session {

class Tavrin_S final : public runtime::Form, private SessionPlatform {
public:
    Tavrin_S();
    ~Tavrin_S() override;

private:
    void OnLoad() override;
    runtime::UnloadDecision OnQueryUnload() override;

    std::wstring ProgramFolder() override;
    std::wstring ArgumentText() override;
    bool StartRenderer(const std::wstring& path) override;
    bool RendererWindowExists() override;
    bool RendererProcessRunning() override;
    std::uint64_t NowMs() override;
    std::int32_t ShowCursor(bool show) override;
    bool IsLeadByte(unsigned char byte) override;
    void UnloadHost() override;
    void EndWithin(std::uint32_t limitMs) override;
    void EndProgram() override;

    std::unique_ptr<music::SessionMusic> music_;
    runtime::Timer timer1_;
    runtime::Timer timer2_;
    runtime::Timer timer3_;
    SessionHost host_;
    // Watched only, to know whether the renderer still gets its chance to show its window.
    HANDLE rendererProcess_ = nullptr;
};

}  // namespace halvora::session
