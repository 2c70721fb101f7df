// The push button on a real window under the platform: what its surface shows in each state,
// where its caption stands, and what real mouse input raises.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "button/command.h"
#include "button/command_logic.h"
#include "button_window.h"
#include "support/skin_ring.h"
#include "support/case_name.h"

namespace halvora::button::testing {
namespace {

// --- The border ring -------------------------------------------------------------------------

constexpr int kRing = test::kSkinRing;

// Every ring pixel of the surface that shows none of the skin pixels it may show.
std::vector<std::string> RingMismatches(const Pixels& surface, const Pixels& skin) {
    // The lambdas let the shared ring check read both pictures through coordinates. An empty
    // result means that the whole ring matches.
    return test::SkinRingMismatches(
        surface.width, surface.height, [&](int x, int y) { return surface.At(x, y); }, skin.width, skin.height,
        [&](int x, int y) { return skin.At(x, y); });
}

struct SkinCase {
    const char* name;
    Skin skin;
    // Brings a newly created button into the state. The steps build on one another, so they are
    // run once on a fresh button.
    std::function<void(Command&)> reach;
};

// Sent straight to the window at client point (5, 5), wherever the real cursor is. The call
// returns after the button has handled it. The picture tests pump no messages before reading the
// surface, so no timer tick is dispatched in between.
void Move(Command& button) { SendMessageW(button.Window(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); }
void LeftDown(Command& button) { SendMessageW(button.Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)); }

const SkinCase kSkinCases[] = {
    {"Normal", Skin::Normal, [](Command& b) { b.Initialize(); }},
    {"HighLight", Skin::HighLight,
     [](Command& b) {
         b.Initialize();
         Move(b);
     }},
    {"Pressed", Skin::Pressed,
     [](Command& b) {
         b.Initialize();
         Move(b);
         LeftDown(b);
     }},
    {"Selected", Skin::Selected,
     [](Command& b) {
         b.Initialize();
         SetFocus(b.Window());
     }},
    {"HighLightSelect", Skin::HighLightSelect,
     [](Command& b) {
         b.Initialize();
         SetFocus(b.Window());
         Move(b);
     }},
    {"Disable", Skin::Disable, [](Command& b) { b.SetEnabled(false); }},
};

struct Size {
    const char* name;
    int width, height;  // pixels
};

// GoogleTest finds this by argument type and prints the name; without it a failure would show the
// raw bytes of the struct.
void PrintTo(const SkinCase& state, std::ostream* out) { *out << state.name; }

// The skin is 64 by 25. "Set" keeps its height and stretches only across, "Taller" stretches both
// ways, and "Narrow" is smaller than the skin in both directions, so its strips have to shrink.
const Size kSizes[] = {{"Set", 73, 25}, {"Wider", 125, 25}, {"Taller", 73, 60}, {"Narrow", 29, 21}};

class BorderRing : public ::testing::TestWithParam<SkinCase> {};

TEST_P(BorderRing, ShowsTheSkinsRingWithCornersUnscaledAndStripsStretched) {
    const SkinCase& state = GetParam();
    const Pixels skin = ReadSkin(state.skin);
    // The ring check depends on these dimensions, and a skin that could not be loaded comes back
    // as 0 by 0, so the test stops here in that case.
    ASSERT_EQ(skin.width, 64);
    ASSERT_EQ(skin.height, 25);

    HostWindow host;
    runtime::PropertyBag bag;
    bag.Set("Caption", std::wstring());  // so that no text lies over the ring
    for (const Size& size : kSizes) {
        SCOPED_TRACE(size.name);
        Command button = host.AddButton({10, 10, 10 + size.width, 10 + size.height}, &bag);
        ASSERT_TRUE(button);
        state.reach(button);
        const Pixels surface = ReadControl(button.Window());
        // Equal sizes also show that the control has no border outside its client area, which
        // would shift the ring.
        ASSERT_EQ(surface.width, size.width);
        ASSERT_EQ(surface.height, size.height);

        const auto mismatches = RingMismatches(surface, skin);
        EXPECT_TRUE(mismatches.empty()) << test::SkinRingSummary(mismatches);
        // The next size is placed at the same point. Removing this button first keeps the two from
        // overlapping and lets the next one start without hover or focus.
        DestroyWindow(button.Window());
    }
}

INSTANTIATE_TEST_SUITE_P(States, BorderRing, ::testing::ValuesIn(kSkinCases), test::NamedBy(&SkinCase::name));

// The ring must tell the states apart, or the test above could not see a wrong picture.
TEST(SkinPictures, EveryPairDiffersInTheRing) {
    for (int a = 0; a < kSkinCount; ++a) {
        for (int b = a + 1; b < kSkinCount; ++b) {
            const Pixels first = ReadSkin(static_cast<Skin>(a)), second = ReadSkin(static_cast<Skin>(b));
            // One skin plays the surface and the other the reference; an empty result would mean
            // that the ring check accepts one state's picture for the other.
            EXPECT_FALSE(RingMismatches(first, second).empty()) << a << " and " << b;
        }
    }
}

TEST(Background, TransparentShowsTheHostThroughAndOpaqueTheSkinAgain) {
    HostWindow host;
    runtime::PropertyBag bag;
    bag.Set("Caption", std::wstring());
    Command button = host.AddButton({10, 10, 83, 35}, &bag);
    const COLORREF hostColour = GetSysColor(COLOR_WINDOW);
    // The host's class brush is COLOR_WINDOW, so this is the colour that has to show through. It
    // is read from the system because it depends on the user's colours.
    const Rgb hostRgb{GetRValue(hostColour), GetGValue(hostColour), GetBValue(hostColour)};

    // Despite the name, 0 does not hide the control: its window still paints, but with the host's
    // colour in place of the skin.
    button.SetVisible(0);
    EXPECT_EQ(button.Visible(), 0);
    const Pixels transparent = ReadControl(button.Window());
    EXPECT_EQ(transparent.At(0, 0), hostRgb);
    // (0, 0) is a corner of the ring and (36, 12) the middle of the 73 by 25 surface, so ring and
    // inside are both checked.
    EXPECT_EQ(transparent.At(36, 12), hostRgb);

    button.SetVisible(1);
    // The value read back is not the one set: 1 comes back as 255.
    EXPECT_EQ(button.Visible(), 255);
    EXPECT_TRUE(RingMismatches(ReadControl(button.Window()), ReadSkin(Skin::Normal)).empty());
}

// --- The gradient -------------------------------------------------------------------------

const Rgb kLight{255, 255, 255};
const Rgb kDark{198, 197, 215};  // "&HC6C5D7" read as red, green, blue

// The colour of row `y` of a vertical gradient from `top` at row 0 to `bottom` at row `last`.
Rgb GradientRow(Rgb top, Rgb bottom, int y, int last) {
    // Multiplied before dividing, since y / last alone would be 0 for every row but the last. From
    // 255 to 198, row 10 of 59 gives 255 + (-570 / 59) = 255 - 9 = 246. `last` must not be zero.
    const auto mix = [&](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * y / last); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)};
}

