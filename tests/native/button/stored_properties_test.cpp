// The button's properties through the host's property bag: what is written, in which order,
// and what comes back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "button/command_logic.h"
#include "button/command_skin.h"
#include "recording_surface.h"
#include "runtime/property_bag.h"
#include "support/case_name.h"
#include "support/property_value_name.h"

namespace halvora::button {
namespace {

using runtime::FontDescription;
using runtime::PropertyBag;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::RecordingSurface;
using testing::WatchedTimer;

// The logic holds on to the surface and the timer, so both are declared before it: members are
// built in this order and destroyed in reverse.
struct Instance {
    RecordingSurface surface;
    WatchedTimer timer;
    CommandLogic logic{surface, timer};
};

// An instance loaded with its host from `bag`.
void Load(Instance& instance, const PropertyBag& bag) { instance.logic.ReadProperties(bag, CommandDesignFont()); }

// Saves against the same ambient font that Load passes, so an untouched font counts as default and
// is left out of the bag.
PropertyBag Saved(Instance& instance) {
    PropertyBag bag;
    instance.logic.WriteProperties(bag, CommandDesignFont());
    return bag;
}

TEST(StoredProperties, AnInstanceAtItsDefaultsWritesNothing) {
    Instance instance;
    Load(instance, PropertyBag{});
    // Loading from an empty bag sets the caption to "Command1", which would be written. Putting
    // "Command" back on the surface is what makes this instance fully default.
    instance.surface.caption = L"Command";
    EXPECT_THAT(Saved(instance).Keys(), IsEmpty());
}

// There is no Load here on purpose: a new instance is still disabled with FirstRun 0, and both
// differ from what the bag leaves out. The back style of 0 is stored under the key Visible.
TEST(StoredProperties, EveryValueOffItsDefaultIsWrittenInOrder) {
    Instance instance;
    instance.surface.caption = L"設定";
    instance.surface.font->name = L"Tahoma";
    instance.surface.colour = 0x00FF0000;
    instance.surface.backStyle = 0;
    // Enabled false and FirstRun 0, as created.
    EXPECT_THAT(Saved(instance).Keys(), ElementsAre("Enabled", "Caption", "FirstRun", "Font", "FontColour", "Visible"));
}

// The text left out on writing and the text assumed on reading differ, so `written` and `readBack`
// are separate fields.
struct CaptionCase {
    std::wstring written;
    std::wstring readBack;
    bool stored;
};

class CaptionRoundTrip : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionRoundTrip, ComesBackAsStored) {
    Instance first;
    Load(first, PropertyBag{});
    first.logic.SetCaption(GetParam().written);
    const PropertyBag bag = Saved(first);
    // Checked apart from the text read back: a missing key and a stored "Command1" give the same
    // caption, so the text alone could not tell them apart.
    EXPECT_EQ(bag.Contains("Caption"), GetParam().stored);

