/*
 * Gives the session logic a hidden tool window, three timers and the Windows calls it asks for.
 * Loading the form and the timer ticks go to host_, which calls back through the private platform
 * overrides. The renderer's process handle stays open from its start until the form is destroyed,
 * so a later tick can still ask about the process.
 */
#include "session/session_form.h"

#include "music/session_music.h"
#include "runtime/argument_text.h"
#include "runtime/end_program.h"
#include "runtime/program_folder.h"
#include "runtime/start_program.h"
#include "window_titles.h"

namespace halvora::session {
namespace {

runtime::FormStyle HostStyle() {
    runtime::FormStyle style;
    style.title = kSessionHostTitle;
    style.style = WS_POPUP;
    style.exStyle = WS_EX_TOOLWINDOW;
    return style;
}

}  // namespace

// host_ is declared after the music and the timers it refers to, so it is built after them and
// destroyed before them. Only timer3_ starts enabled.
Tavrin_S::Tavrin_S()
    : Form(HostStyle()),
      music_(music::makeSessionMusic()),
      timer1_(kTimer1IntervalMs, false, [this] { host_.Timer1Tick(); }),
      timer2_(kTimer2IntervalMs, false, [this] { host_.Timer2Tick(); }),
      timer3_(kTimer3IntervalMs, true, [this] { host_.Timer3Tick(); }),
      host_(*this, *music_, SessionTimers{timer1_, timer2_, timer3_}) {
    AddTimer(timer1_);
    AddTimer(timer2_);
    AddTimer(timer3_);
}

Tavrin_S::~Tavrin_S() {
    if (rendererProcess_ != nullptr) CloseHandle(rendererProcess_);
}

void Tavrin_S::OnLoad() { host_.Load(); }

runtime::UnloadDecision Tavrin_S::OnQueryUnload() {
    // This call ends the process, so the answer below is not reached.
    host_.QueryUnload();
    return runtime::UnloadDecision::Unload;
}

std::wstring Tavrin_S::ProgramFolder() { return runtime::ProgramFolder(); }

std::wstring Tavrin_S::ArgumentText() { return runtime::ArgumentText(); }

bool Tavrin_S::StartRenderer(const std::wstring& path) {
    const runtime::StartedProgram started = runtime::StartProgram(path);
    rendererProcess_ = started.process;
    // Windows gives the foreground only to a program that may take it: a launcher started by a
    // background process passes its right on, so the keys reach the saver's window.
    if (started.started) AllowSetForegroundWindow(GetProcessId(started.process));
    return started.started;
}

bool Tavrin_S::RendererWindowExists() { return FindWindowW(nullptr, kRendererWindowTitle) != nullptr; }

bool Tavrin_S::RendererProcessRunning() {
    // A wait of 0 ms returns at once: a timeout means the process still runs, a signalled handle
    // that it has ended.
    return rendererProcess_ != nullptr && WaitForSingleObject(rendererProcess_, 0) == WAIT_TIMEOUT;
}

std::uint64_t Tavrin_S::NowMs() { return GetTickCount64(); }

// Without the leading :: the member would call itself. The result is the new display count.
std::int32_t Tavrin_S::ShowCursor(bool show) { return ::ShowCursor(show ? TRUE : FALSE); }

bool Tavrin_S::IsLeadByte(unsigned char byte) { return IsDBCSLeadByte(byte) != FALSE; }

void Tavrin_S::UnloadHost() { Unload(); }

void Tavrin_S::EndWithin(std::uint32_t limitMs) { runtime::EndProgramWithin(limitMs); }

void Tavrin_S::EndProgram() { runtime::EndProgram(); }

}  // namespace halvora::session
