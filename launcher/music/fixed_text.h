#pragma once
// Fixed-length reply buffers: their text is what stands before the first NUL.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace halvora::music {

template <std::size_t Length>
using FixedText = std::array<char, Length>;

template <std::size_t Length>
std::string textOf(const FixedText<Length>& buffer) {
    return std::string(buffer.begin(), std::find(buffer.begin(), buffer.end(), '\0'));
}

// Ready for a platform reply: a call may leave the buffer as it was (a failed one often
// does), and an older reply must then not be read as the new one.
template <std::size_t Length>
char* clearedForReply(FixedText<Length>& buffer) {
    buffer.fill('\0');
    return buffer.data();
}

// The text of a platform reply: one that ran up to the buffer's end is cut before the last
// character, the place of its NUL.
template <std::size_t Length>
std::string replyTextOf(const FixedText<Length>& buffer) {
    static_assert(Length > 0);
    return std::string(buffer.begin(), std::find(buffer.begin(), buffer.end() - 1, '\0'));
}

// Compares the buffer's first characters, NULs included, with `word`.
template <std::size_t Length>
bool beginsWith(const FixedText<Length>& buffer, std::string_view word) {
    return word.size() <= Length && std::string_view(buffer.data(), word.size()) == word;
}

template <std::size_t Length>
constexpr std::uint32_t sizeOf(const FixedText<Length>&) {
    return static_cast<std::uint32_t>(Length);
}

}  // namespace halvora::music
