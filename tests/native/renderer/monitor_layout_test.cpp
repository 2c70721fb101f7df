/*
 * Checks how a desktop's monitors become views of one window, which views keep their scene after a
 * display change, and how each view gets its seed. monitorViews turns desktop rectangles, whose y
 * grows downwards, into viewports counted from the window's bottom left, with the primary first.
 * keptViews then compares the old views' monitor rectangles with the new views and matches only
 * equal ones. View order ties these together, since both kept scenes and seeds go by index.
 */
#include "monitor_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "support/case_name.h"

namespace halvora {
// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand beside the
// type and outside the unnamed namespace. It makes a failed comparison show readable coordinates.
void PrintTo(const ClientRect& r, std::ostream* out) {
    *out << '(' << r.left << ',' << r.top << ")-(" << r.right << ',' << r.bottom << ')';
}
}  // namespace halvora

namespace halvora::renderer {
void PrintTo(const ScreenRect& r, std::ostream* out) {
    *out << '(' << r.left << ',' << r.top << ")-(" << r.right << ',' << r.bottom << ')';
}
}  // namespace halvora::renderer

namespace halvora::renderer {
namespace {

// Keeps the order of the views, so the tests check which monitor comes first as well as the
// numbers.
std::vector<ClientRect> viewportsOf(const ScreenRect& desktop, const std::vector<DisplayMonitor>& monitors) {
    std::vector<ClientRect> viewports;
    for (const MonitorView& view : monitorViews(desktop, monitors))
        viewports.push_back(view.viewport);
    return viewports;
}


TEST(MonitorLayout, OneMonitorIsTheWholeWindow) {
    const auto viewports = viewportsOf({0, 0, 1024, 768}, {{{0, 0, 1024, 768}, true}});
    EXPECT_EQ(viewports, (std::vector<ClientRect>{{0, 0, 1024, 768}}));
}

TEST(MonitorLayout, SideBySideMonitorsOfDifferentSizesCountFromTheBottomLeft) {
    // 900x700 primary on the left, 700x500 to its right, top edges level.
    const auto viewports =
        viewportsOf({0, 0, 1600, 700}, {{{0, 0, 900, 700}, true}, {{900, 0, 1600, 500}, false}});
    // The right monitor's lower edge is at y = 500 in a desktop 700 high, so its viewport starts
    // 700 - 500 = 200 above the window's bottom and reaches up to 700.
    EXPECT_EQ(viewports, (std::vector<ClientRect>{{0, 0, 900, 700}, {900, 200, 1600, 700}}));
}

TEST(MonitorLayout, APrimaryListedLaterStillComesFirst) {
    // A monitor left of the primary puts the desktop's origin at a negative x.
    const ScreenRect desktop{-1280, -200, 1920, 1080};
    const auto viewports = viewportsOf(desktop, {{{-1280, -200, 0, 824}, false}, {{0, 0, 1920, 1080}, true}});
    // The desktop's left edge is subtracted from x: the primary starts at 0 - (-1280) = 1280.
    // Heights count up from the desktop's bottom at 1080: the other monitor spans 1080 - 824 = 256
    // to 1080 + 200 = 1280.
    EXPECT_EQ(viewports, (std::vector<ClientRect>{{1280, 0, 3200, 1080}, {0, 256, 1280, 1280}}));
}

TEST(MonitorLayout, MonitorsAboveAndBelowStackUpwards) {
    const auto viewports =
        viewportsOf({0, -1080, 1920, 1080}, {{{0, 0, 1920, 1080}, true}, {{0, -1080, 1920, 0}, false}});
    EXPECT_EQ(viewports, (std::vector<ClientRect>{{0, 0, 1920, 1080}, {0, 1080, 1920, 2160}}));
}

TEST(MonitorLayout, AMonitorReachingOutOfTheDesktopIsCutToTheWindow) {
    const auto viewports =
        viewportsOf({0, 0, 1600, 700}, {{{0, 0, 900, 700}, true}, {{900, 0, 1700, 800}, false}});
    // The second monitor is cut at x = 1600 and y = 700 before the flip, so its viewport starts at
    // height 0 instead of at -100.
    EXPECT_EQ(viewports, (std::vector<ClientRect>{{0, 0, 900, 700}, {900, 0, 1600, 700}}));
}

TEST(MonitorLayout, NoMonitorsMeansOneViewOfTheWholeWindow) {
    // The single view has the desktop's size, 1014 + 10 = 1024 by 748 + 20 = 768, and starts at
    // (0, 0) whatever the desktop's origin.
    EXPECT_EQ(viewportsOf({-10, -20, 1014, 748}, {}), (std::vector<ClientRect>{{0, 0, 1024, 768}}));
    // One outside the desktop altogether counts as none.
    EXPECT_EQ(viewportsOf({0, 0, 800, 600}, {{{900, 0, 1000, 100}, true}}),
              (std::vector<ClientRect>{{0, 0, 800, 600}}));
}

TEST(MonitorLayout, EachViewNamesTheMonitorItShowsAndNoneShowsTheDesktop) {
    // monitorsOf gives the rectangles back in desktop coordinates, not flipped, and in view order:
    // the primary comes first though it is listed second.
    EXPECT_EQ(monitorsOf(monitorViews({0, 0, 1600, 700}, {{{900, 0, 1600, 500}, false}, {{0, 0, 900, 700}, true}})),
              (std::vector<ScreenRect>{{0, 0, 900, 700}, {900, 0, 1600, 500}}));
    EXPECT_EQ(monitorsOf(monitorViews({-10, -20, 1014, 748}, {})), (std::vector<ScreenRect>{{-10, -20, 1014, 748}}));
}

using Kept = std::vector<std::optional<std::size_t>>;

struct DisplayChangeCase {
    const char* name;
    std::vector<ScreenRect> before;  // the monitors of the views, in view order
    std::vector<DisplayMonitor> after;
    // One entry for each new view, in view order: the index in `before` of the view whose scene
    // goes on, or nullopt where a new scene is needed.
    Kept kept;
};

class ScenesAfterADisplayChange : public ::testing::TestWithParam<DisplayChangeCase> {};

TEST_P(ScenesAfterADisplayChange, OnlyAMonitorOfTheSameRectangleKeepsItsScene) {
    const DisplayChangeCase& c = GetParam();
    // The smallest rectangle around all monitors, so that monitorViews cuts none of them. It
    // starts from the first monitor, so `after` must not be empty.
    const ScreenRect desktop = [&] {
        ScreenRect d = c.after.front().area;
        for (const DisplayMonitor& m : c.after)
            d = {std::min(d.left, m.area.left), std::min(d.top, m.area.top), std::max(d.right, m.area.right),
                 std::max(d.bottom, m.area.bottom)};
        return d;
    }();
    EXPECT_EQ(keptViews(c.before, monitorViews(desktop, c.after)), c.kept);
}

const ScreenRect kPrimary{0, 0, 1280, 960};
const ScreenRect kSecond{1280, 0, 2080, 600};

// Matching goes by the whole rectangle, not by position in the list or by being primary. When the
// second monitor alone remains, new view 0 carries on old view 1, hence Kept{1}. An old view is
// handed out at most once, which is why a mirror gets nullopt.
INSTANTIATE_TEST_SUITE_P(
    Table, ScenesAfterADisplayChange,
    ::testing::Values(
        DisplayChangeCase{"NothingChanged", {kPrimary, kSecond}, {{kPrimary, true}, {kSecond, false}}, Kept{0, 1}},
        // The second monitor moves with the grown primary: both change, both get new scenes.
        DisplayChangeCase{"ThePrimaryGrows",
                          {kPrimary, kSecond},
                          {{{0, 0, 1600, 1200}, true}, {{1600, 0, 2400, 600}, false}},
                          Kept{std::nullopt, std::nullopt}},
        DisplayChangeCase{"ThePrimaryShrinksAndTheOtherStays",
                          {kPrimary, kSecond},
                          {{{0, 0, 512, 384}, true}, {kSecond, false}},
                          Kept{std::nullopt, 1}},
        DisplayChangeCase{"AMonitorComesOn", {kPrimary}, {{kPrimary, true}, {kSecond, false}}, Kept{0, std::nullopt}},
        DisplayChangeCase{"AMonitorGoesAway", {kPrimary, kSecond}, {{kPrimary, true}}, Kept{0}},
        DisplayChangeCase{"ThePrimaryGoesAwayAndTheOtherBecomesPrimary",
                          {kPrimary, kSecond},
                          {{kSecond, true}},
                          Kept{1}},
        // Mirrored monitors share one rectangle: the one old scene goes on once, the copy is new.
        DisplayChangeCase{"AMirrorOfAnUnchangedMonitor",
                          {kPrimary},
                          {{kPrimary, true}, {kPrimary, false}},
                          Kept{0, std::nullopt}}),
    test::NamedBy(&DisplayChangeCase::name));

TEST(MonitorSeeds, ThePrimaryKeepsTheWindowSeedAndEveryOtherGetsItsOwn) {
    // Index 0 returns the window's seed unchanged; it belongs to the primary because the views put
    // that one first.
    EXPECT_EQ(monitorSceneSeed(1234, 0), 1234u);
    std::set<uint32_t> seeds;
    for (std::size_t index = 0; index < 16; ++index)
        seeds.insert(monitorSceneSeed(0xFFFFFFF0u, index));
    // A set drops duplicates, so 16 entries mean that all sixteen seeds differ, the unchanged one
    // at index 0 included.
    EXPECT_EQ(seeds.size(), 16u);
}

}  // namespace
}  // namespace halvora::renderer
