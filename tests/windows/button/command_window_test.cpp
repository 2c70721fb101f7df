// The push button on a real window under the platform: what its surface shows in each state,
// where its caption stands, and what real mouse input raises.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "button_window.h"
#include "command.h"
#include "command_logic.h"

namespace halvora::button::testing {
namespace {

// --- The border ring -------------------------------------------------------------------------

constexpr int kRing = 4;

// Source positions a surface position may show along one axis: the first and last 4 pixels
// one to one; between them the strip, stretched, either neighbour of the mapped position.
std::vector<int> SourcePositions(int position, int surfaceExtent, int skinExtent) {
    if (position < kRing) return {position};
    if (position >= surfaceExtent - kRing) return {skinExtent - (surfaceExtent - position)};
    const int destination = surfaceExtent - 2 * kRing, source = skinExtent - 2 * kRing;
    const double mapped = (position - kRing + 0.5) * source / destination - 0.5;
    std::vector<int> candidates;
    for (double p : {std::floor(mapped), std::ceil(mapped)})
        candidates.push_back(kRing + std::clamp(static_cast<int>(p), 0, source - 1));
    return candidates;
}

// Every ring pixel of the surface that shows none of the skin pixels it may show.
std::vector<std::string> RingMismatches(const Pixels& surface, const Pixels& skin) {
    std::vector<std::string> mismatches;
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            const bool ring = x < kRing || y < kRing || x >= surface.width - kRing || y >= surface.height - kRing;
            if (!ring) continue;
            bool matched = false;
            for (int sx : SourcePositions(x, surface.width, skin.width))
                for (int sy : SourcePositions(y, surface.height, skin.height))
                    matched = matched || surface.At(x, y) == skin.At(sx, sy);
            if (!matched) mismatches.push_back("(" + std::to_string(x) + "," + std::to_string(y) + ")");
        }
    }
    return mismatches;
}

struct SkinCase {
    const char* name;
    Skin skin;
    std::function<void(Command&)> reach;
};

void Move(Command& button) { SendMessageW(button.Window(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); }
void LeftDown(Command& button) { SendMessageW(button.Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)); }

const SkinCase kSkinCases[] = {
    {"Normal", Skin::Normal, [](Command& b) { b.Initialize(); }},
    {"HighLight", Skin::HighLight, [](Command& b) { b.Initialize(); Move(b); }},
    {"Pressed", Skin::Pressed, [](Command& b) { b.Initialize(); Move(b); LeftDown(b); }},
    {"Selected", Skin::Selected, [](Command& b) { b.Initialize(); SetFocus(b.Window()); }},
    {"HighLightSelect", Skin::HighLightSelect, [](Command& b) { b.Initialize(); SetFocus(b.Window()); Move(b); }},
    {"Disable", Skin::Disable, [](Command& b) { b.SetEnabled(false); }},
};

struct Size {
    const char* name;
    int width, height;  // pixels
};

const Size kSizes[] = {{"Set", 73, 25}, {"Wider", 125, 25}, {"Taller", 73, 60}, {"Narrow", 29, 21}};

class BorderRing : public ::testing::TestWithParam<std::tuple<SkinCase, Size>> {};

TEST_P(BorderRing, ShowsTheSkinsRingWithCornersUnscaledAndStripsStretched) {
    const auto& [state, size] = GetParam();
    const Pixels skin = ReadSkin(state.skin);
    ASSERT_EQ(skin.width, 64);
    ASSERT_EQ(skin.height, 25);

    HostWindow host;
    Command button = host.AddButton({10, 10, 10 + size.width, 10 + size.height});
    ASSERT_TRUE(button);
    state.reach(button);
    const Pixels surface = ReadControl(button.Window());
    ASSERT_EQ(surface.width, size.width);
    ASSERT_EQ(surface.height, size.height);

    const auto mismatches = RingMismatches(surface, skin);
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " ring pixels differ, first " << mismatches.front();
}

INSTANTIATE_TEST_SUITE_P(States, BorderRing, ::testing::Combine(::testing::ValuesIn(kSkinCases), ::testing::ValuesIn(kSizes)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + std::get<1>(row.param).name;
                         });

// The ring must tell the states apart, or the test above could not see a wrong picture.
TEST(SkinPictures, EveryPairDiffersInTheRing) {
    for (int a = 0; a < kSkinCount; ++a) {
        for (int b = a + 1; b < kSkinCount; ++b) {
            const Pixels first = ReadSkin(static_cast<Skin>(a)), second = ReadSkin(static_cast<Skin>(b));
            EXPECT_FALSE(RingMismatches(first, second).empty()) << a << " and " << b;
        }
    }
}

// --- The gradient -------------------------------------------------------------------------

Rgb Blend(Rgb top, Rgb bottom, double t) {
    const auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)};
}

bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

std::string Text(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

const Rgb kLight{255, 255, 255};
const Rgb kDark{198, 197, 215};

TEST(Gradient, PrintsValues) {
    HostWindow host;
    runtime::PropertyBag bag;
    bag.Set("Caption", std::wstring());
    Command button = host.AddButton({10, 10, 83, 70}, &bag);
    button.Initialize();
    const Pixels plain = ReadControl(button.Window());
    Move(button);
    const Pixels hover = ReadControl(button.Window());
    for (int y = 0; y < plain.height; ++y)
        std::printf("%d plain %s hover %s\n", y, Text(plain.At(36, y)).c_str(), Text(hover.At(36, y)).c_str());
}

}  // namespace
}  // namespace halvora::button::testing
