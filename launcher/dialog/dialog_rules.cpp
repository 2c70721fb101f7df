/*
 * Holds the dialog's decisions as functions of their arguments alone, with no shared state and no
 * required order of calls. Input that cannot be used yields an empty result, a default or an
 * outcome value.
 */
#include "dialog/dialog_rules.h"

#include "runtime/number_text.h"

namespace halvora::dialog {
namespace {

inline constexpr int kRepeatListLast = 30;

}  // namespace

std::optional<TwipsPoint> DialogPlace(double screenWidth, double screenHeight, double formWidth, double formHeight) {
    const std::optional<std::int32_t> across = runtime::ToInt32(screenWidth - formWidth);
    const std::optional<std::int32_t> down = runtime::ToInt32(screenHeight - formHeight);
    if (!across || !down) return std::nullopt;
    // A screen of 28800 x 16200 and a form of 6000 x 4200 give left 11400 and top 4000. A form
    // larger than the screen gets negative coordinates.
    return TwipsPoint{*across / 2, *down / 3};
}

OptionLook LookOfKind(std::int16_t kind) {
    OptionLook look;
    if (kind >= 0 && kind < kOptionCount) look.selectedMark = kind;
    look.repeatBoxEnabled = kind == 1;
    look.fileButtonEnabled = kind == 2;
    return look;
}

std::string RepeatText(std::int16_t track) { return runtime::FormatHashHash(track); }

// An item's index equals its track number, which holds only while the list starts at 0 without
// gaps.
std::vector<std::string> RepeatList() {
    std::vector<std::string> items;
    items.reserve(kRepeatListLast + 1);
    for (int track = 0; track <= kRepeatListLast; ++track)
        items.push_back(runtime::FormatHashHash(track));
    return items;
}

std::int16_t RepeatFromText(std::string_view text) {
    const std::optional<double> number = runtime::ParseNumber(text);
    if (!number) return 0;
    return runtime::ToInt16(*number).value_or(0);
}

// The two failures differ: an unread cursor discards `earlier`, while a coordinate out of range
// keeps its part of it. With (5, 7) earlier, a cursor at (40000, 20) gives (5, 20).
AnimationOrigin OriginFromCursor(std::optional<CursorPosition> cursor, AnimationOrigin earlier) {
    if (!cursor) return {};
    AnimationOrigin origin = earlier;
    if (const std::optional<std::int16_t> x = runtime::ToInt16(cursor->x)) origin.x = *x;
    if (const std::optional<std::int16_t> y = runtime::ToInt16(cursor->y)) origin.y = *y;
    return origin;
}

FileChoice ChooseFileSetting(const std::optional<std::string>& ansiPath) {
    if (!ansiPath) return {FileChoice::Outcome::NoAnsiForm, {}};
    // The size counts bytes, not characters, so a two-byte character counts twice; 254 bytes still
    // pass.
    if (ansiPath->size() > kLongestFileSetting) return {FileChoice::Outcome::TooLong, {}};
    return {FileChoice::Outcome::Take, *ansiPath};
}

}  // namespace halvora::dialog
