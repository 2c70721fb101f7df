/*
 * Drives a CommandLogic with mouse, focus and timer events and checks the state it lands in, the
 * skins it paints, the clicks it raises and the property names it notifies. The logic works
 * against a recording surface and a watched timer, so each effect can be read back as plain data.
 * Most tests first call Reach, which walks the logic to a starting state and then empties the
 * records, leaving only what the test itself causes. Single steps are checked by a table of
 * transitions, while longer sequences, the disabled control and the properties have tests of their
 * own.
 */
#include "button/command_logic.h"
#include "support/case_name.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "button/command_skin.h"
#include "recording_surface.h"

namespace halvora::button {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Paint;
using testing::RecordingSurface;
using testing::WatchedTimer;

// The values serve as indexes into kEventActions, so a new event needs its entry at the same
// position there. MiddleRelease has to stay last, because the size check below counts from it.
enum class Event {
    Move,
    FocusGained,
    FocusLost,
    TickAway,
    TickOver,
    LeftPress,
    RightPress,
    LeftRelease,
    RightRelease,
    MiddleRelease,
};

// What each event does to the logic, in the order of Event.
struct EventAction {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing, which
    // also lets the table be constexpr.
    void (*send)(CommandLogic& logic);
};
constexpr EventAction kEventActions[] = {
    {"Move", [](CommandLogic& logic) { logic.MouseMove(); }},
    {"FocusGained", [](CommandLogic& logic) { logic.FocusGained(); }},
    {"FocusLost", [](CommandLogic& logic) { logic.FocusLost(); }},
    {"TickAway", [](CommandLogic& logic) { logic.MouseTimerTick(false); }},
    {"TickOver", [](CommandLogic& logic) { logic.MouseTimerTick(true); }},
    {"LeftPress", [](CommandLogic& logic) { logic.MouseDown(MouseButton::Left); }},
    {"RightPress", [](CommandLogic& logic) { logic.MouseDown(MouseButton::Right); }},
    {"LeftRelease", [](CommandLogic& logic) { logic.MouseUp(MouseButton::Left); }},
    {"RightRelease", [](CommandLogic& logic) { logic.MouseUp(MouseButton::Right); }},
    {"MiddleRelease", [](CommandLogic& logic) { logic.MouseUp(MouseButton::Middle); }},
};
// MiddleRelease is 9, so the table must hold 10 entries. This catches a missing or extra entry but
// not two entries in swapped order.
static_assert(std::size(kEventActions) == static_cast<std::size_t>(Event::MiddleRelease) + 1);

const char* Name(Event e) { return kEventActions[static_cast<std::size_t>(e)].name; }

class CommandLogicTest : public ::testing::Test {
protected:
    // Both callbacks capture the fixture. The notified name arrives as a view and is copied into a
    // string, so the record doesn't depend on how long the view stays valid.
    CommandLogicTest() {
        logic.SetEvents({[this] { ++clicks; }, [this](std::string_view name) { notified.emplace_back(name); }});
    }

    // An enabled instance as the dialog loads it (stored properties read, then Initialize),
    // brought to `state` by the events that lead there.
    void Reach(std::uint8_t state, bool leftHeld = false) {
        logic.ReadProperties(runtime::PropertyBag{}, CommandDesignFont());
        // Initialize leaves the logic in kStateNormal, so that state needs no event of its own. It
        // also brings a logic that was already used back to normal, which lets one test call Reach
        // twice. For kStateCreated the call is left out, since it would end that state.
        if (state != kStateCreated) logic.Initialize();
        if (state == kStateHighLight) logic.MouseMove();
        if (state == kStateSelected) logic.FocusGained();
        // Focus comes before the move, giving 1 -> 3 -> 4. The other order, 1 -> 2 -> 4, ends in
        // the same state but with a different shade order, which state 4 then keeps.
        if (state == kStateHighLightSelect) {
            logic.FocusGained();
            logic.MouseMove();
        }
        // The press comes last because a move in state 3 is ignored while the button is held, so
        // state 4 could not be reached after it. The press itself leaves the state as it is.
        if (leftHeld) logic.MouseDown(MouseButton::Left);
        // A failed ASSERT returns from Reach only. The calling test goes on, with the records not
        // cleared.
        ASSERT_EQ(logic.ButtonState(), state);
        surface.paints.clear();
        clicks = 0;
        notified.clear();
    }

    void Send(Event e) { kEventActions[static_cast<std::size_t>(e)].send(logic); }

