// The seed of a run without -seed: runs that differ in anything (a nanosecond, the process,
// the window) start other pictures, and the seed's bits all move.

#include <gtest/gtest.h>

#include <bit>
#include <ostream>
#include <set>
#include <string>

#include "default_seed.h"
#include "support/case_name.h"

namespace halvora {
namespace {

// Two instances a locker starts for two monitors in one instant.
constexpr RunIdentity kFirstMonitor{1'790'000'000'123'456'789ull, 4242, 0x400007};

struct OneDifference {
    std::string name;
    RunIdentity other;
};

// How GoogleTest shows the case beside its name.
void PrintTo(const OneDifference& difference, std::ostream* out) { *out << difference.name; }

class DefaultSeedDifference : public ::testing::TestWithParam<OneDifference> {};

TEST_P(DefaultSeedDifference, GivesAnotherSeedWithAboutHalfItsBitsChanged) {
    const uint32_t first = defaultSeed(kFirstMonitor);
    const uint32_t second = defaultSeed(GetParam().other);
    EXPECT_NE(first, second);
    // A seed that changed in a few low bits only would start the scene's generator on the
    // same path for most of its draws.
    const int changedBits = std::popcount(first ^ second);
    EXPECT_GE(changedBits, 8);
    EXPECT_LE(changedBits, 24);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DefaultSeedDifference,
    ::testing::Values(OneDifference{"NextProcess", {kFirstMonitor.clockNanoseconds, 4243, 0x400007}},
                      OneDifference{"NextWindow", {kFirstMonitor.clockNanoseconds, 4242, 0x400008}},
                      OneDifference{"RootWindow", {kFirstMonitor.clockNanoseconds, 4242, 0}},
                      OneDifference{"NanosecondLater", {kFirstMonitor.clockNanoseconds + 1, 4242, 0x400007}},
                      OneDifference{"SecondLater", {kFirstMonitor.clockNanoseconds + 1'000'000'000, 4242, 0x400007}},
                      OneDifference{"ClockHighWord", {kFirstMonitor.clockNanoseconds ^ (1ull << 40), 4242, 0x400007}}),
    test::NamedBy(&OneDifference::name));

TEST(DefaultSeed, IsTheSameForTheSameRun) {
    EXPECT_EQ(defaultSeed(kFirstMonitor), defaultSeed(RunIdentity{kFirstMonitor}));
}

// Many instances in one instant, one per process id, as on a wall of monitors: every one
// gets its own seed, and no two share the 31 bits the scene's generator draws from.
TEST(DefaultSeed, GivesEveryProcessOfOneInstantItsOwnPicture) {
    std::set<uint32_t> seeds;
    for (uint64_t process = 1000; process < 3000; ++process) {
        seeds.insert(defaultSeed({kFirstMonitor.clockNanoseconds, process, 0}) & 0x7FFFFFFFu);
    }
    EXPECT_EQ(seeds.size(), 2000u);
}

}  // namespace
}  // namespace halvora
