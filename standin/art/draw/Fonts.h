/// Turns text into outlines and bitmaps. Safe to call from any thread.
#pragma once

#include <string>

#include "art/draw/Bitmap.h"
#include "art/draw/Paint.h"
#include "art/draw/Shape.h"

namespace art {

/// One line of bold letters, one unit high, starting at x 0 and centred on y 0.
struct Lettering {
    Shape outline;
    double width;
};

Lettering letteringOf(const std::string& text, bool serif);

/// A colour emoji at the font's own resolution.
Bitmap emojiBitmap(const std::string& emoji);

/// Wrapped Pango markup.
Bitmap paragraphBitmap(const std::string& markup, Size size, double fontSize, Color color);

}  // namespace art