    // Keeps the skins in painting order and drops the shade flag of each Paint. Tests that care
    // about the flag compare surface.paints directly.
    std::vector<Skin> PaintedSkins() const {
        std::vector<Skin> skins;
        for (const Paint& p : surface.paints)
            skins.push_back(p.skin);
        return skins;
    }

    RecordingSurface surface;
    WatchedTimer timer;
    // Declared after the surface and the timer because members are built in declaration order and
    // the logic is given both. On destruction the logic goes first.
    CommandLogic logic{surface, timer};
    int clicks = 0;
    std::vector<std::string> notified;
};

// --- The transition table, the Click rule on each release, and what changes nothing -------

struct Transition {
    std::uint8_t from;
    bool leftHeld;
    Event event;
    std::uint8_t to;
    // The exact skins in order. An empty list means the event must paint nothing.
    std::vector<Skin> painted;
    int clicks;
};

class TransitionTest : public CommandLogicTest, public ::testing::WithParamInterface<Transition> {};

// For example, the row from 2, held, LeftRelease hovers and presses in Reach, whose paints are
// cleared, then sends the release. It expects state 2 again, one Normal paint and one click.
TEST_P(TransitionTest, MovesToItsStateAndPaintsItsPicture) {
    const Transition& row = GetParam();
    Reach(row.from, row.leftHeld);
    Send(row.event);
    EXPECT_EQ(logic.ButtonState(), row.to);
    EXPECT_EQ(PaintedSkins(), row.painted);
    EXPECT_EQ(clicks, row.clicks);
}

// The first row gives From1MoveTo2, and a row with the button held gives From2HeldLeftReleaseTo2.
// Test names must be unique within a suite, so two rows with the same start, hold, event and end
// would clash.
std::string TransitionName(const Transition& row) {
    return "From" + std::to_string(row.from) + (row.leftHeld ? "Held" : "") + Name(row.event) + "To" +
           std::to_string(row.to);
}

// TickAway takes only the hover away (2 -> 1, 4 -> 3), while FocusLost leads to 1 even from 4.
// Gaining focus in 2 goes to 4 but paints Pressed, and gaining it in 4 drops to 3.
INSTANTIATE_TEST_SUITE_P(
    Table, TransitionTest,
    ::testing::Values(
        Transition{1, false, Event::Move, 2, {Skin::HighLight}, 0},
        Transition{3, false, Event::Move, 4, {Skin::HighLightSelect}, 0},
        Transition{1, false, Event::FocusGained, 3, {Skin::Selected}, 0},
        Transition{3, false, Event::FocusGained, 3, {Skin::Selected}, 0},
        Transition{4, false, Event::FocusGained, 3, {Skin::Selected}, 0},
        Transition{2, false, Event::FocusGained, 4, {Skin::Pressed}, 0},
        Transition{2, false, Event::FocusLost, 1, {Skin::Normal}, 0},
        Transition{3, false, Event::FocusLost, 1, {Skin::Normal}, 0},
        Transition{4, false, Event::FocusLost, 1, {Skin::Normal}, 0},
        Transition{2, false, Event::TickAway, 1, {Skin::Normal}, 0},
        Transition{4, false, Event::TickAway, 3, {Skin::Selected}, 0},
        Transition{1, false, Event::LeftPress, 1, {Skin::Pressed}, 0},
        Transition{2, false, Event::LeftPress, 2, {Skin::Pressed}, 0},
        Transition{3, false, Event::LeftPress, 3, {Skin::Pressed}, 0},
        Transition{4, false, Event::LeftPress, 4, {Skin::Pressed}, 0},
        Transition{2, true, Event::LeftRelease, 2, {Skin::Normal}, 1},
        Transition{4, true, Event::LeftRelease, 4, {Skin::HighLightSelect}, 1},
        // Releases: Click unless the state is 3, whichever button.
        Transition{1, true, Event::LeftRelease, 1, {}, 1}, Transition{3, true, Event::LeftRelease, 3, {}, 0},
        Transition{2, false, Event::RightRelease, 2, {}, 1}, Transition{3, false, Event::RightRelease, 3, {}, 0},
        Transition{4, false, Event::MiddleRelease, 4, {}, 1},
        // Events that change nothing.
        Transition{2, false, Event::Move, 2, {}, 0}, Transition{4, false, Event::Move, 4, {}, 0},
        Transition{3, true, Event::Move, 3, {}, 0}, Transition{1, false, Event::FocusLost, 1, {}, 0},
        Transition{1, false, Event::TickAway, 1, {}, 0}, Transition{3, false, Event::TickAway, 3, {}, 0},
        Transition{2, false, Event::TickOver, 2, {}, 0}, Transition{4, false, Event::TickOver, 4, {}, 0},
        Transition{2, false, Event::RightPress, 2, {}, 0},
        // State 0, before Initialize: a move keeps it, gaining focus makes it 3.
        Transition{0, false, Event::Move, 0, {}, 0}, Transition{0, false, Event::FocusGained, 3, {Skin::Selected}, 0},
        Transition{0, false, Event::LeftRelease, 0, {}, 1}),
    test::NamedBy(TransitionName));

TEST_F(CommandLogicTest, RightPressNeitherHoldsNorPaintsAndItsReleaseClicks) {
    Reach(kStateHighLight);
    logic.MouseDown(MouseButton::Right);
    EXPECT_FALSE(logic.ButtonHeld());
    EXPECT_THAT(surface.paints, IsEmpty());
    logic.MouseUp(MouseButton::Right);
    EXPECT_EQ(clicks, 1);
}

// --- While Enabled is false ------------------------------------------------------------------

class DisabledEventTest : public CommandLogicTest, public ::testing::WithParamInterface<Event> {};

TEST_P(DisabledEventTest, ChangesNeitherStateNorPictureNorClicks) {
    // State 4 is a telling start: an enabled control would leave it on FocusGained, FocusLost or
    // TickAway, and would raise a click on a release.
    Reach(kStateHighLightSelect);
    logic.SetEnabled(false);
    ASSERT_THAT(PaintedSkins(), ElementsAre(Skin::Disable));
    surface.paints.clear();
    // Read after disabling, so the comparison covers the event alone and not what SetEnabled may
    // do to the hold.
    const bool heldBefore = logic.ButtonHeld();

    Send(GetParam());

    EXPECT_EQ(logic.ButtonState(), kStateHighLightSelect);
    EXPECT_EQ(logic.ButtonHeld(), heldBefore);
    EXPECT_THAT(surface.paints, IsEmpty());
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryEvent, DisabledEventTest,
                         ::testing::Values(Event::Move, Event::FocusGained, Event::FocusLost, Event::TickAway,
                                           Event::LeftPress, Event::RightPress, Event::LeftRelease, Event::RightRelease,
                                           Event::MiddleRelease),
                         test::NamedBy([](Event event) { return Name(event); }));

// Enabling paints Normal although the state is still 4, so picture and state differ until a later
// event paints again.
TEST_F(CommandLogicTest, EnablingAgainPaintsNormalAndKeepsTheFrozenState) {
    Reach(kStateHighLightSelect);
    logic.SetEnabled(false);
    logic.SetEnabled(true);
    EXPECT_THAT(PaintedSkins(), ElementsAre(Skin::Disable, Skin::Normal));
    EXPECT_EQ(logic.ButtonState(), kStateHighLightSelect);
}

// --- Presses, drags and the Click rule ----------------------------------------------------

// The window gives the control the focus before it hands on a left press.
void PressOnHoveredButton(CommandLogic& logic) {
    // From state 2 this paints Pressed twice: once when focus moves the state to 4, and once for
    // the press itself.
    logic.FocusGained();
    logic.MouseDown(MouseButton::Left);
}

TEST_F(CommandLogicTest, PressDragAwayTickReleaseRaisesNoClickAndEndsSelected) {
    Reach(kStateHighLight);
    PressOnHoveredButton(logic);
    // The tick moves 4 -> 3, and a release in state 3 neither clicks nor paints. This is how
    // dragging off the button cancels the click.
    logic.MouseTimerTick(false);
    logic.MouseUp(MouseButton::Left);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(logic.ButtonState(), kStateSelected);
    EXPECT_THAT(PaintedSkins(), ElementsAre(Skin::Pressed, Skin::Pressed, Skin::Selected));
}

TEST_F(CommandLogicTest, ReleaseBeforeAnyTickAwayStillClicks) {
    Reach(kStateHighLight);
    PressOnHoveredButton(logic);
    // MouseUp is told only the button, not the pointer's position. Until a tick reports the
    // pointer away, the state is still 4 and the release counts as a click.
    logic.MouseUp(MouseButton::Left);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(logic.ButtonState(), kStateHighLightSelect);
    EXPECT_EQ(PaintedSkins().back(), Skin::HighLightSelect);
}

TEST_F(CommandLogicTest, DragAwayAndBackWhileHeldStaysSelectedUntilTheNextMove) {
    Reach(kStateHighLight);
    PressOnHoveredButton(logic);
    logic.MouseTimerTick(false);
    logic.MouseMove();  // back over the button, still held
    EXPECT_EQ(logic.ButtonState(), kStateSelected);
    logic.MouseUp(MouseButton::Left);
    EXPECT_EQ(clicks, 0);
    surface.paints.clear();
    // With the button no longer held, the same move that was ignored above now takes 3 -> 4.
    logic.MouseMove();
    EXPECT_EQ(logic.ButtonState(), kStateHighLightSelect);
    EXPECT_THAT(PaintedSkins(), ElementsAre(Skin::HighLightSelect));
}

TEST_F(CommandLogicTest, LeftReleaseInHoverWithoutFocusShowsNormalUntilThePointerLeavesAndReturns) {
    Reach(kStateHighLight);
    logic.MouseDown(MouseButton::Left);
    logic.MouseUp(MouseButton::Left);
    // The release painted Normal but left the state at 2, and a move in state 2 paints nothing, so
    // the highlight doesn't come back here. It takes the tick (2 -> 1, Normal) and another move (1
    // -> 2, HighLight).
    logic.MouseMove();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(PaintedSkins(), ElementsAre(Skin::Pressed, Skin::Normal));
    logic.MouseTimerTick(false);
    logic.MouseMove();
    EXPECT_THAT(PaintedSkins(), ElementsAre(Skin::Pressed, Skin::Normal, Skin::Normal, Skin::HighLight));
}

// --- The gradient's order ---------------------------------------------------------------

TEST_F(CommandLogicTest, HoverShadeFollowsTheStateAndStateFourKeepsTheOrderItWasReachedWith) {
    // The flag in Paint is false when painted from state 3 and true from state 2. State 4 has no
    // value of its own: reached from 3 it paints false, reached from 2 it paints true.
    Reach(kStateSelected);
    logic.MouseMove();  // 3 -> 4
    EXPECT_THAT(surface.paints, ElementsAre(Paint{Skin::HighLightSelect, false}));

    Reach(kStateNormal);
    logic.MouseMove();            // 1 -> 2
    PressOnHoveredButton(logic);  // 2 -> 4
    logic.MouseUp(MouseButton::Left);
    EXPECT_THAT(surface.paints, ElementsAre(Paint{Skin::HighLight, true}, Paint{Skin::Pressed, true},
                                            Paint{Skin::Pressed, true}, Paint{Skin::HighLightSelect, true}));
    logic.MouseTimerTick(false);  // 4 -> 3
    EXPECT_EQ(surface.paints.back(), (Paint{Skin::Selected, false}));
}

// --- Initialize, first run, Enabled -------------------------------------------------------

TEST_F(CommandLogicTest, InitializeSetsNormalAndStartsTheMouseTimer) {
    // Reach is not used, so this sees the logic as constructed, with the timer stopped.
    EXPECT_EQ(logic.ButtonState(), kStateCreated);
    EXPECT_FALSE(timer.enabled);
    logic.Initialize();
    EXPECT_EQ(logic.ButtonState(), kStateNormal);
    EXPECT_TRUE(timer.enabled);
    EXPECT_THAT(surface.paints, IsEmpty());
}

TEST_F(CommandLogicTest, InstanceWithoutStoredPropertiesShowsDisabledUntilItsEnabledIsRead) {
    logic.Resized();
    EXPECT_THAT(PaintedSkins(), ElementsAre(Skin::Disable));
    EXPECT_FALSE(surface.captionEnabled);

    // Reading Enabled is more than a getter here: it ends the first run, turns the control on and
    // paints Normal. It therefore has to come before the FirstRun check.
    EXPECT_TRUE(logic.Enabled());
    EXPECT_EQ(logic.FirstRun(), 1);
    EXPECT_THAT(PaintedSkins(), ElementsAre(Skin::Disable, Skin::Normal));
    EXPECT_TRUE(surface.captionEnabled);

    logic.SetEnabled(false);
    EXPECT_FALSE(logic.Enabled());  // FirstRun stays 1: the rule never applies again
    EXPECT_EQ(logic.FirstRun(), 1);
}

TEST_F(CommandLogicTest, FontColourWrittenWhileFirstRunIsZeroLeavesTheCaptionBlack) {
    // Being enabled matters: on a disabled new instance the same colour write keeps its value.
    // Writing Enabled does not end the first run; only the read further down does.
    logic.SetEnabled(true);
    logic.SetFontColour(0x0000FF);
    EXPECT_EQ(surface.colour, 0u);
    EXPECT_EQ(logic.FirstRun(), 0);

    EXPECT_TRUE(logic.Enabled());  // first run over
    logic.SetFontColour(0x0000FF);
    EXPECT_EQ(surface.colour, 0x0000FFu);
}

TEST_F(CommandLogicTest, ReadingEnabledFontColourOrOpaqueVisibleRepaintsNormalWithoutChangingTheState) {
    Reach(kStateHighLightSelect);
    EXPECT_TRUE(logic.Enabled());
    EXPECT_EQ(logic.FontColour(), 0u);
    EXPECT_EQ(logic.Visible(), 255);
    // One Normal for each of the three reads, even though the picture of state 4 is
    // HighLightSelect.
    EXPECT_THAT(PaintedSkins(), ElementsAre(Skin::Normal, Skin::Normal, Skin::Normal));
    EXPECT_EQ(logic.ButtonState(), kStateHighLightSelect);
    EXPECT_THAT(notified, IsEmpty());
}

TEST_F(CommandLogicTest, TransparentVisibleReadsZeroAndPaintsNothing) {
    Reach(kStateNormal);
    logic.SetVisible(0);
    EXPECT_EQ(surface.backStyle, 0);
    // Drops whatever the write painted, so the next check covers the read alone.
    surface.paints.clear();
    EXPECT_EQ(logic.Visible(), 0);
    EXPECT_THAT(surface.paints, IsEmpty());
    logic.SetVisible(7);
    EXPECT_EQ(surface.backStyle, 1);
    EXPECT_THAT(PaintedSkins(), ElementsAre(Skin::Normal));
}

// --- Properties and their notifications --------------------------------------------------

TEST_F(CommandLogicTest, EveryPropertyWriteNotifiesItsName) {
    Reach(kStateNormal);
    // The control is already enabled after Reach, yet the write still notifies: a notification
    // follows the write, not a change of value.
    logic.SetEnabled(true);
    logic.SetCaption(L"設定");
    logic.SetFont(std::make_shared<runtime::FontDescription>());
    logic.SetFontColour(0x00FF00);
    logic.SetVisible(0);
    logic.SetVisible(1);
    EXPECT_THAT(notified, ElementsAre("Enabled", "Caption", "Font", "FontColour", "Visible", "Visible"));
    EXPECT_EQ(surface.caption, L"設定");
    EXPECT_EQ(logic.Caption(), L"設定");
}

TEST_F(CommandLogicTest, CaptionAndFontWritesDoNotRepaint) {
    Reach(kStateNormal);
    logic.SetCaption(L"ｷｬﾝｾﾙ");
    logic.SetFont(std::make_shared<runtime::FontDescription>());
    EXPECT_THAT(surface.paints, IsEmpty());
}

TEST_F(CommandLogicTest, FontIsTakenByReference) {
    auto font = std::make_shared<runtime::FontDescription>(CommandDesignFont());
    logic.SetFont(font);
    // Changed through the caller's own pointer, without another SetFont. The logic must share the
    // description, not copy it.
    font->name = L"Tahoma";
    EXPECT_EQ(logic.Font()->name, L"Tahoma");
}

TEST_F(CommandLogicTest, RefusedFontColourStillRefreshesButNeitherStoresNorNotifies) {
    Reach(kStateNormal);
    logic.SetFontColour(0x0000FF);
    notified.clear();
    surface.paints.clear();
    // The surface keeps the earlier 0x0000FF. The records were cleared after that first write, so
    // the single Normal comes from the refused one.
    logic.SetFontColour(0x12000000);
    EXPECT_EQ(surface.colour, 0x0000FFu);
    EXPECT_THAT(PaintedSkins(), ElementsAre(Skin::Normal));
    EXPECT_THAT(notified, IsEmpty());
}

TEST_F(CommandLogicTest, UnreadableFontColourReadsZeroAfterRefreshing) {
    Reach(kStateNormal);
    // A colour other than zero is set first, so that the zero read below can't be the stored
    // value.
    logic.SetFontColour(0x0000FF);
    surface.colourUnreadable = true;
    surface.paints.clear();
    EXPECT_EQ(logic.FontColour(), 0u);
    EXPECT_THAT(PaintedSkins(), ElementsAre(Skin::Normal));
}

TEST_F(CommandLogicTest, RefreshLookDoesNothingWhileDisabled) {
    logic.SetFontColour(0x00FF00);  // refreshes, but the instance is disabled
    EXPECT_THAT(surface.paints, IsEmpty());
    EXPECT_EQ(surface.colour, 0x00FF00u);
}

TEST_F(CommandLogicTest, ClickHandlerThatThrowsStaysInsideTheControl) {
    // Replaces the fixture's callbacks, so clicks and notifications are not recorded in this test.
    logic.SetEvents({[] { throw std::runtime_error("host"); }, {}});
    Reach(kStateHighLight);
    EXPECT_NO_THROW(logic.MouseUp(MouseButton::Left));
}

}  // namespace
}  // namespace halvora::button