// The bytes are widened to int before subtracting, so a negative difference does not wrap. Two
// steps per channel leave room for different rounding.
bool Near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2; }

// Columns of row `y` inside the ring that are not near `expected`.
int RowMismatches(const Pixels& surface, int y, Rgb expected) {
    int mismatches = 0;
    for (int x = kRing; x < surface.width - kRing; ++x)
        mismatches += Near(surface.At(x, y), expected) ? 0 : 1;
    return mismatches;
}

struct GradientCase {
    const char* name;
    std::function<void(Command&)> reach;
    Rgb top, bottom;
};

// The last two rows repeat the steps used for HighLightSelect and Pressed above. The order depends
// on the path: focus before hover runs light to dark, while hover followed by a press runs dark to
// light.
const GradientCase kGradientCases[] = {
    {"PlainOrderInNormal", [](Command& b) { b.Initialize(); }, kLight, kDark},
    {"HoverOrderInHighLight",
     [](Command& b) {
         b.Initialize();
         Move(b);
     },
     kDark, kLight},
    {"PlainOrderInStateFourFromThree",
     [](Command& b) {
         b.Initialize();
         SetFocus(b.Window());
         Move(b);
     },
     kLight, kDark},
    {"HoverOrderInStateFourFromTwo",
     [](Command& b) {
         b.Initialize();
         Move(b);
         LeftDown(b);
     },
     kDark, kLight},
};

void PrintTo(const GradientCase& row, std::ostream* out) { *out << row.name; }

class GradientRows : public ::testing::TestWithParam<GradientCase> {};

