#pragma once
// A program's application manifest (its resource 1 of type 24), read back two ways: parsed as
// XML, and as the system's own activation-context reader takes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace halvora::test {

// What a program's manifest must say: the four Windows versions, no dependent assembly (no common
// controls 6), and these DPI settings (an empty text: no such element).
struct ExpectedManifest {
    std::wstring dpiAware;
    std::wstring dpiAwareness;
};

// Whether `program`'s manifest says what is expected, parsed as XML and as the system reads it;
// every difference is named in the failure.
::testing::AssertionResult manifestSays(const std::filesystem::path& program, const ExpectedManifest& expected);

}  // namespace halvora::test
