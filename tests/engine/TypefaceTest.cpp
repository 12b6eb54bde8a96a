#include <gtest/gtest.h>

#include "engine/draw/TextLayout.h"

namespace engine {
namespace {

/// Whether every pixel of the text, painted in white, is white.
bool takesItsColor(std::string_view text) {
    const Bitmap painted = paintText(text, 30, {}, kWhite, 1);
    for (std::size_t at = 0; at < painted.pixels.size(); ++at) {
        if (painted.pixels[at] != painted.pixels[at | 3]) return false;
    }
    return true;
}

TEST(TypefaceTest, EmojiHaveTheirOwnColorsButDigitsDoNot) {
    EXPECT_TRUE(takesItsColor("获得20000金币 #*"));
    EXPECT_TRUE(takesItsColor("20000"));
    EXPECT_FALSE(takesItsColor("好😀"));
}

}  // namespace
}  // namespace engine
