#pragma once
// Fixed-length reply buffers: their text is what stands before the first NUL.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace halvora {

template <std::size_t Length>
using FixedText = std::array<char, Length>;

template <std::size_t Length>
std::string textOf(const FixedText<Length>& buffer) {
    const void* nul = std::memchr(buffer.data(), '\0', Length);
    const std::size_t size = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - buffer.data()) : Length;
    return std::string(buffer.data(), size);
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

}  // namespace halvora
