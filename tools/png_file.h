#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace halvora {

// Writes RGB rows, top row first, as an 8-bit PNG. False, with the reason, on failure.
bool writeRgbPng(const std::string& path, int32_t width, int32_t height, const std::vector<uint8_t>& rgb,
                 std::string& error);

// Reads a PNG as 8-bit RGB rows, top row first. False, with the reason, on failure.
bool readRgbPng(const std::string& path, int32_t& width, int32_t& height, std::vector<uint8_t>& rgb,
                std::string& error);

}  // namespace halvora
