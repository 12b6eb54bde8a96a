/*
 * Draws small scenes into a window of 100 x 100 and compares single pixels with the colours
 * expected there. Pictures are made as PNG files in a temporary folder, which the fixture sets as
 * the asset root before a test loads one. A test builds nodes and then samples a frame as a string
 * with one letter for each point, so a wrong layer, clip or turn shows up as a wrong letter. Label
 * sizes are checked without a scene.
 */
#include <fstream>

#include "engine/base/Files.h"
#include "engine/draw/ImageFile.h"
#include "support/StageTest.h"
#include "support/TempDir.h"

namespace support {
namespace {

using testing::HasSubstr;

// A marker rather than a colour to look for: writeQuarters() gives pixels of exactly this value
// alpha 0, and all others alpha 255.
constexpr Color kClear{1, 2, 3};

struct DrawingTest : StageTest {
    DrawingTest() : StageTest(Size(100, 100)) {
        // Window and design size are equal, so one point is one pixel, which the arithmetic in
        // colorsAt() relies on.
        director().setDesignSize({100, 100});
        assets().setRoot(folder.path());
        std::filesystem::create_directory(folder.path() / "art");
    }

    /// Writes a picture of 20 x 20 whose quarters are, as one reads, these colours.
    void writeQuarters(const std::string& name, std::array<Color, 4> quarters) {
        Bitmap bitmap{20, 20};
        for (int i = 0; i < 400; ++i) {
            // Rows come from the top. For i = 215 this is 1 * 2 + 15 / 10 = 3, the lower right
            // quarter.
            const Color c = quarters[i / 200 * 2 + i % 20 / 10];
            bitmap.pixels.insert(bitmap.pixels.end(), {c.r, c.g, c.b, std::uint8_t(c == kClear ? 0 : 255)});
        }
        // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
        ASSERT_TRUE(savePng(bitmap, folder.path() / name));
    }

    /// The initials of the colours at these points; k is black.
    std::string colorsAt(std::initializer_list<Point> points) {
        const Bitmap bitmap = pixels();
        std::string initials;
        for (const Point point : points) {
            // Points count y upwards but bitmap rows run down, so (5, 5) is column 5 of row 94.
            const auto* pixel = &bitmap.pixels[4 * static_cast<int>((99 - point.y) * 100 + point.x)];
            // Each channel counts as on from 128 up, giving a three-bit index: yellow is 4 + 2 + 0
            // = 6, 'y'.
            initials += "kbgcrmyw"[pixel[0] / 128 * 4 + pixel[1] / 128 * 2 + pixel[2] / 128];
        }
        return initials;
    }

    // The middles of the quarters of a 20 x 20 picture centred at (50, 50), in the order
    // writeQuarters() takes them.
    std::string quarterColors() { return colorsAt({{45, 55}, {55, 55}, {45, 45}, {55, 45}}); }

    TempDir folder;
};

TEST_F(DrawingTest, OrderIsZThenInsertionWithNegativeZBehindTheParent) {
    auto& parent = scene().add<ColorLayer>({}, kRed, 255, Size(60, 100));
    parent.add<ColorLayer>({.z = 1}, kYellow, 255, Size(10, 100));
    parent.add<ColorLayer>({}, kWhite, 255, Size(40, 100));
    parent.add<ColorLayer>({}, kGreen, 255, Size(20, 100));
    parent.add<ColorLayer>({.z = -1}, kBlue, 255, Size(80, 100));
    // Each layer is wider than the one in front of it, so every point shows the next one down:
    // green hides white because it was added later, and blue shows only beyond the parent's edge
    // at 60.
    EXPECT_EQ(colorsAt({{5, 5}, {15, 5}, {30, 5}, {50, 5}, {70, 5}, {90, 5}}), "ygwrbk");
}

TEST_F(DrawingTest, ScissorsAndMasksNest) {
    writeQuarters("art/top.png", {kWhite, kWhite, kClear, kClear});
    writeQuarters("art/left.png", {kWhite, kClear, kWhite, kClear});
    auto& outer = scene().add<ScissorLayer>({.at = {10, 0}}, Size(80, 100));
    // Being inside the outer scissor, which starts at x = 10, the mask is centred at 50 in the
    // window and lets only the upper half through.
    auto& top = outer.add<MaskNode>({.at = {40, 50}}, "art/top.png", Size(100, 100));
    top.add<ColorLayer>({}, kBlue, 255);
    auto& inner = top.add<ScissorLayer>({}, Size(100, 80));
    inner.add<MaskNode>({.at = {50, 50}}, "art/left.png", Size(100, 100)).add<ColorLayer>({}, kRed, 255);
    top.add<ColorLayer>({.at = {70, 0}}, kGreen, 255);
    scene().add<ColorLayer>({}, kWhite, 255, Size(100, 10));

    // Red needs all four clips. At (20, 90) the inner scissor, 80 high, cuts it off, and at (60,
    // 60) the left mask does, so blue shows.
    EXPECT_EQ(colorsAt({{20, 60}, {20, 90}, {60, 60}, {80, 60}}), "rbbg");
    // The white strip is a sibling of the outer scissor, so its showing at (5, 5) proves that the
    // clips end with their nodes.
    EXPECT_EQ(colorsAt({{5, 60}, {95, 60}, {20, 30}, {80, 30}, {5, 5}}), "kkkkw");
}

TEST_F(DrawingTest, SpritesFlipTurnAndComeFromSheets) {
    writeQuarters("art/sheet.png", {kRed, kGreen, kBlue, kWhite});
    auto& sprite = scene().add<Sprite>({.at = {50, 50}}, "art/sheet.png");
    EXPECT_EQ(quarterColors(), "rgbw");
    sprite.setFlip(true);
    EXPECT_EQ(quarterColors(), "grwb");
    sprite.setFlip(false);
    sprite.setRotation(90);
    // Positive angles turn clockwise: the lower left blue moves to the upper left.
    EXPECT_EQ(quarterColors(), "brwg");
    sprite.setRotation(0);

    std::ofstream(folder.path() / "art/sheet.plist") << R"(<plist><dict><key>frames</key><dict>
        <key>turned.png</key><dict><key>frame</key><string>{{0,0},{20,20}}</string><key>rotated</key><true/></dict>
        <key>trimmed.png</key><dict><key>frame</key><string>{{10,0},{10,10}}</string>
            <key>offset</key><string>{-5,-5}</string><key>sourceSize</key><string>{20,20}</string></dict>
        </dict></dict></plist>)";
    pictures().loadSheet("art/sheet.plist");
    sprite.setPicture("turned.png");
    // A frame marked as rotated lies clockwise in the sheet, so it is drawn turned back: green,
    // upper right in the sheet, comes to the upper left.
    EXPECT_EQ(quarterColors(), "gwrb");
    sprite.setPicture("trimmed.png");
    // The frame is the green quarter alone. The offset of (-5, -5) from the middle of the 20 x 20
    // source size puts it at the lower left, since y counts upwards.
    EXPECT_EQ(quarterColors(), "kkgk");

