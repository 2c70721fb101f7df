// Destroys the window the hack draws into, again and again, each time at another moment of its
// drawing, and reports for every end how long the hack took to exit after the window went and
// the most memory it held. One private Xvfb screen per run of this program.
//
// Usage: measure_window_end HACK REPETITIONS [HACK OPTIONS...]
// Prints one line per end ("end N: exit S after T ms, peak P MB") and a summary line.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "test_display.h"
#include "xvfb_server.h"

namespace {

using namespace halvora::test;
using std::chrono::milliseconds;

struct End {
    std::optional<int> status;
    double milliseconds = 0;
    long peakKilobytes = 0;
    std::string complaint;
};

End measureOneEnd(TestDisplay& screen, const std::string& display, const std::vector<std::string>& command,
                  milliseconds drawingTime) {
    const Window window = screen.createWindow(0, 0, 800, 600);
    std::vector<std::string> args = command;
    args.insert(args.begin() + 1, {"-window-id", windowIdText(window)});
    std::string error;
    auto hack = ChildProcess::start(args, environmentWith({"DISPLAY=" + display}), error);
    End end;
    if (!hack) {
        end.complaint = error;
        return end;
    }
    waitUntil([&] { return litPixels(screen.read(window)) > 0; }, milliseconds{10000});
    std::this_thread::sleep_for(drawingTime);
    const auto destroyed = std::chrono::steady_clock::now();
    screen.destroy(window);
    end.status = hack->waitForExit(milliseconds{30000});
    end.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - destroyed).count();
    end.peakKilobytes = hack->peakResidentKilobytes();
    const std::string said = hack->standardError();
    end.complaint = said.substr(0, said.find('\n'));
    return end;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: measure_window_end HACK REPETITIONS [HACK OPTIONS...]\n");
        return 2;
    }
    std::vector<std::string> hackCommand{argv[1]};
    hackCommand.insert(hackCommand.end(), argv + 3, argv + argc);
    const int repetitions = std::atoi(argv[2]);

    std::string error;
    const auto server = XvfbServer::start(1024, 768, error);
    const auto screen = server ? TestDisplay::open(server->display(), error) : nullptr;
    if (!screen) {
        std::fprintf(stderr, "measure_window_end: %s\n", error.c_str());
        return 2;
    }
    std::mt19937 moments(std::random_device{}());
    std::uniform_int_distribution<int> drawingMilliseconds(0, 400);
    double slowest = 0;
    long highest = 0;
    int unclean = 0;
    for (int i = 1; i <= repetitions; ++i) {
        const End end =
            measureOneEnd(*screen, server->display(), hackCommand, milliseconds{drawingMilliseconds(moments)});
        std::printf("end %d: exit %s after %.1f ms, peak %.1f MB%s%s\n", i,
                    end.status ? std::to_string(*end.status).c_str() : "none", end.milliseconds,
                    static_cast<double>(end.peakKilobytes) / 1024.0,
                    end.complaint.empty() ? "" : ", said: ", end.complaint.c_str());
        std::fflush(stdout);
        slowest = std::max(slowest, end.milliseconds);
        highest = std::max(highest, end.peakKilobytes);
        unclean += (end.status != 0 || !end.complaint.empty()) ? 1 : 0;
    }
    std::printf("summary: %d ends, slowest %.1f ms, highest peak %.1f MB, %d not clean\n", repetitions, slowest,
                static_cast<double>(highest) / 1024.0, unclean);
    return unclean == 0 ? 0 : 1;
}
