/*
 * Loads one bitmap for each skin on construction and keeps them in an array indexed by the skin's
 * value.
 */
#include "button/skin_pictures.h"

#include "button/button_resources.h"

namespace halvora::button {

HINSTANCE ButtonModule() {
    HMODULE module = nullptr;
    // This function's own address finds the module, be it program or DLL; the unchanged reference
    // count means nobody has to free the handle.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ButtonModule), &module);
    return module;
}

// The index is not checked, so the skin must be one of the kSkinCount values, counted from 0.
int SkinPictures::ResourceId(Skin skin) {
    // In the order of Skin.
    constexpr std::array<int, kSkinCount> kResourceIds = {COMMAND_SKIN_NORMAL,          COMMAND_SKIN_HIGHLIGHT,
                                                          COMMAND_SKIN_PRESSED,         COMMAND_SKIN_SELECTED,
                                                          COMMAND_SKIN_HIGHLIGHTSELECT, COMMAND_SKIN_DISABLE};
    return kResourceIds[static_cast<std::size_t>(skin)];
}

SkinPictures::SkinPictures() {
    const HINSTANCE module = ButtonModule();
    for (int i = 0; i < kSkinCount; ++i)
        pictures_[static_cast<std::size_t>(i)] =
            runtime::Picture::FromResource(module, ResourceId(static_cast<Skin>(i)));
}

}  // namespace halvora::button
