#include "session/session_form.h"

#include "music/session_music.h"
#include "runtime/argument_text.h"
#include "runtime/end_program.h"
#include "runtime/program_folder.h"
#include "runtime/start_program.h"
#include "window_titles.h"

namespace halvora {
namespace {

runtime::FormStyle HostStyle() {
    runtime::FormStyle style;
    style.title = kSessionHostTitle;
    style.style = WS_POPUP;
    style.exStyle = WS_EX_TOOLWINDOW;
    return style;
}

}  // namespace

TavrinS::TavrinS()
    : Form(HostStyle()),
      music_(makeSessionMusic()),
      timer1_(kTimer1IntervalMs, false, [this] { host_.Timer1Tick(); }),
      timer2_(kTimer2IntervalMs, false, [this] { host_.Timer2Tick(); }),
      timer3_(kTimer3IntervalMs, true, [this] { host_.Timer3Tick(); }),
      host_(*this, *music_, SessionTimers{timer1_, timer2_, timer3_}) {
    AddTimer(timer1_);
    AddTimer(timer2_);
    AddTimer(timer3_);
}

TavrinS::~TavrinS() {
    if (rendererProcess_ != nullptr) CloseHandle(rendererProcess_);
}

void TavrinS::OnLoad() { host_.Load(); }

runtime::UnloadDecision TavrinS::OnQueryUnload() {
    host_.QueryUnload();
    return runtime::UnloadDecision::Unload;
}

std::wstring TavrinS::ProgramFolder() { return runtime::ProgramFolder(); }

std::wstring TavrinS::ArgumentText() { return runtime::ArgumentText(); }

bool TavrinS::StartRenderer(const std::wstring& path) {
    const runtime::StartedProgram started = runtime::StartProgram(path);
    rendererProcess_ = started.process;
    return started.started;
}

bool TavrinS::RendererWindowExists() { return FindWindowW(nullptr, kRendererWindowTitle) != nullptr; }

bool TavrinS::RendererProcessRunning() {
    return rendererProcess_ != nullptr && WaitForSingleObject(rendererProcess_, 0) == WAIT_TIMEOUT;
}

std::uint64_t TavrinS::NowMs() { return GetTickCount64(); }

std::int32_t TavrinS::ShowCursor(bool show) { return ::ShowCursor(show ? TRUE : FALSE); }

bool TavrinS::IsLeadByte(unsigned char byte) { return IsDBCSLeadByte(byte) != FALSE; }

void TavrinS::UnloadHost() { Unload(); }

void TavrinS::EndProgram() { runtime::EndProgram(); }

}  // namespace halvora
