/*
 * Builds power and session notifications and sends them to a window of another process, waiting a
 * bounded time for the answer. The power notification points to a structure, so its bytes are
 * first copied into the receiver's memory; the session notification fits in the message's own
 * parameters and needs no such copy.
 */
#include "driver/session_notices.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace halvora::test {

namespace {

// A notification the window does not answer within this is taken as lost.
constexpr UINT answerTimeoutMs = 5000;

// Lays out the header up to Data, then the state as a DWORD: 20 bytes and 4 make 24. Data is
// declared as a single byte, so the state is copied in behind the header instead of assigned.
std::vector<unsigned char> powerSettingBytes(const GUID& setting, DisplayState state) {
    const DWORD data = static_cast<DWORD>(state);
    std::vector<unsigned char> bytes(offsetof(POWERBROADCAST_SETTING, Data) + sizeof data);
    POWERBROADCAST_SETTING header{};
    header.PowerSetting = setting;
    header.DataLength = sizeof data;
    std::memcpy(bytes.data(), &header, offsetof(POWERBROADCAST_SETTING, Data));
    std::memcpy(bytes.data() + offsetof(POWERBROADCAST_SETTING, Data), &data, sizeof data);
    return bytes;
}

// Memory in another process, given back when it goes.
class RemoteBytes {
public:
    // When allocating or writing fails, address() is null, which callers must check. The process
    // handle is borrowed and must stay open as long as this object lives.
    RemoteBytes(HANDLE process, const std::vector<unsigned char>& bytes) : process_(process) {
        address_ = VirtualAllocEx(process, nullptr, bytes.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (address_ && !WriteProcessMemory(process, address_, bytes.data(), bytes.size(), nullptr)) release();
    }
    ~RemoteBytes() { release(); }
    RemoteBytes(const RemoteBytes&) = delete;
    RemoteBytes& operator=(const RemoteBytes&) = delete;

    void* address() const { return address_; }
    // Left to the process: it may still read them after an answer that never came.
    void abandon() { address_ = nullptr; }

private:
    void release() {
        // MEM_RELEASE demands a size of 0 and frees the whole allocation.
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        address_ = nullptr;
    }
    HANDLE process_;
    void* address_ = nullptr;
};

// The caller closes the handle. Null means that the window has no process to name or that it could
// not be opened.
HANDLE openWindowProcess(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == 0) return nullptr;
    return OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE | PROCESS_VM_READ, FALSE, processId);
}

// True means the window procedure returned in time, whatever it returned; its result is dropped. A
// window already considered hung fails without the full wait.
bool sendAnswered(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, answerTimeoutMs, &result) != 0;
}

}  // namespace

bool sendDisplayState(HWND window, const GUID& setting, DisplayState state) {
    HANDLE process = openWindowProcess(window);
    if (!process) return false;
    bool answered = false;
    {
        // The inner block makes the notice go before CloseHandle, since freeing the remote memory
        // still needs the handle.
        RemoteBytes notice(process, powerSettingBytes(setting, state));
        if (notice.address()) {
            answered = sendAnswered(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE,
                                    reinterpret_cast<LPARAM>(notice.address()));
            if (!answered) notice.abandon();
        }
    }
    CloseHandle(process);
    return answered;
}

bool sendSessionChange(HWND window, WPARAM event) {
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return sendAnswered(window, WM_WTSSESSION_CHANGE, event, static_cast<LPARAM>(session));
}

}  // namespace halvora::test
