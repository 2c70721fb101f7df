/*
 * Finds a program's icon group resource and copies its entries into a vector, so the result
 * outlives the module; the resource's size is checked before its entries are read.
 */
#include "driver/icon_group.h"

namespace halvora::test {
namespace {

#pragma pack(push, 2)
struct GroupHeader {
    WORD reserved, type, count;
};
#pragma pack(pop)

}  // namespace

std::optional<IconGroup> iconGroup(HMODULE module, LPCWSTR name) {
    const HRSRC found = FindResourceW(module, name, MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    if (!found) return std::nullopt;
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    const DWORD size = SizeofResource(module, found);
    if (!bytes || size < sizeof(GroupHeader)) return std::nullopt;
    const auto* header = reinterpret_cast<const GroupHeader*>(bytes);
    // Packed to 2, the header takes 6 bytes and an entry 14, so three images need 6 + 3 * 14 = 48.
    if (size < sizeof(GroupHeader) + header->count * sizeof(IconGroupEntry)) return std::nullopt;
    const auto* first = reinterpret_cast<const IconGroupEntry*>(bytes + sizeof(GroupHeader));
    return IconGroup{header->type, {first, first + header->count}};
}

}  // namespace halvora::test
