/*
 * Looks up a raw-data resource by number and returns a view of it, not a copy.
 */
#include "preview/resource_bytes.h"

#include <windows.h>

namespace halvora::preview {

std::span<const std::byte> RawResourceBytes(int id) {
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(id), RT_RCDATA);
    if (found == nullptr) return {};
    const HGLOBAL loaded = LoadResource(program, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return {};
    // Nothing is freed: the data is part of the loaded program, so the span needs no owner.
    return {static_cast<const std::byte*>(data), SizeofResource(program, found)};
}

}  // namespace halvora::preview
