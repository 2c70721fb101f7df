/*
 * Writes and reads 8-bit RGB pictures through libpng's simplified interface, which reports failure
 * by a zero result and a message in the image structure.
 */
#include <png.h>

#include "png_file.h"

namespace halvora {

bool writeRgbPng(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgb,
                 std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The zero asks for no conversion to 8 bits; width * 3 is the distance between rows in bytes,
    // without padding.
    if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr) == 0) {
        error = "cannot write " + path + ": " + image.message;
        return false;
    }
    return true;
}

bool readRgbPng(const std::string& path, int32_t& width, int32_t& height, std::vector<uint8_t>& rgb,
                std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        error = "cannot read " + path + ": " + image.message;
        return false;
    }
    // Set before PNG_IMAGE_SIZE, which works out the buffer size from the format, and before
    // decoding, which converts to it.
    image.format = PNG_FORMAT_RGB;
    rgb.assign(PNG_IMAGE_SIZE(image), 0);
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        error = "cannot decode " + path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    // Reached after a full decode, so a failed read leaves the caller's width and height
    // untouched.
    width = static_cast<int32_t>(image.width);
    height = static_cast<int32_t>(image.height);
    return true;
}

}  // namespace halvora
