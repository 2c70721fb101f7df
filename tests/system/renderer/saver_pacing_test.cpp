// The renderer paces itself to at most 60 frames a second and still ends at once on input.
// Wine's "fps" debug channel counts the buffer swaps once a second; the renderer writes it
// to the standard error it inherits, which wine-run sends to the file HALVORA_WINE_STDERR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "saver_run.h"

using namespace halvora::test;

namespace {

// The unix path of the captured standard error, as a Wine path.
std::filesystem::path capturedStandardError() {
    const char* unixPath = std::getenv("HALVORA_WINE_STDERR");
    if (unixPath == nullptr) return {};
    std::string path = std::string("Z:") + unixPath;
    for (char& c : path)
        c = c == '/' ? '\\' : c;
    return path;
}

std::uintmax_t sizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

// The frame rates Wine reported after `offset`, first sample left out (it is taken at the
// first swap and says 0).
std::vector<double> reportedFrameRates(const std::filesystem::path& file, std::uintmax_t offset) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex sample(R"(approx ([0-9.]+)fps)");
    std::vector<double> rates;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), sample); match != std::sregex_iterator(); ++match)
        rates.push_back(std::stod((*match)[1].str()));
    if (!rates.empty()) rates.erase(rates.begin());
    return rates;
}

// The renderer's environment for one start: Wine's frame counter on.
class FrameCounterOn {
public:
    FrameCounterOn() { SetEnvironmentVariableW(L"WINEDEBUG", L"-all,fps"); }
    ~FrameCounterOn() { SetEnvironmentVariableW(L"WINEDEBUG", L"-all"); }
};

TEST(SaverPacing, DrawsAtMostSixtyFramesASecondAndEndsAtOnceOnAKey) {
    const auto log = capturedStandardError();
    ASSERT_FALSE(log.empty()) << "run through scripts/wine-run with HALVORA_WINE_STDERR set";
    const auto offset = sizeOf(log);
    Sandbox sandbox;
    std::optional<SaverRun> run;
    {
        FrameCounterOn counter;
        run.emplace(SaverRun::start(sandbox));
    }
    ASSERT_TRUE(run->waitUntilAnimating());
    std::this_thread::sleep_for(3500ms);

    const auto pressed = std::chrono::steady_clock::now();
    pressKey(VK_SPACE);
    const auto code = run->exitCode(5s);
    const auto ended = std::chrono::steady_clock::now() - pressed;
    ASSERT_EQ(code, 0u);
    EXPECT_LT(ended, 100ms) << std::chrono::duration_cast<std::chrono::milliseconds>(ended).count() << " ms";

    const auto rates = reportedFrameRates(log, offset);
    ASSERT_GE(rates.size(), 2u) << "no frame counts in " << log.string();
    for (double rate : rates)
        EXPECT_LE(rate, 63.0) << "a second with " << rate << " frames";
}

}  // namespace
