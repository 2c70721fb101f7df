#pragma once
// Decodes a JPEG (JFIF) image with the platform's own imaging component.
#include <cstddef>
#include <span>

#include "runtime/picture.h"

namespace halvora::preview {

// An empty picture when the bytes are not an image the platform can decode.
runtime::Picture DecodeJpeg(std::span<const std::byte> bytes);

}  // namespace halvora::preview
