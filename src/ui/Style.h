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

/// Adds the picture that fills a screen behind all else, at its centre. Where a window of an unusual shape
/// would leave an edge bare, the picture is scaled up, evenly, until it covers the screen.
Sprite& addBackground(Node& screen, std::string_view picture);

/// Widens a bar that runs from one edge of the screen to the other where the screen is wider than its
/// picture. A bar looks the same all along, so only its ends, which lie at the edges, move out.
void spanWidth(Sprite& bar, float width);

}  // namespace cardhall
