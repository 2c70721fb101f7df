/*
 * Feeds cursor reports to an InputGate and checks when they end the saver, arm the close or wait
 * as a held leap. After takeBaseline, judgeMove measures each report against the baseline: small
 * travel carries the baseline along, larger travel ends the saver, and a leap is held until
 * displayChanged claims it or heldLeapEndsSaver settles it. The gate treats its first report
 * differently, so several tests first send one from the resting place. Times are plain numbers
 * handed in by the test, so nothing waits on a clock.
 */
#include "input_gate.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/case_name.h"

namespace halvora::renderer {
namespace {

// No movement has been reported yet, so the next judgeMove is the gate's first: it does not arm
// the gate, and even a large jump is not held as a leap.
InputGate gateAt(CursorPoint start) {
    InputGate gate;
    gate.takeBaseline(start);
    return gate;
}

// One movement report at a time when no display changed lately.
bool ends(InputGate& gate, CursorPoint cursor) { return gate.judgeMove(cursor, 0) == MoveVerdict::EndsSaver; }

// A gate past its first report, resting at `start` since time 0.
InputGate runningGateAt(CursorPoint start) {
    InputGate gate = gateAt(start);
    // Uses up the first report with zero travel, which keeps the baseline at `start`. Without it,
    // the leap a test sends next would count as the first report and would not be held.
    gate.judgeMove(start, 0);
    return gate;
}

TEST(CursorTravel, AddsHorizontalAndVerticalDistance) {
    // Travel is the sum of both axes, not the straight line: 3 + 1 = 4, and the same with the
    // points swapped.
    EXPECT_EQ(cursorTravel({10, 10}, {13, 11}), 4);
    EXPECT_EQ(cursorTravel({13, 11}, {10, 10}), 4);
    EXPECT_EQ(cursorTravel({0, 0}, {-3, 2}), 5);
    // Each axis spans 2^32 - 1, so the sum, 8589934590, needs 64 bits. The cast widens before the
    // subtraction, which would overflow in 32 bits.
    EXPECT_EQ(cursorTravel({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}),
              2 * (static_cast<int64_t>(INT32_MAX) - INT32_MIN));
}

TEST(InputGate, FirstMovementNeverArmsEvenWhenItJumps) {
    InputGate gate = gateAt({100, 100});
    // The jump travels 500 + 400 = 900, yet it is not held. The verdict is EndsSaver while
    // closeArmed stays false, so the two are separate answers.
    EXPECT_TRUE(ends(gate, CursorPoint{600, 500}));
    EXPECT_TRUE(gate.firstMoveSeen());
    EXPECT_FALSE(gate.closeArmed());
    // A jump leaves the baseline where it was.
    EXPECT_EQ(gate.savedCursor().x, 100);
    EXPECT_EQ(gate.savedCursor().y, 100);
}

TEST(InputGate, SecondMovementArmsAndEndsBeyondThreshold) {
    InputGate gate = gateAt({100, 100});
    EXPECT_FALSE(ends(gate, CursorPoint{100, 100}));
    EXPECT_FALSE(gate.closeArmed());
    EXPECT_TRUE(ends(gate, CursorPoint{103, 102}));
    EXPECT_TRUE(gate.closeArmed());
}

// A second report, from a cursor resting at (200, 200), and whether it ends the saver.
struct MoveCase {
    CursorPoint to;
    bool ends;
};

class ThresholdTest : public testing::TestWithParam<MoveCase> {};

TEST_P(ThresholdTest, EndsOnlyBeyondFourPixelsOfTravel) {
    InputGate gate = gateAt({200, 200});
    ends(gate, CursorPoint{200, 200});
    const MoveCase c = GetParam();
    EXPECT_EQ(ends(gate, c.to), c.ends);
    // Being the second report is what arms the gate, not the distance: the case with zero travel
    // arms it too.
    EXPECT_TRUE(gate.closeArmed());
    // A report that stays becomes the new baseline; one that ends the saver leaves the old one in
    // place.
    const CursorPoint expectedBaseline = c.ends ? CursorPoint{200, 200} : c.to;
    EXPECT_EQ(gate.savedCursor().x, expectedBaseline.x);
    EXPECT_EQ(gate.savedCursor().y, expectedBaseline.y);
}

// The limit itself still stays: (203, 201) travels 3 + 1 = 4, while (203, 202) travels 3 + 2 = 5
// and ends. Moves to the left and upwards check that distances count without their sign.
INSTANTIATE_TEST_SUITE_P(Travel, ThresholdTest,
                         testing::Values(MoveCase{{200, 200}, false}, MoveCase{{203, 201}, false},
                                         MoveCase{{196, 200}, false}, MoveCase{{200, 196}, false},
                                         MoveCase{{202, 198}, false}, MoveCase{{203, 202}, true},
                                         MoveCase{{205, 200}, true}, MoveCase{{199, 204}, true},
                                         MoveCase{{195, 200}, true}),
                         halvora::test::NamedBy(
                             [](const MoveCase& c) { return halvora::test::CaseName("To", c.to.x, "x", c.to.y); }));

TEST(InputGate, SlowCreepingFollowsTheCursorAndNeverEnds) {
    InputGate gate = gateAt({0, 0});
    ends(gate, CursorPoint{0, 0});
    // Each step travels 3 + 1 = 4 from the one before and so stays. This works only because the
    // baseline follows: measured from (0, 0), step 2 would already travel 8 and end the saver.
    for (int32_t step = 1; step <= 200; ++step)
        ASSERT_FALSE(ends(gate, CursorPoint{step * 3, step})) << "step " << step;
    EXPECT_EQ(gate.savedCursor().x, 600);
    EXPECT_EQ(gate.savedCursor().y, 200);
}

TEST(InputGate, ArmingStaysOnceSet) {
    InputGate gate = gateAt({0, 0});
    EXPECT_FALSE(gate.closeArmed());
    gate.arm();
    EXPECT_TRUE(gate.closeArmed());
    // Neither a new baseline nor the gate's first report, sent next, takes the arming back.
    gate.takeBaseline({50, 50});
    EXPECT_FALSE(ends(gate, CursorPoint{51, 50}));
    EXPECT_TRUE(gate.closeArmed());
}

struct LeapCase {
    const char* name;
    CursorPoint to;  // from a resting cursor at (1000, 500)
    MoveVerdict verdict;
};

class FirstReportAfterRest : public testing::TestWithParam<LeapCase> {};

TEST_P(FirstReportAfterRest, OnlyALeapOfHundredsWaitsForADisplayChange) {
    InputGate gate = runningGateAt({1000, 500});
    EXPECT_EQ(gate.judgeMove(GetParam().to, 10'000), GetParam().verdict);
}

// The travels are 5, 80, 99, 100 and 360 + 20 = 380. The first three end the saver at once; 100 is
// already long enough to be held.
INSTANTIATE_TEST_SUITE_P(Table, FirstReportAfterRest,
                         testing::Values(LeapCase{"AHandsStep", {1003, 502}, MoveVerdict::EndsSaver},
                                         LeapCase{"AQuickFlick", {1060, 520}, MoveVerdict::EndsSaver},
                                         LeapCase{"JustShortOfALeap", {1099, 500}, MoveVerdict::EndsSaver},
                                         LeapCase{"TheShortestLeap", {1000, 600}, MoveVerdict::LeapHeld},
                                         LeapCase{"OntoAnotherMonitor", {640, 480}, MoveVerdict::LeapHeld}),
                         halvora::test::NamedBy(&LeapCase::name));

TEST(HeldLeap, EndsTheSaverWhenNoDisplayChangeFollows) {
    InputGate gate = runningGateAt({1680, 300});
    ASSERT_EQ(gate.judgeMove({640, 480}, 1000), MoveVerdict::LeapHeld);
    // Holding a leap puts off only the verdict; the gate is armed already.
    EXPECT_TRUE(gate.closeArmed());
    // Asking also settles the hold: after this answer the leap is no longer held.
    EXPECT_TRUE(gate.heldLeapEndsSaver());
    EXPECT_FALSE(gate.leapHeld());
}

TEST(HeldLeap, IsTheSystemsWhenTheDisplayChangeFollowsAndTheCursorRestsThere) {
    InputGate gate = runningGateAt({1680, 300});
    ASSERT_EQ(gate.judgeMove({640, 480}, 1000), MoveVerdict::LeapHeld);
    // Wine reports the cursor where it put it more than once before the change arrives.
    EXPECT_EQ(gate.judgeMove({640, 480}, 1100), MoveVerdict::Stays);
    // The change drops the held leap and makes the cursor position passed here the new baseline.
    gate.displayChanged({640, 480}, 1200);
    EXPECT_FALSE(gate.heldLeapEndsSaver());
    EXPECT_EQ(gate.savedCursor().x, 640);
    EXPECT_EQ(gate.savedCursor().y, 480);
    // From the new place the ordinary rule holds, at once.
    EXPECT_EQ(gate.judgeMove({642, 481}, 5000), MoveVerdict::Stays);
    EXPECT_EQ(gate.judgeMove({650, 481}, 5010), MoveVerdict::EndsSaver);
}

TEST(HeldLeap, AHandThatGoesOnMovingEndsTheSaverAtOnce) {
    InputGate gate = runningGateAt({1000, 500});
    ASSERT_EQ(gate.judgeMove({1200, 500}, 1000), MoveVerdict::LeapHeld);
    EXPECT_EQ(gate.judgeMove({1203, 501}, 1008), MoveVerdict::Stays);
    // While a leap is held, travel counts from where it landed and that point does not creep
    // along. This report is only 3 from the previous one, but 6 + 1 = 7 from (1200, 500), so it
    // ends the saver.
    EXPECT_EQ(gate.judgeMove({1206, 501}, 1016), MoveVerdict::EndsSaver);
}

TEST(HeldLeap, ASecondLeapBeforeTheDisplayChangeIsTheSystemsToo) {
    // Wine first puts the cursor on the old desktop's edge, then onto the remaining monitor.
    InputGate gate = runningGateAt({400, 300});
    ASSERT_EQ(gate.judgeMove({1280, 300}, 1000), MoveVerdict::LeapHeld);
    // This is 769 away from the first landing place, itself a leap, so it is not taken for a hand
    // that goes on moving. The landing place moves here, and the next report is only 2 + 1 = 3
    // from it.
    EXPECT_EQ(gate.judgeMove({511, 300}, 1000), MoveVerdict::Stays);
    EXPECT_EQ(gate.judgeMove({513, 301}, 1010), MoveVerdict::Stays);
    gate.displayChanged({511, 300}, 1060);
    EXPECT_FALSE(gate.heldLeapEndsSaver());
    // Without the display change, the hold's end still ends the saver.
    InputGate alone = runningGateAt({400, 300});
    ASSERT_EQ(alone.judgeMove({1280, 300}, 1000), MoveVerdict::LeapHeld);
    EXPECT_EQ(alone.judgeMove({511, 300}, 1000), MoveVerdict::Stays);
    // The second leap returned Stays but did not cancel the hold, so the hold still ends the
    // saver.
    EXPECT_TRUE(alone.heldLeapEndsSaver());
}

TEST(HeldLeap, ALeapRightAfterADisplayChangeIsTheSystemsAndALaterOneIsHeld) {
    InputGate gate = runningGateAt({1680, 300});
    gate.displayChanged({1680, 300}, 2000);
    // The span after a display change includes its last millisecond: at exactly kLeapHoldMs the
    // leap is accepted and becomes the baseline without a hold. One millisecond later, a leap of
    // 540 + 380 = 920 is held again.
    EXPECT_EQ(gate.judgeMove({640, 480}, 2000 + kLeapHoldMs), MoveVerdict::Stays);
    EXPECT_FALSE(gate.leapHeld());
    EXPECT_EQ(gate.savedCursor().x, 640);
    EXPECT_EQ(gate.judgeMove({100, 100}, 2001 + kLeapHoldMs), MoveVerdict::LeapHeld);
}

TEST(HeldLeap, ANewBaselineDropsIt) {
    InputGate gate = runningGateAt({1000, 500});
    ASSERT_EQ(gate.judgeMove({200, 500}, 1000), MoveVerdict::LeapHeld);
    // Taking a baseline cancels the hold, so its end no longer ends the saver. The next report is
    // then judged by the ordinary rule: 6 from the new baseline ends it.
    gate.takeBaseline({200, 500});
    EXPECT_FALSE(gate.heldLeapEndsSaver());
    EXPECT_EQ(gate.judgeMove({206, 500}, 1100), MoveVerdict::EndsSaver);
}

}  // namespace
}  // namespace halvora::renderer
