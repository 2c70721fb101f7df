#pragma once
// The bytes of a raw-data resource kept in the program file.
#include <cstddef>
#include <span>

namespace halvora::preview {

// Empty when the program has no such resource. The bytes live as long as the program.
std::span<const std::byte> RawResourceBytes(int id);

}  // namespace halvora::preview
