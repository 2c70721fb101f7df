#pragma once
// What the preview tests share: the launcher in a sandbox started for a preview box, and the
// test of the form inside boxes of several sizes, instantiated for each screen DPI it runs at.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "driver/driver.h"
#include "preview_box.h"
#include "support/case_name.h"

namespace halvora::test {

inline constexpr int kPictureWidth = 152;
inline constexpr int kPictureHeight = 112;
inline constexpr auto kStartTimeout = 10s;
inline constexpr auto kEndTimeout = 3s;

class PreviewTest : public ::testing::Test {
protected:
    // Only the launcher: a preview needs no renderer beside it.
    PreviewTest() : launcher_(sandbox_.copyLauncher()) {}

    Process startPreview(const PreviewBox& box) { return Process::start(launcher_, box.previewArgument()); }

    // The preview form once it is inside the box and showing.
    static HWND waitForPreviewForm(const PreviewBox& box) {
        HWND form = nullptr;
        pumpUntil([&] { return (form = box.previewForm()) != nullptr && IsWindowVisible(form); }, kStartTimeout);
        return form;
    }

    static std::optional<DWORD> waitForExit(const Process& process, std::chrono::milliseconds timeout) {
        pumpUntil([&] { return !process.running(); }, timeout);
        return process.waitForExit(0ms);
    }

    Sandbox sandbox_;
    std::filesystem::path launcher_;
};

struct BoxSize {
    int width;
    int height;
};

inline void PrintTo(const BoxSize& size, std::ostream* out) { *out << size.width << " x " << size.height; }

// The form covers the box and shows the picture from its top-left corner, on a screen of the
// DPI that the test environment asked for (HALVORA_WINENV_DPI, 96 without it).
class PreviewInBoxTest : public PreviewTest, public ::testing::WithParamInterface<BoxSize> {
protected:
    void SetUp() override;
};

inline std::string boxSizeName(const BoxSize& box) { return CaseName(box.width, "x", box.height); }

}  // namespace halvora::test