    pictures().trim(0);
    EXPECT_EQ(quarterColors(), "kkgk") << "an evicted texture comes back";
}

TEST_F(DrawingTest, RadialProgressSweepsFromTwelveOClock) {
    writeQuarters("art/ring.png", {kRed, kGreen, kBlue, kWhite});
    scene().add<RadialProgress>({.at = {50, 50}, .tag = 1}, "art/ring.png").setPercent(50);
    EXPECT_EQ(quarterColors(), "kgkw");
    // The shared tag makes this take the place of the first one, whose green upper right would
    // otherwise still show.
    scene()
        .replace<RadialProgress>({.at = {50, 50}, .tag = 1}, "art/ring.png",
                                 RadialProgress::Direction::Anticlockwise)
        .setPercent(75);
    EXPECT_EQ(quarterColors(), "rkbw");
}

TEST_F(DrawingTest, BadFilesAreLoggedAndDrawAPlaceholder) {
    std::string log;
    // The sink holds a reference to the local log, so it has to be reset before the test returns.
    setLogSink([&](LogLevel, std::string_view line) { log += line; });
    std::ofstream(folder.path() / "art/bad.plist") << "<plist><dict><key>frames";
    std::ofstream(folder.path() / "art/bad.png") << "no picture";
    writeQuarters("art/cut.png", {kRed, kRed, kRed, kRed});
    // The PNG signature and header chunk take 33 bytes, so the header survives and the picture
    // data is gone.
    std::filesystem::resize_file(folder.path() / "art/cut.png", 40);

    pictures().loadSheet("art/bad.plist");
    for (const char* name : {"art/bad.png", "art/cut.png", "absent.png"}) {
        scene().replace<Sprite>({.at = {50, 50}, .tag = 1}, name);
        EXPECT_EQ(colorsAt({{50, 50}}), "m") << name;
        EXPECT_THAT(log, HasSubstr(name));
    }
    setLogSink({});
    EXPECT_THAT(log, HasSubstr("bad.plist"));
    // Files that exist but cannot be decoded do not count as missing.
    EXPECT_THAT(pictures().missing(), testing::ElementsAre("absent.png"));
    pictures().clearMissing();
}

TEST_F(DrawingTest, LabelsAreMeasuredAtOnce) {
    const Size one = Label("金", 20).size();
    EXPECT_EQ(one.width, 20);
    // Three characters of 20 fit into 65, so seven make lines of 3, 3 and 1.
    EXPECT_EQ(Label("金币不足请充值", 20, kWhite, {.width = 65}).size(), Size(65, 3 * one.height));
    EXPECT_EQ(Label("金\n\n币", 20).size(), Size(20, 3 * one.height));
    EXPECT_EQ(Label("金", 20, kWhite, {.width = 90, .height = 70}).size(), Size(90, 70));
    EXPECT_GT(Label("a    b", 20).width(), Label("a b", 20).width() + 8);
    // The two ill-formed bytes take up room too, beyond the 40 of the two characters.
    EXPECT_GT(Label("金\xff\xe9币", 20).width(), 40);
}

TEST_F(DrawingTest, ALabelIsPaintedAgainOnlyWhenItChanges) {
    auto& label =
        scene().add<Label>({.at = {50, 50}}, "█", 20, kRed, TextBox{.width = 100, .align = Align::Right});
    // The box spans 0 to 100 and the block is 20 wide, so aligned right it covers 80 to 100.
    EXPECT_EQ(colorsAt({{50, 50}, {92, 50}}), "kr");
    label.setText("█");
    label.setPosition({40, 50});
    EXPECT_EQ(colorsAt({{82, 50}}), "r");
    // Setting the same text and moving the label leave its painted texture as it was, so this
    // frame uploads nothing.
    EXPECT_EQ(surface().renderer().counts().uploads, 0);
    label.setColor(kGreen);
    EXPECT_EQ(colorsAt({{82, 50}}), "g");
}

}  // namespace
}  // namespace support
