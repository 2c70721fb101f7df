#include "button/skin_pictures.h"

#include "button/button_resources.h"

namespace halvora::button {

HINSTANCE ButtonModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ButtonModule), &module);
    return module;
}

int SkinPictures::ResourceId(Skin skin) {
    switch (skin) {
        case Skin::Normal:
            return COMMAND_SKIN_NORMAL;
        case Skin::HighLight:
            return COMMAND_SKIN_HIGHLIGHT;
        case Skin::Pressed:
            return COMMAND_SKIN_PRESSED;
        case Skin::Selected:
            return COMMAND_SKIN_SELECTED;
        case Skin::HighLightSelect:
            return COMMAND_SKIN_HIGHLIGHTSELECT;
        case Skin::Disable:
            return COMMAND_SKIN_DISABLE;
    }
    return COMMAND_SKIN_NORMAL;
}

SkinPictures::SkinPictures() {
    const HINSTANCE module = ButtonModule();
    for (int i = 0; i < kSkinCount; ++i)
        pictures_[static_cast<std::size_t>(i)] =
            runtime::Picture::FromResource(module, ResourceId(static_cast<Skin>(i)));
}

}  // namespace halvora::button
