/*
 * Checks when cursor movement ends the saver: travel is the sum of both axes since the saved
 * position, and more than 4 pixels ends it. A small move shifts the saved position, while a move
 * that ends the saver leaves it in place. Arming is a separate state, set by the second movement
 * or by arm().
 */
#include "input_gate.h"

#include <gtest/gtest.h>

#include <climits>

namespace halvora::renderer {
namespace {

InputGate gateAt(CursorPoint start) {
    InputGate gate;
    gate.takeBaseline(start);
    return gate;
}

TEST(CursorTravel, AddsHorizontalAndVerticalDistance) {
    EXPECT_EQ(cursorTravel({10, 10}, {13, 11}), 4);
    EXPECT_EQ(cursorTravel({13, 11}, {10, 10}), 4);
    EXPECT_EQ(cursorTravel({0, 0}, {-3, 2}), 5);
    // One axis alone spans 4294967295, so the differences and their sum need 64 bits.
    EXPECT_EQ(cursorTravel({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}),
              2 * (static_cast<int64_t>(INT32_MAX) - INT32_MIN));
}

TEST(InputGate, FirstMovementNeverArmsEvenWhenItJumps) {
    InputGate gate = gateAt({100, 100});
    // 500 + 400 = 900 pixels end the saver at once, yet the gate stays unarmed.
    EXPECT_TRUE(gate.moveEndsSaver({600, 500}));
    EXPECT_TRUE(gate.firstMoveSeen());
    EXPECT_FALSE(gate.closeArmed());
    // A jump leaves the baseline where it was.
    EXPECT_EQ(gate.savedCursor().x, 100);
    EXPECT_EQ(gate.savedCursor().y, 100);
}

TEST(InputGate, SecondMovementArmsAndEndsBeyondThreshold) {
    InputGate gate = gateAt({100, 100});
    EXPECT_FALSE(gate.moveEndsSaver({100, 100}));
    EXPECT_FALSE(gate.closeArmed());
    // 3 + 2 = 5, the smallest travel beyond the threshold.
    EXPECT_TRUE(gate.moveEndsSaver({103, 102}));
    EXPECT_TRUE(gate.closeArmed());
}

struct MoveCase {
    CursorPoint to;
    bool ends;
};

class ThresholdTest : public testing::TestWithParam<MoveCase> {};

TEST_P(ThresholdTest, EndsOnlyBeyondFourPixelsOfTravel) {
    InputGate gate = gateAt({200, 200});
    // Uses up the first movement without any travel, so the move under test is the second one and
    // arms the gate.
    gate.moveEndsSaver({200, 200});
    const MoveCase c = GetParam();
    EXPECT_EQ(gate.moveEndsSaver(c.to), c.ends);
    EXPECT_TRUE(gate.closeArmed());
    const CursorPoint expectedBaseline = c.ends ? CursorPoint{200, 200} : c.to;
    EXPECT_EQ(gate.savedCursor().x, expectedBaseline.x);
    EXPECT_EQ(gate.savedCursor().y, expectedBaseline.y);
}

// The axes count together: {203, 201} travels 3 + 1 = 4 and stays, {203, 202} travels 5 and ends,
// though neither axis exceeds 4.
INSTANTIATE_TEST_SUITE_P(Travel, ThresholdTest,
                         testing::Values(MoveCase{{200, 200}, false}, MoveCase{{203, 201}, false},
                                         MoveCase{{196, 200}, false}, MoveCase{{200, 196}, false},
                                         MoveCase{{202, 198}, false}, MoveCase{{203, 202}, true},
                                         MoveCase{{205, 200}, true}, MoveCase{{199, 204}, true},
                                         MoveCase{{195, 200}, true}));

// A step travels 3 + 1 = 4 from the position saved by the step before, so 800 pixels in all never
// end the saver.
TEST(InputGate, SlowCreepingFollowsTheCursorAndNeverEnds) {
    InputGate gate = gateAt({0, 0});
    gate.moveEndsSaver({0, 0});
    for (int32_t step = 1; step <= 200; ++step)
        ASSERT_FALSE(gate.moveEndsSaver({step * 3, step})) << "step " << step;
    EXPECT_EQ(gate.savedCursor().x, 600);
    EXPECT_EQ(gate.savedCursor().y, 200);
}

TEST(InputGate, ArmingStaysOnceSet) {
    InputGate gate = gateAt({0, 0});
    EXPECT_FALSE(gate.closeArmed());
    gate.arm();
    EXPECT_TRUE(gate.closeArmed());
    // A new baseline moves the saved position but does not disarm the gate.
    gate.takeBaseline({50, 50});
    EXPECT_FALSE(gate.moveEndsSaver({51, 50}));
    EXPECT_TRUE(gate.closeArmed());
}

}  // namespace
}  // namespace halvora::renderer
