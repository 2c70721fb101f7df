// Halvora added to and taken out of XScreenSaver's list in ~/.xscreensaver: one line more or
// less and every other byte as it was, nothing done when there is nothing to do, and a file
// XScreenSaver could not read left alone.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "halvora_listing.h"
#include "support/case_name.h"

namespace halvora {
namespace {

using test::NamedBy;
using Outcome = ListingEdit::Outcome;

// The entry in xscreensaver-settings' columns, going on to more of the list or ending it.
const std::string kGoesOn = "\t\t\t\thalvora -root\t\t\t\t    \\n\\\n";
// Differs from kGoesOn only in lacking the final backslash: without it the line is not continued,
// so this entry must be the last of the list.
const std::string kEnds = "\t\t\t\thalvora -root\t\t\t\t    \\n\n";

// As xscreensaver-settings writes the file: the list ends with a blank line.
const std::string kSettingsHead =
    "# XScreenSaver Preferences File\n"
    "mode:\t\tone\n"
    "selected:\t1\n"
    "\n"
    "programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze -root\t\t\t\t    \\n\\\n"
    "- GL: \t\t\t\tsuperquadrics -root\t\t\t    \\n\\\n";
// The head ends in a continued line, so the first line end here is the blank line that closes the
// list. An entry put between head and tail must therefore be continued itself, or the list would
// end one line early.
const std::string kSettingsTail =
    "\n"
    "\n"
    "pointerHysteresis:\t10\n";

// Stands in for the system's defaults, the second argument of addHalvora. The names carry a
// leading star and the list ends directly on its last hack, with no blank line.
const std::string kSystem =
    "! app-defaults\n"
    "*timeout:\t\t0:10:00\n"
    "*programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
    "- GL: \t\t\t\tsproingies --root\t\t\t    \\n\n"
    "*pointerHysteresis:\t10\n";
// The list of kSystem as it must arrive in the user's file: the star is gone, the other settings
// stay behind, and the last hack's line is continued so that an entry can follow it.
const std::string kSystemList =
    "programs:\t\t\t\t\t\t\t\t      \\\n"
    "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
    "- GL: \t\t\t\tsproingies --root\t\t\t    \\n\\\n";

struct AddCase {
    std::string name;
    std::optional<std::string> before;  // none: no file yet
    std::string after;
    // False where adding reshapes more than one entry's worth of text, such as a one-line list
    // broken into continued lines or a system list brought in, so that removing cannot restore the
    // old bytes.
    bool removeGivesItBack;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the type;
// otherwise a failing case is shown as raw bytes.
void PrintTo(const AddCase& c, std::ostream* out) { *out << c.name; }

class AddingHalvora : public ::testing::TestWithParam<AddCase> {};

// Takes each file through add, add again, remove and add once more, each step working on the text
// the one before it returned.
TEST_P(AddingHalvora, AddsTheOneEntryAndKeepsEveryOtherByte) {
    const AddCase& c = GetParam();
    const ListingEdit added = addHalvora(c.before, kSystem);
    ASSERT_EQ(added.outcome, Outcome::changed) << added.reason;
    EXPECT_EQ(added.text, c.after);

    const ListingEdit again = addHalvora(added.text, kSystem);
    EXPECT_EQ(again.outcome, Outcome::unchanged) << "the second time changed the file to\n" << again.text;

    const ListingEdit removed = removeHalvora(added.text);
    ASSERT_EQ(removed.outcome, Outcome::changed) << removed.reason;
    if (c.removeGivesItBack) {
        // With no file before, the system's list alone should remain. Cutting the last two
        // characters of kSystemList, a backslash and a line end, and adding a line end closes the
        // list after its last hack.
        EXPECT_EQ(removed.text, c.before.value_or(kSystemList.substr(0, kSystemList.size() - 2) + "\n"));
    }
    // Holds for every case, including those where removing does not give back the first text.
    EXPECT_EQ(addHalvora(removed.text, kSystem).text, added.text);
}

// A list that already runs on to a blank line takes kGoesOn before that line. One that ends on its
// last hack has that hack's line continued with a backslash, and the new entry ends the list as
// kEnds.
INSTANTIATE_TEST_SUITE_P(
    Table, AddingHalvora,
    ::testing::Values(
        AddCase{"ListAsXScreenSaverSettingsWritesIt", kSettingsHead + kSettingsTail,
                kSettingsHead + kGoesOn + kSettingsTail, true},
        AddCase{"ListEndingOnItsLastHack", "programs: \\\n  maze -root \\n\ntimeout: 0:10:00\n",
                "programs: \\\n  maze -root \\n\\\n" + kEnds + "timeout: 0:10:00\n", true},
        AddCase{"ListOnOneLine", "programs: maze -root\n", "programs: maze -root \\n\\\n" + kEnds, false},
        AddCase{"EmptyList", "programs:\n", "programs: \\\n" + kEnds, false},
        AddCase{"LastLineWithoutLineEnd", "programs: \\\n  maze -root \\n", "programs: \\\n  maze -root \\n\\\n" + kEnds,
                false},
        AddCase{"ListGivenTwiceTheLastOneCounts", "programs: qix -root \\n\nprograms: \\\n  maze -root \\n\n",
                "programs: qix -root \\n\nprograms: \\\n  maze -root \\n\\\n" + kEnds, true},
        AddCase{"FileWithoutListGetsTheSystemsList", "timeout:\t0:05:00\n",
                "timeout:\t0:05:00\n" + kSystemList + kEnds, false},
        AddCase{"NoFileStartsFromTheSystemsList", std::nullopt, kSystemList + kEnds, true}),
    NamedBy(&AddCase::name));

struct ListedCase {
    std::string name;
    std::string line;
};

void PrintTo(const ListedCase& c, std::ostream* out) { *out << c.name; }

class HalvoraAlreadyListed : public ::testing::TestWithParam<ListedCase> {};

TEST_P(HalvoraAlreadyListed, IsNotAddedAgain) {
    // The case's line ends in a continuation, so the line end added here is the blank line that
    // closes the list.
    const std::string file = "programs: \\\n  maze -root \\n\\\n" + GetParam().line + "\n";
    EXPECT_EQ(addHalvora(file, kSystem).outcome, Outcome::unchanged);
    const ListingEdit removed = removeHalvora(file);
    ASSERT_EQ(removed.outcome, Outcome::changed) << removed.reason;
    // The whole line goes, with any dash, visual, name or path before the command, and the closing
    // blank line stays.
    EXPECT_EQ(removed.text, "programs: \\\n  maze -root \\n\\\n\n");
}

INSTANTIATE_TEST_SUITE_P(Table, HalvoraAlreadyListed,
                         ::testing::Values(ListedCase{"AsTheCommandAddsIt", kGoesOn},
                                           ListedCase{"SwitchedOff", "-\t\thalvora -root \\n\\\n"},
                                           ListedCase{"ForAnOpenGLVisual", "  GL: \thalvora --root --fps \\n\\\n"},
                                           ListedCase{"WithAName", "  \"Light trails\" halvora -root \\n\\\n"},
                                           ListedCase{"ByItsPath", "/usr/libexec/xscreensaver/halvora -root \\n\\\n"}),
                         NamedBy(&ListedCase::name));

struct RefusedCase {
    std::string name;
    std::string file;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class FileXScreenSaverCannotRead : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(FileXScreenSaverCannotRead, IsRefusedWithItsReason) {
    const ListingEdit added = addHalvora(GetParam().file, kSystem);
    EXPECT_EQ(added.outcome, Outcome::refused);
    EXPECT_NE(added.reason.find("XScreenSaver could not read it"), std::string::npos) << added.reason;
    EXPECT_EQ(removeHalvora(GetParam().file).outcome, Outcome::refused);
}

// The binary case gives its length of 10 because the literal holds zero bytes, which would
// otherwise cut the string short. Its literal is split after 7f since the E that follows would be
// read as another hex digit. One bad line is enough for refusal, even with a valid list below it.
INSTANTIATE_TEST_SUITE_P(
    Table, FileXScreenSaverCannotRead,
    ::testing::Values(RefusedCase{"BinaryData", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10)},
                      RefusedCase{"LineWithoutColon", "timeout: 0:10:00\nthis is no setting\nprograms: maze -root\n"},
                      RefusedCase{"NameWithBlanks", "my timeout: 0:10:00\n"},
                      RefusedCase{"ContinuedIntoAnotherLine", "# a comment \\\nthat goes on\nnot a setting\n"}),
    NamedBy(&RefusedCase::name));

TEST(AddingHalvora, NamesTheLineXScreenSaverCouldNotRead) {
    const ListingEdit added = addHalvora("timeout: 0:10:00\n\nthis is no setting\n", kSystem);
    EXPECT_NE(added.reason.find("line 3 is not \"name: value\" (this is no setting)"), std::string::npos)
        << added.reason;
}

TEST(AddingHalvora, RefusesAFileWithoutListWhenTheSystemsListCannotBeRead) {
    EXPECT_EQ(addHalvora("timeout: 0:10:00\n", std::nullopt).outcome, Outcome::refused);
    EXPECT_EQ(addHalvora(std::nullopt, "*timeout: 0:10:00\n").outcome, Outcome::refused);
    // A file with its own list never needs the system's, so the missing one does not matter here.
    EXPECT_EQ(addHalvora("timeout: 0:10:00\n\nprograms: maze -root\n", std::nullopt).outcome, Outcome::changed);
}

TEST(RemovingHalvora, ChangesNothingWhenItIsNotListed) {
    EXPECT_EQ(removeHalvora(kSettingsHead + kSettingsTail).outcome, Outcome::unchanged);
    EXPECT_EQ(removeHalvora("timeout: 0:10:00\n").outcome, Outcome::unchanged);
}

// Both hacks sit on one physical line, so taking that line out would lose maze as well. The edit
// is refused and the reason leaves the change to the user.
TEST(RemovingHalvora, RefusesWhereItSharesALineWithOtherHacks) {
    const ListingEdit removed = removeHalvora("programs: \\\n  maze -root \\n halvora -root \\n\\\n  qix -root \\n\n");
    EXPECT_EQ(removed.outcome, Outcome::refused);
    EXPECT_NE(removed.reason.find("by hand"), std::string::npos) << removed.reason;
}

}  // namespace
}  // namespace halvora
