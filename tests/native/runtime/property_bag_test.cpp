/*
 * Checks a property bag and the conversions of the values it holds. WriteProperty compares a value
 * with its default through the rules of SameValue and stores only what differs, and ReadProperty
 * hands back the caller's default for a key that is not there. Reader and writer therefore have to
 * use the same default, or a value left out would come back changed. The later tests cover that
 * comparison and the conversions to booleans, whole numbers and text.
 */
#include "runtime/property_bag.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"
#include "support/property_value_name.h"

namespace halvora::runtime {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(PropertyBag, AValueEqualToItsDefaultIsNotWrittenAndAMissingKeyReadsAsTheDefault) {
    PropertyBag bag;
    // The byte 1 and the text "1" count as equal although their types differ, so nothing is
    // stored.
    bag.WriteProperty("FirstRun", std::uint8_t{1}, std::wstring(L"1"));
    bag.WriteProperty("Enabled", true, true);
    bag.WriteProperty("FontColour", std::int32_t{0}, std::wstring(L"0"));
    EXPECT_THAT(bag.Keys(), IsEmpty());
    EXPECT_TRUE(SameValue(bag.ReadProperty("FirstRun", std::wstring(L"1")), std::wstring(L"1")));
}

TEST(PropertyBag, KeysMatchWithoutRegardToCaseAndKeepTheirFirstSpelling) {
    PropertyBag bag;
    bag.Set("caption", std::wstring(L"設定"));
    bag.Set("CAPTION", std::wstring(L"ｷｬﾝｾﾙ"));
    // The second Set replaced the value under the existing key; the new spelling added no second
    // entry.
    EXPECT_THAT(bag.Keys(), ElementsAre("caption"));
    EXPECT_EQ(std::get<std::wstring>(bag.ReadProperty("Caption", std::wstring(L"Command1"))), L"ｷｬﾝｾﾙ");
}

TEST(PropertyBag, WritingTheDefaultOverAStoredValueTakesTheKeyOut) {
    PropertyBag bag;
    // 0 differs from the default "1", so this one is stored.
    bag.WriteProperty("Visible", std::int16_t{0}, std::wstring(L"1"));
    ASSERT_TRUE(bag.Contains("visible"));
    // Now value and default agree. Merely skipping the write would leave the old 0 in place to be
    // read later, so the key has to go.
    bag.WriteProperty("Visible", std::int16_t{1}, std::wstring(L"1"));
    EXPECT_FALSE(bag.Contains("Visible"));
}

struct Equality {
    PropertyValue a, b;
    bool same;
};

class SameValueTest : public ::testing::TestWithParam<Equality> {};

TEST_P(SameValueTest, ComparesByValue) {
    EXPECT_EQ(SameValue(GetParam().a, GetParam().b), GetParam().same);
    // The same pair the other way round: the result must not depend on which side is the default.
    EXPECT_EQ(SameValue(GetParam().b, GetParam().a), GetParam().same);
}

// The remaining fields keep their initial values, so two fonts made here differ only by name or
// size.
FontDescription Font(const wchar_t* name, double size) {
    FontDescription font;
    font.name = name;
    font.size = size;
    return font;
}

// A text is compared with a number by its numeric value, so " 1 " equals 1, but "abc" is no number
// and does not equal 0. Two texts must agree in case as well. True equals -1, and a font never
// equals a text, not even its own name.
INSTANTIATE_TEST_SUITE_P(Values, SameValueTest,
                         ::testing::Values(Equality{std::uint8_t{1}, std::wstring(L"1"), true},
                                           Equality{std::int32_t{0}, std::wstring(L"0"), true},
                                           Equality{std::int16_t{1}, std::wstring(L" 1 "), true},
                                           Equality{std::int16_t{2}, std::wstring(L"1"), false},
                                           Equality{true, std::int16_t{-1}, true},
                                           Equality{false, std::int32_t{0}, true},
                                           Equality{std::wstring(L"Command"), std::wstring(L"Command"), true},
                                           Equality{std::wstring(L"Command"), std::wstring(L"command"), false},
                                           Equality{std::wstring(L"abc"), std::int32_t{0}, false},
                                           Equality{Font(L"Arial", 9), Font(L"Arial", 9), true},
                                           Equality{Font(L"Arial", 9), Font(L"Arial", 10), false},
                                           Equality{Font(L"Arial", 9), std::wstring(L"Arial"), false}),
                         test::NamedBy([](const Equality& e) {
                             // The name carries both values and the expected result, so a failing
                             // pair can be told from the test list.
                             return test::PropertyValueName(e.a) + " and " + test::PropertyValueName(e.b) +
                                    (e.same ? " same" : " different");
                         }));

TEST(PropertyValueConversion, Booleans) {
    EXPECT_EQ(ToBoolean(std::wstring(L"True")), true);
    EXPECT_EQ(ToBoolean(std::wstring(L" false")), false);
    // An empty optional is not equal to false, so this also proves that the conversion succeeded.
    EXPECT_EQ(ToBoolean(std::wstring(L"0")), false);
    EXPECT_EQ(ToBoolean(std::int16_t{-1}), true);
    // Anything other than zero is true; no rounding to 1 or -1 is needed first.
    EXPECT_EQ(ToBoolean(2.5), true);
    EXPECT_EQ(ToBoolean(std::wstring(L"yes")), std::nullopt);
}

TEST(PropertyValueConversion, NumbersRoundHalfToEvenAndMustFit) {
    EXPECT_EQ(ToByte(std::wstring(L"255")), 255);
    // The half goes to the even neighbour, 2, and not up to 3.
    EXPECT_EQ(ToByte(2.5), 2);
    EXPECT_EQ(ToByte(std::int32_t{256}), std::nullopt);
    EXPECT_EQ(ToByte(std::int16_t{-1}), std::nullopt);
    // Four hex digits are taken as a signed 16-bit value, which is why this fits where 32768 below
    // does not.
    EXPECT_EQ(ToInteger(std::wstring(L"&HFFFF")), -1);
    EXPECT_EQ(ToInteger(std::int32_t{32768}), std::nullopt);
    // Eight hex digits fill all 32 bits, so the top bit makes the value negative: -2147483633.
    EXPECT_EQ(ToLong(std::wstring(L"&H8000000F")), static_cast<std::int32_t>(0x8000000F));
    EXPECT_EQ(ToLong(true), -1);
    EXPECT_EQ(ToLong(std::wstring(L"１２")), std::nullopt);  // full-width digits are no number here
    // The whole text has to be a number; leading digits alone are not enough.
    EXPECT_EQ(ToLong(std::wstring(L"12ab")), std::nullopt);
}

TEST(PropertyValueConversion, Texts) {
    EXPECT_EQ(ToText(std::int32_t{-5}), L"-5");
    // No blank is put in front of a positive number, unlike in WriteNumber.
    EXPECT_EQ(ToText(0.5), L"0.5");
    EXPECT_EQ(ToText(true), L"True");
    // A font turns into its name alone; the size is lost.
    EXPECT_EQ(ToText(Font(L"ＭＳ Ｐゴシック", 9.75)), L"ＭＳ Ｐゴシック");
}

}  // namespace
}  // namespace halvora::runtime
