/*
 * Checks that a step which throws is cut short without stopping the steps after it, and that
 * RunStep tells by its result whether the step finished.
 */
#include "runtime/steps.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

namespace halvora::runtime {
namespace {

TEST(StepsIgnoringErrors, AFailingStepIsSkippedAndTheNextOneRuns) {
    std::vector<int> ran;
    RunStepsIgnoringErrors([&] { ran.push_back(1); },
                           [&] {
                               // Recorded before the throw and therefore kept: work already done
                               // is not undone.
                               ran.push_back(2);
                               throw std::runtime_error("step 2");
                               ran.push_back(99);
                           },
                           [&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(StepsIgnoringErrors, NothingThrownLeavesTheRunner) {
    // An int has no std::exception base, so catching that type alone would not pass.
    EXPECT_FALSE(RunStep([] { throw 42; }));
    EXPECT_TRUE(RunStep([] {}));
    EXPECT_NO_THROW(RunStepsIgnoringErrors([] { throw std::bad_alloc(); }));
}

}  // namespace
}  // namespace halvora::runtime
