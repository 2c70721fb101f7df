/*
 * Checks how one window that covers the whole desktop is divided into a viewport per monitor, and
 * how each monitor index gets its scene seed. Rectangles go in as desktop coordinates with y
 * growing downwards and come out relative to the window's bottom-left corner with y growing
 * upwards, the primary first.
 */
#include "monitor_layout.h"

#include <gtest/gtest.h>

#include <set>

namespace halvora {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of ClientRect and not in the anonymous one below.
void PrintTo(const ClientRect& r, std::ostream* out) {
    *out << '(' << r.left << ',' << r.top << ")-(" << r.right << ',' << r.bottom << ')';
}
}  // namespace halvora

namespace halvora::renderer {
namespace {

TEST(MonitorLayout, OneMonitorIsTheWholeWindow) {
    const auto viewports = monitorViewports({0, 0, 1024, 768}, {{{0, 0, 1024, 768}, true}});
    EXPECT_EQ(viewports, (std::vector<ClientRect>{{0, 0, 1024, 768}}));
}

TEST(MonitorLayout, SideBySideMonitorsOfDifferentSizesCountFromTheBottomLeft) {
    // 900x700 primary on the left, 700x500 to its right, top edges level.
    const auto viewports =
        monitorViewports({0, 0, 1600, 700}, {{{0, 0, 900, 700}, true}, {{900, 0, 1600, 500}, false}});
    // The window is 700 high, so the right monitor's lower edge at 500 becomes 700 - 500 = 200 and
    // its upper edge at 0 becomes 700.
    EXPECT_EQ(viewports, (std::vector<ClientRect>{{0, 0, 900, 700}, {900, 200, 1600, 700}}));
}

TEST(MonitorLayout, APrimaryListedLaterStillComesFirst) {
    // A monitor left of the primary puts the desktop's origin at a negative x.
    const ScreenRect desktop{-1280, -200, 1920, 1080};
    const auto viewports = monitorViewports(desktop, {{{-1280, -200, 0, 824}, false}, {{0, 0, 1920, 1080}, true}});
    // Left edges move by 1280. For the second view the bottom is 1080 - 824 = 256 and the top 1080
    // + 200 = 1280.
    EXPECT_EQ(viewports, (std::vector<ClientRect>{{1280, 0, 3200, 1080}, {0, 256, 1280, 1280}}));
}

TEST(MonitorLayout, MonitorsAboveAndBelowStackUpwards) {
    const auto viewports =
        monitorViewports({0, -1080, 1920, 1080}, {{{0, 0, 1920, 1080}, true}, {{0, -1080, 1920, 0}, false}});
    EXPECT_EQ(viewports, (std::vector<ClientRect>{{0, 0, 1920, 1080}, {0, 1080, 1920, 2160}}));
}

TEST(MonitorLayout, AMonitorReachingOutOfTheDesktopIsCutToTheWindow) {
    const auto viewports =
        monitorViewports({0, 0, 1600, 700}, {{{0, 0, 900, 700}, true}, {{900, 0, 1700, 800}, false}});
    // The right edge 1700 is cut to 1600 and the lower edge 800 to 700, which keeps the bottom at
    // 0 instead of -100.
    EXPECT_EQ(viewports, (std::vector<ClientRect>{{0, 0, 900, 700}, {900, 0, 1600, 700}}));
}

TEST(MonitorLayout, NoMonitorsMeansOneViewOfTheWholeWindow) {
    EXPECT_EQ(monitorViewports({-10, -20, 1014, 748}, {}), (std::vector<ClientRect>{{0, 0, 1024, 768}}));
    // One outside the desktop altogether counts as none.
    EXPECT_EQ(monitorViewports({0, 0, 800, 600}, {{{900, 0, 1000, 100}, true}}),
              (std::vector<ClientRect>{{0, 0, 800, 600}}));
}

TEST(MonitorSeeds, ThePrimaryKeepsTheWindowSeedAndEveryOtherGetsItsOwn) {
    EXPECT_EQ(monitorSceneSeed(1234, 0), 1234u);
    std::set<uint32_t> seeds;
    for (std::size_t index = 0; index < 16; ++index)
        seeds.insert(monitorSceneSeed(0xFFFFFFF0u, index));
    // A set drops duplicates, so 16 entries prove that no two indices share a seed.
    EXPECT_EQ(seeds.size(), 16u);
}

}  // namespace
}  // namespace halvora::renderer
