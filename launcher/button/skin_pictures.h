#pragma once
// The six hidden skin pictures of one control, loaded from the program's resources.
#include <windows.h>

#include <array>

#include "button/command_skin.h"
#include "runtime/picture.h"

namespace halvora::button {

class SkinPictures {
public:
    SkinPictures();

    // Null when the picture could not be loaded.
    HBITMAP Picture(Skin skin) const { return pictures_[static_cast<std::size_t>(skin)].Handle(); }

    // The resource id of a skin's picture.
    static int ResourceId(Skin skin);

private:
    std::array<runtime::Picture, kSkinCount> pictures_;
};

// The module that holds the button's resources: the one this code is linked into.
HINSTANCE ButtonModule();

}  // namespace halvora::button