TEST_P(GradientRows, FirstAndLastRowsInsideTheRingFollowTheOrder) {
    HostWindow host;
    runtime::PropertyBag bag;
    bag.Set("Caption", std::wstring());
    // 60 pixels high, so the last row is 59 and the colours change slowly from row to row.
    Command button = host.AddButton({10, 10, 83, 70}, &bag);
    GetParam().reach(button);
    const Pixels surface = ReadControl(button.Window());
    // The gradient runs over the full height, ring included. The first row inside the ring is
    // therefore already partly blended, and its colour is worked out from its own row number, not
    // taken as the pure end colour.
    const int last = surface.height - 1;
    const int top = kRing, bottom = surface.height - 1 - kRing;
    EXPECT_EQ(RowMismatches(surface, top, GradientRow(GetParam().top, GetParam().bottom, top, last)), 0);
    EXPECT_EQ(RowMismatches(surface, bottom, GradientRow(GetParam().top, GetParam().bottom, bottom, last)), 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, GradientRows, ::testing::ValuesIn(kGradientCases), test::NamedBy(&GradientCase::name));

// --- The caption label ------------------------------------------------------------------

// The first row, below the top of the ring, that holds a caption pixel (black text), or -1.
int FirstCaptionRow(const Pixels& surface) {
    for (int y = kRing; y < surface.height - kRing; ++y)
        for (int x = kRing; x < surface.width - kRing; ++x) {
            const Rgb c = surface.At(x, y);
            // The gradient's darkest channel is 197, so its rows cannot pass for text. The pale
            // edge pixels of smoothed letters are not counted either.
            if (c.r < 80 && c.g < 80 && c.b < 80) return y;
        }
    return -1;
}

TEST(CaptionLabel, StandsAt80TwipsOnA375TwipButtonAnd50OnA315TwipOne) {
    HostWindow host;
    runtime::PropertyBag bag;
    bag.Set("Caption", std::wstring(L"HIM"));
    // At 15 twips to the pixel, 73 pixels are 1095 twips, 25 are 375 and 21 are 315.
    Command tall = host.AddButton({10, 10, 83, 35}, &bag);    // 1095 x 375 twips
    Command short_ = host.AddButton({10, 50, 83, 71}, &bag);  // 1095 x 315 twips
    EXPECT_EQ(tall.CaptionPlace().y, 80);
    EXPECT_EQ(short_.CaptionPlace().y, 50);
    EXPECT_EQ(tall.CaptionPlace().width, 1095);
    EXPECT_EQ(tall.CaptionPlace().height, 195);

    // 80 twips is pixel 5, 50 twips pixel 3: the same text stands two rows higher.
    const int tallRow = FirstCaptionRow(ReadControl(tall.Window()));
    const int shortRow = FirstCaptionRow(ReadControl(short_.Window()));
    // Also rules out -1, the answer when no caption is found. If only the short button had none,
    // the difference below would be at least 6 and fail. Any blank rows above the letters are the
    // same in both and cancel out.
    ASSERT_GE(tallRow, 5);
    EXPECT_EQ(tallRow - shortRow, 2);
}

// --- Real input -----------------------------------------------------------------------------

void SendButton(DWORD flags) {
    // The event goes into the system's input stream and acts where the cursor stands, so the
    // cursor must be placed first. The button sees it only once messages are pumped.
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

class RealInput : public ::testing::Test {
protected:
    void SetUp() override {
        button = host.AddButton({20, 20, 93, 45});
        ASSERT_TRUE(button);
        button.Initialize();
        button.OnClick([this] { ++clicks; });
        // The button spans 20..93 by 20..45 in the host, so (56, 32) is its middle.
        const POINT centre = host.ScreenPoint({56, 32});
        SetCursorPos(centre.x, centre.y);
        PumpMessages(250);
        // Each test starts from a hovered button; if the cursor was not noticed, the fixture stops
        // before the test body runs.
        ASSERT_EQ(button.ButtonState(), kStateHighLight);
    }

    // Declared before the button and so destroyed after it: the parent window still exists while
    // the Command object goes away.
    HostWindow host;
    Command button;
    int clicks = 0;
};

TEST_F(RealInput, AClickRaisesClickOnce) {
    SendButton(MOUSEEVENTF_LEFTDOWN);
    // Lets the press be handled before the release is injected, so that its effect on the focus
    // can be checked on its own.
    PumpMessages(60);
    EXPECT_EQ(GetFocus(), button.Window()) << "a press takes the focus";
    SendButton(MOUSEEVENTF_LEFTUP);
    PumpMessages(250);
    EXPECT_EQ(clicks, 1);
    // The cursor is still over the button and the press gave it the focus, so it ends hovered and
    // selected, not back in the state it started from.
    EXPECT_EQ(button.ButtonState(), kStateHighLightSelect);
}

TEST_F(RealInput, PressMoveOffForMoreThanATickAndReleaseRaisesNone) {
    SendButton(MOUSEEVENTF_LEFTDOWN);
    PumpMessages(60);
    // Outside the button but still inside the 400 by 300 host, so no other window comes into play.
    const POINT away = host.ScreenPoint({300, 200});
    SetCursorPos(away.x, away.y);
    PumpMessages(300);
    SendButton(MOUSEEVENTF_LEFTUP);
    PumpMessages(150);
    EXPECT_EQ(clicks, 0);
    // The focus taken by the press remains while the hover is gone.
    EXPECT_EQ(button.ButtonState(), kStateSelected);
    // A capture left behind would keep sending later mouse input to the button.
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(RealInput, TheHostMayDestroyTheButtonInsideItsClickHandler) {
    // Takes the place of the handler from SetUp; if both ran, `clicks` would be 2.
    button.OnClick([this] {
        ++clicks;
        DestroyWindow(button.Window());
    });
    SendButton(MOUSEEVENTF_LEFTDOWN);
    PumpMessages(60);
    SendButton(MOUSEEVENTF_LEFTUP);
    PumpMessages(150);
    EXPECT_EQ(clicks, 1);
    // Nothing here resets the Command, so it must have noticed by itself that its window is gone.
    EXPECT_FALSE(button);
}

}  // namespace
}  // namespace halvora::button::testing
