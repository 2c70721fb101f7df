// Measures the renderer from the outside, as a user sees it:
//   measure_renderer.exe latency PROGRAM [RUNS]
//     time from the process start to the first drawn frame on screen, and from a key press
//     to the process's exit, for each run and as medians;
//   measure_renderer.exe run PROGRAM SECONDS [ARGUMENT]
//     lets the renderer animate for SECONDS and then ends it with a key (frame rates come
//     from Wine's +fps trace of the renderer's buffer swaps).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Milliseconds on the performance counter, whose origin is arbitrary: only the difference between
// two calls means anything.
double nowMs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// A 32-bit copy of the whole screen, re-read on demand.
class ScreenReader {
public:
    ScreenReader()
        : width_(GetSystemMetrics(SM_CXSCREEN)),
          height_(GetSystemMetrics(SM_CYSCREEN)),
          screen_(GetDC(nullptr)),
          memory_(CreateCompatibleDC(screen_)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_;
        info.bmiHeader.biPlanes = 1;
        // At 32 bits a pixel the rows carry no padding, so `countNonBlack` can walk the bitmap as
        // one array.
        info.bmiHeader.biBitCount = 32;
        bitmap_ = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        SelectObject(memory_, bitmap_);
    }
    ~ScreenReader() {
        // The context goes first: a bitmap still selected into one cannot be deleted.
        DeleteDC(memory_);
        DeleteObject(bitmap_);
        ReleaseDC(nullptr, screen_);
    }
    size_t countNonBlack() {
        BitBlt(memory_, 0, 0, width_, height_, screen_, 0, 0, SRCCOPY);
        // GDI may queue the copy; it must be finished before the bits are read directly.
        GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits_);
        const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
        // The top byte is not colour and may hold anything, so it is masked off.
        return static_cast<size_t>(
            std::count_if(pixels, pixels + count, [](DWORD pixel) { return (pixel & 0xFFFFFF) != 0; }));
    }

private:
    int width_;
    int height_;
    HDC screen_;
    // Created from `screen_`, so it must stay declared after it: members are initialised in
    // declaration order.
    HDC memory_;
    HBITMAP bitmap_ = nullptr;
    void* bits_ = nullptr;
};

// Ends this whole program with 1 if the start fails. Otherwise the caller owns both handles and
// hands them to `endProcess`.
PROCESS_INFORMATION startProgram(const std::string& program, const std::string& argument = "") {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // The path is quoted so that spaces do not split it; `argument` is appended bare, so a space
    // in it separates two arguments.
    std::string line = "\"" + program + "\"";
    if (!argument.empty()) line += " " + argument;
    if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
        std::fprintf(stderr, "cannot start %s (error %lu)\n", program.c_str(), GetLastError());
        std::exit(1);
    }
    return info;
}

void pressSpace() {
    INPUT input[2]{};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = VK_SPACE;
    input[1] = input[0];
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    // Goes to whichever window has the keyboard focus, not to a chosen process.
    SendInput(2, input, sizeof(INPUT));
}

void restCursor() {
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
    Sleep(300);
}

// Kills the process only if it is still running, then waits, since TerminateProcess can return
// before the process is gone. The handles must not be used afterwards.
void endProcess(PROCESS_INFORMATION& info) {
    if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(info.hProcess, 9);
        WaitForSingleObject(info.hProcess, 5000);
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
}

// Sorts its own copy and needs at least one value: 3, 1, 2 gives 2, and 4, 1, 3, 2 gives 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int measureLatency(const std::string& program, int runs) {
    ScreenReader screen;
    std::vector<double> toFirstFrame;
    std::vector<double> toExit;
    double pollCost = 0;
    for (int run = 1; run <= runs; ++run) {
        restCursor();
        // The screen must be fully black first, or leftover pixels would count as the first frame;
        // this waits as long as that takes.
        while (screen.countNonBlack() != 0)
            Sleep(50);  // the previous picture is gone
        const double started = nowMs();
        PROCESS_INFORMATION info = startProgram(program);
        double drawn = 0;
        int polls = 0;
        while (drawn == 0 && nowMs() - started < 10000) {
            ++polls;
            if (screen.countNonBlack() > 50) drawn = nowMs();
        }
        // Mean time per poll, program start included, which shows how coarsely `drawn` is known:
        // 400 ms over 20 polls is 20 ms. The last run's value is the one printed.
        pollCost = (nowMs() - started) / polls;
        Sleep(700);
        const double pressed = nowMs();
        pressSpace();
        const bool ended = WaitForSingleObject(info.hProcess, 10000) == WAIT_OBJECT_0;
        // Read before `endProcess`, so clean-up is not counted as exit time.
        const double exited = nowMs();
        endProcess(info);
        // A failed run enters neither list, so both medians cover the same runs.
        if (drawn == 0 || !ended) {
            std::printf("run %d: %s\n", run, drawn == 0 ? "no frame within 10 s" : "did not end within 10 s");
            continue;
        }
        toFirstFrame.push_back(drawn - started);
        toExit.push_back(exited - pressed);
        std::printf("run %d: first frame %.1f ms after start, exit %.1f ms after the key\n", run, drawn - started,
                    exited - pressed);
    }
    if (toFirstFrame.empty()) return 1;
    std::printf(
        "median of %zu runs: start to first frame %.1f ms, key to exit %.1f ms "
        "(screen polled every %.1f ms)\n",
        toFirstFrame.size(), median(toFirstFrame), median(toExit), pollCost);
    return 0;
}

// `seconds` includes the program's start-up, as the sleep begins right after launch. A process
// that ended before the key also counts as ended and returns 0.
int runFor(const std::string& program, int seconds, const std::string& argument) {
    restCursor();
    PROCESS_INFORMATION info = startProgram(program, argument);
    Sleep(static_cast<DWORD>(seconds) * 1000);
    pressSpace();
    const bool ended = WaitForSingleObject(info.hProcess, 10000) == WAIT_OBJECT_0;
    endProcess(info);
    return ended ? 0 : 1;
}

}  // namespace

// Exit codes: 0 for success, 1 for a failed start or measurement, 2 for wrong usage. A run count
// that is not a number becomes 0, which measures nothing and returns 1.
int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "latency")
        return measureLatency(argv[2], argc >= 4 ? std::atoi(argv[3]) : 7);
    if (argc >= 4 && std::string(argv[1]) == "run")
        return runFor(argv[2], std::atoi(argv[3]), argc >= 5 ? argv[4] : "");
    std::fprintf(stderr, "usage: measure_renderer latency PROGRAM [RUNS] | run PROGRAM SECONDS [ARGUMENT]\n");
    return 2;
}
