#pragma once
// The request that the command line makes: its mode letter and the preview's window handle.
#include <cstdint>
#include <string_view>

namespace halvora::startup {

// The second character of the upper-cased argument text; 0 when the text is shorter than two
// characters. The first character may be anything ("/s", "-s", "xs").
wchar_t ModeLetter(std::wstring_view argumentText);

// The preview parent handle: the argument text from its fourth character on, read as a decimal
// number (blanks ignored, reading stops at the first character that cannot belong to it, no
// digits give 0) and taken to the nearest 32-bit integer. Windows writes handles as unsigned
// numbers, so 2^31 to 2^32-1 name the same 32-bit handle as their negative twins; anything
// else that does not fit gives 0.
std::int32_t PreviewHandleValue(std::wstring_view argumentText);

}  // namespace halvora::startup
