#include "art/Table.h"

#include <gmock/gmock.h>

namespace art {
namespace {

using testing::ElementsAre;

std::vector<std::string> namesOf(const Row& row) {
    std::vector<std::string> names;
    for (const Picture& picture : picturesOf({{"a.plist", {row}}})) names.push_back(picture.name);
    return names;
}

TEST(Table, ARowNamesItsStatesAndFrames) {
    EXPECT_THAT(namesOf({"ok", {80, 40}, button()}), ElementsAre("ok01.png", "ok02.png", "ok03.png"));
    EXPECT_THAT(namesOf({"page", {80, 40}, tab()}), ElementsAre("page01.png", "page02.png"));
    EXPECT_THAT(namesOf({"ok.png", {80, 40}, button()}), ElementsAre("ok.png"));
    EXPECT_THAT(namesOf({"egg{}.png", {80, 40}, burst().frames(9, 10)}),
                ElementsAre("egg9.png", "egg10.png"));
}

TEST(Table, FramesShareTheirNamesAcrossSheetsButFilesOnlyWithinAFolder) {
    const Row buttonRow{"ok", {80, 40}, button()};
    const Row single{"ok02.png", {80, 40}, icon()};
    EXPECT_THROW(picturesOf({{"a.plist", {buttonRow}}, {"b.plist", {single}}}), std::invalid_argument);
    EXPECT_THROW(picturesOf({{"Shop", {single}}, {"Shop", {single}}}), std::invalid_argument);
    EXPECT_NO_THROW(picturesOf({{"a.plist", {single}}, {"Shop", {single}}, {"Rank", {single}}}));
}

TEST(Table, AMisspeltPictogramIsAnError) {
    EXPECT_THROW(picturesOf({{"Shop", {{"a.png", {40, 40}, icon(), "", "dimond"}}}})[0].draw(),
                 std::invalid_argument);
}

TEST(Table, ALongCaptionIsDrawnToItsLastCharacter) {
    std::string caption;
    for (int i = 0; i < 30; ++i) caption += "■";
    const Bitmap bitmap =
        picturesOf({{"Shop", {{"a.png", {600, 40}, label(flatInk(kWhite)), caption}}}})[0].draw();
    EXPECT_EQ(bitmap.at(13, 20), 0xffffffff);
    EXPECT_EQ(bitmap.at(587, 20), 0xffffffff);
}

}  // namespace
}  // namespace art
