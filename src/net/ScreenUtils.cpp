/*
 * Puts players' pictures on the stage, builds frame animations and picks a venue by the player's
 * gold. Both forms of showAvatar() and showAvatar2() draw the picture through a mask with
 * showMasked(); the forms with a frame then add that on top. The venue helpers return nothing and
 * leave their choice in the model.
 */
#include "net/ScreenUtils.h"

#include <fmt/printf.h>

#include "core/GameModel.h"
#include "engine/Engine.h"
#include "net/HttpAgent.h"

namespace cardhall::Utils {
namespace {

constexpr std::string_view kSystemBankerPicture = "MyRes/Common/Common/wanren-mm.png";

void showMasked(std::string_view file, Node& parent, const Place& place, float size, std::string_view mask) {
    // A download may have replaced the file; the packaged pictures never change.
    if (!file.starts_with("MyRes/")) pictures().forget(file);
    // The picture becomes a child of the square clip, so it is placed at the clip's centre and not
    // at the parent's point.
    auto& clip = parent.replace<MaskNode>(place, mask, Size{size, size});
    clip.add<Sprite>({.at = clip.center()}, file).scaleToFill(clip.size());
}

// The loop runs on after a match, so the highest index that fits wins. The minimum itself is not
// enough: with minimums of 0, 100 and 500, 500 gold gives index 1, and 0 gold gives none.
void chooseVenue(int lowest, int highest) {
    model().venueIndex = GameModel::kNoVenue;
    for (int index = lowest; index <= highest; ++index) {
        if (gameConfig()["venues"][index]["min_money"].asInt() < model().money) model().venueIndex = index;
    }
}

}  // namespace

void showAvatar(int uid, int sex, Node& parent, NodeTag tag, NodeTag frameTag, Point center, float size,
                std::string_view mask, std::string_view frame, int z) {
    parent.removeChild(frameTag);
    showMasked(HttpAgent::getImagePath(uid, sex), parent, {.at = center, .tag = tag, .z = z}, size, mask);
    parent.add<Sprite>({.at = center, .tag = frameTag, .z = z}, frame);
}

void showAvatar(int uid, int sex, Node& parent, NodeTag tag, Point center, float size,
                std::string_view mask) {
    showMasked(HttpAgent::getImagePath(uid, sex), parent, {.at = center, .tag = tag}, size, mask);
}

void showAvatar2(int uid, int sex, Node& parent, NodeTag tag, NodeTag frameTag, Point center, float size,
                 std::string_view mask, std::string_view frame, int z) {
    if (uid != 0) return showAvatar(uid, sex, parent, tag, frameTag, center, size, mask, frame, z);
    parent.removeChild(frameTag);
    showMasked(kSystemBankerPicture, parent, {.at = center, .tag = tag, .z = z}, size, mask);
    parent.add<Sprite>({.at = center, .tag = frameTag, .z = z}, frame);
}

Action makeAnimateCache(std::string_view format, const std::vector<int>& numbers, float delay) {
    std::vector<std::string> names;
    // The format "fire%02d.png" with the number 3 gives "fire03.png".
    for (const int number : numbers) names.push_back(fmt::sprintf(format, number));
    return act::animate(names, delay);
}

void addFileToSpriteFrameCache(std::string_view file, std::string frameName) {
    pictures().addFrame(std::move(frameName), file);
}

void getFitTable() {
    chooseVenue(0, 2);
}

void getZhaFitTable() {
    chooseVenue(6, 9);
}

}  // namespace cardhall::Utils
