/// Packs pictures into a sprite sheet and describes it as a property list.
#pragma once

#include <string>
#include <vector>

#include "art/draw/Bitmap.h"

namespace art {

struct NamedBitmap {
    std::string name;
    Bitmap bitmap;
};

struct Sheet {
    Bitmap texture;
    std::string plist;
};

Sheet packSheet(std::vector<NamedBitmap> frames, const std::string& textureName);

}  // namespace art
