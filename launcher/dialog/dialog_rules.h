#pragma once
// The settings dialog's rules that need no window: where it stands, which controls an option
// makes usable, what the repeat box shows and what confirming takes from it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvora::dialog {

struct TwipsPoint {
    int left = 0;
    int top = 0;
};

// Centred across, one third of the free height below the top; each difference is rounded to
// a whole number (half to even) before the integer division. Empty when a difference does not
// fit 32 bits, so that the form stays where it is.
std::optional<TwipsPoint> DialogPlace(double screenWidth, double screenHeight, double formWidth, double formHeight);

// Option index and music kind are one number: 0 none, 1 music CD, 2 sound file.
inline constexpr int kOptionCount = 3;

struct OptionLook {
    // The one selected mark; none for a kind other than 0, 1 or 2.
    std::optional<int> selectedMark;
    bool repeatBoxEnabled = false;
    bool fileButtonEnabled = false;
};
OptionLook LookOfKind(std::int16_t kind);

// The repeat box's text for a track number: "##", so 0 is the empty text.
std::string RepeatText(std::int16_t track);
// Its list: the numbers 0 to 30 as "##" — "", "1", ..., "30".
std::vector<std::string> RepeatList();

// What confirming stores from the repeat box's text: the number rounded to a whole number (a
// half to the even neighbour); 0 for a text that is no number or a number that does not fit
// 16 bits signed.
std::int16_t RepeatFromText(std::string_view text);

// Where the opening and closing animations start and end, in screen pixels (16 bits signed).
struct AnimationOrigin {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool operator==(const AnimationOrigin&) const = default;
};
struct CursorPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
// From the cursor position read when the dialog loads: (0, 0) when it could not be read; a
// coordinate beyond 16 bits keeps its `earlier` value.
AnimationOrigin OriginFromCursor(std::optional<CursorPosition> cursor, AnimationOrigin earlier);

// What the file chosen in the Open File dialog gives the settings, which keep the path in the
// ANSI code page in a buffer of 255 bytes with its NUL.
inline constexpr std::size_t kLongestFileSetting = 254;
struct FileChoice {
    enum class Outcome {
        Take,        // `path` becomes the file setting
        TooLong,     // as a failed Open File dialog: nothing changes
        NoAnsiForm,  // the name has no form the settings can keep: the user is told
    };
    Outcome outcome = Outcome::TooLong;
    std::string path;
};
// `ansiPath` is the chosen path in a form of the ANSI code page, if it has one.
FileChoice ChooseFileSetting(const std::optional<std::string>& ansiPath);

}  // namespace halvora::dialog
