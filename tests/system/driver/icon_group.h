#pragma once
// A program's icon group resource: the list of images that one of its icons comes in.
#include <windows.h>

#include <optional>
#include <vector>

namespace halvora::test {

#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width, height, colourCount, reserved;  // a width or height of 0 means 256
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

struct IconGroup {
    WORD type = 0;  // 1 for icons
    std::vector<IconGroupEntry> entries;
};

// The icon group `name` of `module` (a program loaded as a data file); nothing when it has none.
std::optional<IconGroup> iconGroup(HMODULE module, LPCWSTR name);

}  // namespace halvora::test