    Instance second;
    Load(second, bag);
    EXPECT_EQ(second.logic.Caption(), GetParam().readBack);
}

// "Command" is left out and so returns as "Command1". The comparison minds case, since "command"
// is stored, and an empty caption is stored too instead of being taken for a missing one.
INSTANTIATE_TEST_SUITE_P(Captions, CaptionRoundTrip,
                         ::testing::Values(CaptionCase{L"Command", L"Command1", false},
                                           CaptionCase{L"command", L"command", true},
                                           CaptionCase{L"Command1", L"Command1", true},
                                           CaptionCase{L"設定", L"設定", true}, CaptionCase{L"ｷｬﾝｾﾙ", L"ｷｬﾝｾﾙ", true},
                                           CaptionCase{L"", L"", true}),
                         test::NamedBy([](const CaptionCase& c) {
                             return c.written.empty() ? std::string("Empty") : test::Spelled(c.written);
                         }));

TEST(StoredProperties, FirstRunZeroIsStoredAndComesBackForcingBlackText) {
    Instance first;
    first.logic.SetEnabled(true);  // enabled, but its Enabled never read: FirstRun stays 0
    PropertyBag bag = Saved(first);
    ASSERT_TRUE(bag.Contains("FirstRun"));
    EXPECT_TRUE(runtime::SameValue(*bag.Find("FirstRun"), std::uint8_t{0}));
    EXPECT_FALSE(bag.Contains("Enabled"));
    // Red in the bag and green on the second surface are both different from black, so a final
    // colour of 0 can only come from FirstRun 0 overriding them.
    bag.Set("FontColour", std::int32_t{0x0000FF});

    Instance second;
    second.surface.colour = 0x00FF00;
    Load(second, bag);
    EXPECT_EQ(second.logic.FirstRun(), 0);
    EXPECT_TRUE(second.logic.EnabledField());
    EXPECT_EQ(second.surface.colour, 0u);
    EXPECT_THAT(second.surface.paints, ElementsAre(testing::Paint{Skin::Normal, false}));
}

// Loading an empty bag sets FirstRun to 1, which is the value left out on writing. Since it reads
// back as 1 and not 0, the stored colour survives the load.
TEST(StoredProperties, FirstRunOneIsNotWrittenAndAColourComesBack) {
    Instance first;
    Load(first, PropertyBag{});
    first.logic.SetFontColour(0x00C0FFEE);
    const PropertyBag bag = Saved(first);
    EXPECT_FALSE(bag.Contains("FirstRun"));

    Instance second;
    Load(second, bag);
    EXPECT_EQ(second.logic.FirstRun(), 1);
    EXPECT_EQ(second.surface.colour, 0x00C0FFEEu);
}

// Size, weight, italic and charset all differ from the design font here, so copying more than the
// name would fail the comparison with `expected`.
TEST(StoredProperties, AStoredFontGivesOnlyItsFaceName) {
    FontDescription stored;
    stored.name = L"Tahoma";
    stored.size = 14.25;
    stored.weight = 700;
    stored.italic = true;
    stored.charset = 0;
    PropertyBag bag;
    bag.Set("font", stored);

    Instance instance;
    // Keeps a second handle to the label's font. The last check compares the handles and not the
    // contents, so replacing the font object would fail even if the new one were equal.
    const FontObject labelFont = instance.surface.font;
    Load(instance, bag);
    FontDescription expected = CommandDesignFont();
    expected.name = L"Tahoma";
    EXPECT_EQ(*instance.surface.font, expected);
    EXPECT_EQ(instance.surface.font, labelFont) << "the label keeps its own font object";
}

TEST(StoredProperties, MissingFontGivesTheAmbientFacename) {
    FontDescription ambient = CommandDesignFont();
    ambient.name = L"Arial";
    // A size unlike the label's own 9.75, to show that the ambient font too passes on nothing but
    // its name.
    ambient.size = 20;
    Instance instance;
    instance.logic.ReadProperties(PropertyBag{}, ambient);
    EXPECT_EQ(instance.surface.font->name, L"Arial");
    EXPECT_EQ(instance.surface.font->size, 9.75);
}

TEST(StoredProperties, AFontEqualToTheAmbientFontIsNotWritten) {
    Instance instance;
    Load(instance, PropertyBag{});
    EXPECT_FALSE(Saved(instance).Contains("Font"));
    // A change of size alone makes the font count as different, although a later load takes just
    // the name from it.
    instance.surface.font->size = 12;
    EXPECT_TRUE(Saved(instance).Contains("Font"));
}

// The values also come in other types than the logic writes: the colour as the text "255" is
// converted to a number. The two extent keys are not checked afterwards; they are there to show
// that they do not disturb the rest.
TEST(StoredProperties, KeyCaseIsIgnored) {
    PropertyBag bag;
    bag.Set("_extentx", std::int32_t{1931});
    bag.Set("_extenty", std::int32_t{661});
    bag.Set("caption", std::wstring(L"その他の作品"));
    bag.Set("ENABLED", false);
    bag.Set("fontcolour", std::wstring(L"255"));
    bag.Set("vIsIbLe", std::int16_t{0});

    Instance instance;
    Load(instance, bag);
    EXPECT_EQ(instance.surface.caption, L"その他の作品");
    EXPECT_FALSE(instance.logic.EnabledField());
    EXPECT_EQ(instance.surface.colour, 255u);
    EXPECT_EQ(instance.surface.backStyle, 0);
}

TEST(StoredProperties, TheDialogsButtonsLoadEnabledBlackOpaqueAndPaintNormal) {
    PropertyBag bag;
    bag.Set("caption", std::wstring(L"設定"));
    FontDescription font = CommandDesignFont();
    font.size = 9;
    bag.Set("font", font);

    Instance instance;
    // Grey text and a back style of 0 are put on the surface first, so the checks prove that
    // missing keys set black and opaque and do not just leave the surface as it was.
    instance.surface.colour = 0x00808080;
    instance.surface.backStyle = 0;
    Load(instance, bag);
    EXPECT_TRUE(instance.logic.EnabledField());
    EXPECT_EQ(instance.logic.FirstRun(), 1);
    EXPECT_EQ(instance.surface.colour, 0u);
    EXPECT_EQ(instance.surface.backStyle, 1);
    EXPECT_THAT(instance.surface.paints, ElementsAre(testing::Paint{Skin::Normal, false}));
}

// One row names a single property and a value it cannot take. The same key may appear in several
// rows.
struct Unconvertible {
    const char* key;
    runtime::PropertyValue value;
};

class UnconvertibleValue : public ::testing::TestWithParam<Unconvertible> {};

// The four properties first get good values that differ from the starting state, then one of them
// is replaced by the bad value. The other three must still arrive, so one failed conversion must
// not end the load.
TEST_P(UnconvertibleValue, LeavesItsTargetUnchanged) {
    Instance instance;  // disabled, FirstRun 0
    instance.surface.colour = 0x00123456;
    instance.surface.backStyle = 0;
    PropertyBag bag;
    bag.Set("Enabled", true);
    bag.Set("FirstRun", std::uint8_t{7});  // not 0, so that RefreshLook keeps the colour
    bag.Set("FontColour", std::int32_t{0x00ABCDEF});
    bag.Set("Visible", std::int16_t{1});
    // Has to come after the good values, as it replaces the one under the same key.
    bag.Set(GetParam().key, GetParam().value);
    Load(instance, bag);

    const std::string key = GetParam().key;
    EXPECT_EQ(instance.logic.EnabledField(), key != "Enabled");
    EXPECT_EQ(instance.logic.FirstRun(), key == "FirstRun" ? 0 : 7);
    // FirstRun left at 0 makes RefreshLook force black text.
    const std::uint32_t colour = key == "FontColour" ? 0x00123456u : key == "FirstRun" ? 0u : 0x00ABCDEFu;
    EXPECT_EQ(instance.surface.colour, colour);
    EXPECT_EQ(instance.surface.backStyle, key == "Visible" ? 0 : 1);
}

// The rows fail at different points: text that is no number or truth value, numbers too large for
// the target (256 for 8 bits, 70000 for 16), and values that convert but are refused. "&H1000000"
// has 1 in its top byte, and a back style of 2 makes SetBackStyle throw; the load must go on after
// that.
INSTANTIATE_TEST_SUITE_P(Values, UnconvertibleValue,
                         ::testing::Values(Unconvertible{"Enabled", std::wstring(L"perhaps")},
                                           Unconvertible{"FirstRun", std::wstring(L"one")},
                                           Unconvertible{"FirstRun", std::int16_t{256}},
                                           Unconvertible{"FirstRun", true},  // -1 does not fit 8 bits
                                           Unconvertible{"FontColour", std::wstring(L"red")},
                                           Unconvertible{"FontColour", std::wstring(L"&H1000000")},  // no colour
                                           Unconvertible{"Visible", std::wstring(L"yes")},
                                           Unconvertible{"Visible", std::int16_t{2}},  // refused by the surface
                                           Unconvertible{"Visible", std::int32_t{70000}}),
                         test::NamedBy([](const Unconvertible& row) {
                             // The parentheses matter: the key is a plain C string, and two of
                             // those cannot be added. Joining the space to the std::string first
                             // makes the whole sum a string.
                             return row.key + (" " + test::PropertyValueName(row.value));
                         }));

TEST(StoredProperties, ReadingAndWritingEndWithRefreshLook) {
    Instance instance;
    Load(instance, PropertyBag{});
    instance.logic.Initialize();
    instance.logic.MouseMove();
    // Drops the paints made by loading, initialising and the mouse move, so the one left must come
    // from WriteProperties.
    instance.surface.paints.clear();
    PropertyBag bag;
    instance.logic.WriteProperties(bag, CommandDesignFont());
    // The hover shade is still on: saving repaints the button in its present state and does not
    // reset the highlight.
    EXPECT_THAT(instance.surface.paints, ElementsAre(testing::Paint{Skin::Normal, true}));
    EXPECT_EQ(instance.logic.ButtonState(), kStateHighLight);
}

}  // namespace
}  // namespace halvora::button
