#pragma once
// Decodes a JPEG (JFIF) image with the platform's own imaging component.
#include <cstddef>
#include <optional>
#include <span>

#include "preview/picture.h"

namespace halvora::preview {

// Nothing when the bytes are not an image the platform can decode.
std::optional<Picture> DecodeJpeg(std::span<const std::byte> bytes);

}  // namespace halvora::preview
