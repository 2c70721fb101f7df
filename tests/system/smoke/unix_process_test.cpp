// Another process's processor time read from the Unix side, where Wine's GetProcessTimes
// reports none: each of two runs of one program file found as itself, a busy one using time
// and an idle one none.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "driver/driver.h"

using namespace halvora::test;

namespace {

// The Unix command line's words after the program (the probe's "busy" or "idle").
std::string unixArguments(int unixProcessId) {
    std::ifstream file("Z:\\proc\\" + std::to_string(unixProcessId) + "\\cmdline", std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto programEnd = content.find('\0');
    if (programEnd == std::string::npos) return {};
    return content.substr(programEnd + 1, content.find('\0', programEnd + 1) - programEnd - 1);
}

TEST(UnixProcess, ReadsTheProcessorTimeOfEachOfTwoRunsOfOneProgram) {
    Sandbox sandbox;
    auto probe = sandbox.copyIn(CPU_PROBE, "cpu_probe.exe");
    auto busy = Process::start(probe, L"busy");
    auto idle = Process::start(probe, L"idle");
    ASSERT_NE(waitForWindow(L"HalvoraCpuProbe", L"Halvora cpu probe busy", 15s), nullptr);
    ASSERT_NE(waitForWindow(L"HalvoraCpuProbe", L"Halvora cpu probe idle", 15s), nullptr);

    const auto busyId = unixProcessId(busy.id());
    const auto idleId = unixProcessId(idle.id());
    ASSERT_TRUE(busyId.has_value());
    ASSERT_TRUE(idleId.has_value());
    EXPECT_EQ(unixArguments(*busyId), "busy");
    EXPECT_EQ(unixArguments(*idleId), "idle");

    const auto busyBefore = unixProcessorTime(*busyId);
    const auto idleBefore = unixProcessorTime(*idleId);
    ASSERT_TRUE(busyBefore && idleBefore);
    std::this_thread::sleep_for(1s);
    const auto busyUsed = *unixProcessorTime(*busyId) - *busyBefore;
    const auto idleUsed = *unixProcessorTime(*idleId) - *idleBefore;
    std::printf("in 1 s: busy %lld ms, idle %lld ms of processor time\n", static_cast<long long>(busyUsed.count()),
                static_cast<long long>(idleUsed.count()));
    EXPECT_GE(busyUsed, 100ms);
    EXPECT_GT(busyUsed, 4 * idleUsed);
    EXPECT_LE(idleUsed, 100ms);

    busy.kill();
    ASSERT_TRUE(busy.waitForExit(5s).has_value());
    EXPECT_TRUE(waitUntil([&] { return !unixProcessorTime(*busyId).has_value(); }, 5s));
}

}  // namespace
