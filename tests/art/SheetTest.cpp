#include "art/output/Sheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <pugixml.hpp>

namespace art {
namespace {

/// No two pixels of any two such bitmaps are alike.
Bitmap marked(Size size, std::uint32_t id) {
    Bitmap bitmap(size);
    for (int i = 0; i < size.w * size.h; ++i) bitmap.pixels()[i] = id << 24 | i;
    return bitmap;
}

std::string valueOf(const pugi::xml_document& plist, const std::string& frame, const std::string& key) {
    const std::string query = fmt::format(
        "/plist/dict/key[.='frames']/following-sibling::dict[1]/key[.='{}']/following-sibling::dict[1]"
        "/key[.='{}']/following-sibling::*[1]",
        frame, key);
    return plist.select_node(query.c_str()).node().text().get();
}

// An overlap, a wrong rectangle or a missing margin each shows up as a foreign pixel.
TEST(Sheet, EveryFrameLiesWhereThePlistSaysInsideABorderOfItsOwnEdge) {
    std::vector<NamedBitmap> frames = {{"wide.png", marked({900, 3}, 200)}, {"dot.png", marked({1, 1}, 201)}};
    for (int i = 1; i <= 60; ++i)
        frames.push_back({fmt::format("f{}.png", i), marked({1 + i * 37 % 90, 1 + i * 53 % 70}, i)});

    const Sheet sheet = packSheet(frames, "sheet.png");

    pugi::xml_document plist;
    ASSERT_TRUE(plist.load_string(sheet.plist.c_str()));
    for (const auto& [name, bitmap] : frames) {
        SCOPED_TRACE(name);
        int left = 0, top = 0, w = 0, h = 0;
        ASSERT_EQ(
            std::sscanf(valueOf(plist, name, "frame").c_str(), "{{%d,%d},{%d,%d}}", &left, &top, &w, &h), 4);
        ASSERT_EQ(std::pair(w, h), std::pair(bitmap.size().w, bitmap.size().h));
        EXPECT_EQ(valueOf(plist, name, "sourceSize"), fmt::format("{{{},{}}}", w, h));
        ASSERT_TRUE(left > 0 && top > 0 && left + w < sheet.texture.size().w &&
                    top + h < sheet.texture.size().h);
        for (int y = -1; y <= h; ++y) {
            for (int x = -1; x <= w; ++x) {
                ASSERT_EQ(sheet.texture.at(left + x, top + y),
                          bitmap.at(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
            }
        }
    }
}

TEST(Sheet, AnEmptySheetStillHasATexture) {
    EXPECT_TRUE(packSheet({}, "empty.png").texture.png().starts_with("\x89PNG"));
}

}  // namespace
}  // namespace art
