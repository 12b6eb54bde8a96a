/// Measures and paints text. Lines break at line feeds and, in a box, also between Chinese characters.
#pragma once

#include <string_view>

#include "engine/draw/Texture.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// A width or height of 0 is as large as the text needs. Text that a fixed height cannot hold is cut off.
struct TextBox {
    float width = 0;
    float height = 0;
    Align align = Align::Center;
    VerticalAlign vertical = VerticalAlign::Top;
};

/// Glyphs may reach this far outside the measured size, so painted text has a margin of it all round.
inline constexpr float kTextMargin = 2;

Size measureText(std::string_view text, float fontSize, const TextBox& box = {});
/// `density` is pixels for each design unit.
Bitmap paintText(std::string_view text, float fontSize, const TextBox& box, Color color, float density);

}  // namespace engine
