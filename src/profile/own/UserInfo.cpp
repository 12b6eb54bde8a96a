/*
 * Lays out the account's facts with buttons to edit the profile or to switch or complete the
 * account. The level, title and statistics are drawn once, by the constructor. What the profile
 * dialog can change is redrawn by updateModify each time the dialog reports, and the car is
 * checked every second. Redrawing relies on tags: a new line or picture takes the place of the one
 * with its tag.
 */
#include "profile/own/UserInfo.h"

#include "profile/ProfileParts.h"
#include "profile/own/ModifyInfoDialog.h"
#include "shop/ShopParts.h"
#include "ui/Ui.h"
#include "ui/widgets/KXProgress.h"

namespace cardhall {
namespace {

enum Tag {
    kId = 11,
    kName,
    kAccount,
    kSex,
    kLevel = 16,
    kTitle,
    kSignature,
    kStatistics = 21,
    kEdit = 41,
    kSwitchAccount,
    kCompleteAccount,
    kAvatar = 110,
    kAvatarBox,
    kCarName = 201,
    kCarPicture,
};

constexpr float kFontSize = 28;
constexpr int kAutomaticAccount = 1;

// The rate is a whole number, rounded down: 2 won of 3 hands gives 66%, with 1 lost. No hands
// shows zeros throughout and avoids a division by zero. The 64-bit count keeps won * 100 from
// overflowing.
std::string statistics(int hands, std::int64_t won) {
    if (hands == 0) won = 0;
    return fmt::format("胜负统计：{}%       胜：{}       负：{}", hands == 0 ? 0 : won * 100 / hands, won,
                       hands - won);
}

}  // namespace

UserInfo::UserInfo() : Layer(TabbedScreen::kPageSize) {
    add<Sprite>({.at = {620, 420}, .anchor = kLeft}, vipCrest(ownVipLevel()));
    showLine(kId, {620, 480}, fmt::format("用户ID：{}", model().uid));
    shrinkToWidth(showLine(kAccount, {240, 420}, "账户：" + model().user), 370);
    addLine(*this, {110, 180}, "个性签名：", kFontSize);
    add<Label>({.at = {847, 180}}, "您的当前座驾", kFontSize);
    addButtons();
    addStanding();
    updateModify();
    updateCar();
    // The direct call above fills the place at once; this one repeats it each second.
    schedule(&UserInfo::updateCar, 1);
}

// Goes through replace with the line's tag, so updateModify can call it again without piling up
// labels.
Label& UserInfo::showLine(NodeTag tag, Point left, std::string text) {
    return replace<Label>({.at = left, .anchor = kLeft, .tag = tag}, std::move(text), kFontSize);
}

void UserInfo::addButtons() {
    const auto edit = [this] {
        // The selector ignores which code was reported, so new texts and a new photo both redraw
        // everything in updateModify.
        ModifyInfoDialog::startModifyInfoDialog().setSelector({this, &UserInfo::updateModify});
    };
    addButton(*this, {.at = {140, 280}, .tag = kEdit}, "user-modify-info", {this, edit});
    addButton(*this, {.at = {1030, 400}, .tag = kSwitchAccount}, "user-change",
              {this, routes().showAccountLogin});
    // Only accounts of this status get the last button; a button meant for everyone has to be
    // added above this return.
    if (model().status != kAutomaticAccount) return;
    addButton(*this, {.at = {1030, 320}, .tag = kCompleteAccount}, "user-complete",
              {this, routes().showAccountCompletion});
}

void UserInfo::addStanding() {
    const GameModel& me = model();
    const int level = GameModel::getLevel(me.exp);
    showLine(kLevel, {240, 300}, fmt::format("等级：Lv.{}", level));
    add<KXProgress>({.at = {540, 300}}, "MyRes/Common/KXProgress/progress-bg.png",
                    "MyRes/Common/KXProgress/progress-fg.png", me.getLevelCur(me.exp),
                    GameModel::getLevelMax(me.exp));
    showLine(kTitle, {240, 240}, "称谓：" + GameModel::getLevelString(level));
    showLine(kStatistics, {110, 120}, statistics(me.total_board, me.total_win));
}

void UserInfo::updateModify() {
    const GameModel& me = model();
    showPortrait(*this, {140, 410}, me.uid, me.sex, kAvatar, kAvatarBox);
    showLine(kName, {240, 480}, "昵称：" + me.name.get());
    showLine(kSex, {240, 360}, fmt::format("性别：{}", sexName(me.sex)));
    shrinkToWidth(showLine(kSignature, {240, 180}, me.ps), 510);
}

void UserInfo::updateCar() {
    // The tag depends on the car: kCarName for car 0, kCarPicture for the others. Both are
    // removed, or a change from no car to a car would leave the old text beneath the picture.
    removeChild(kCarName);
    removeChild(kCarPicture);
    const int car = model().cur_motoring;
    addCurrentCar(*this, {.at = {847, 120}, .tag = car == 0 ? kCarName : kCarPicture}, car, 26);
}

}  // namespace cardhall
