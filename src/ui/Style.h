/// The colours and shared pictures of the game's look, and the type through which widgets report.
#pragma once

#include "core/Core.h"
#include "engine/Engine.h"

namespace cardhall {

/// An owner's handler, told a tag or a result code: `{this, &Shop::kxCallback}`.
using Selector = Callback<int>;

inline constexpr Color kBrown{99, 60, 39};
inline constexpr Color kPaleGold{249, 238, 112};

/// Left-aligned lines wrapped to a width.
constexpr TextBox leftBox(float width, float height = 0) {
    return {.width = width, .height = height, .align = Align::Left};
}

/// The file of a picture that many screens share: `commonPicture("bg3.png")`.
inline std::string commonPicture(std::string_view name) {
    return fmt::format("MyRes/Common/Common/{}", name);
}

/// Loads the sheets that every screen relies on.
void loadCommonSheets();

}  // namespace cardhall
