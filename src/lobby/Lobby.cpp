#include "lobby/Lobby.h"

#include "engine/widgets/ParticleEmitter.h"
#include "lobby/venues/Venue.h"
#include "social/broadcast/Buzz.h"
#include "social/redpacket/RedTimer.h"
#include "ui/shapes/Purse.h"
#include "ui/widgets/HintNum.h"

namespace cardhall {
namespace {

using Tag = Lobby::Tag;
using VisibleRect::relativeX;

struct FooterButton {
    Tag tag;
    const char* look;
    float x;
};

constexpr FooterButton kFooter[] = {
    {Tag::Shop, "lobby-store", 106.5f}, {Tag::Mail, "lobby-email", 319.5f},
    {Tag::Tasks, "lobby-task", 532.5f}, {Tag::Event, "lobby-event", 745.5f},
    {Tag::Ranks, "lobby-rank", 958.5f}, {Tag::More, "lobby-more", 1171.5f},
};

/// A feature's button. Its pictures are numbered from 1, and an animation of them may play over it.
struct Icon {
    Tag tag;
    Point position;  ///< negative values count from the right and from the top
    const char* pictures;
    int pressed;  ///< the picture while pressed
    int frames;   ///< of the animation; 0 for none
    bool (*isOn)() = [] { return true; };
    NodeTag animationTag;
    float secondsPerFrame = 0.8f;
    int z = 0;
    Point anchor = kCenter;
};

constexpr float kDoubleRechargeLeft = 350;
/// Between the end of the online count and a double-recharge icon that it has pushed along.
constexpr float kOnlineCountGap = 8;

bool isOpen(std::string_view feature) {
    return gameConfig()[fmt::format("{}_isopen", feature)].asInt() == 1;
}

constexpr Icon kIcons[] = {
    {.tag = Tag::Friends,
     .position = {80, -140},
     .pictures = "lobby-friend0{}.png",
     .pressed = 2,
     .frames = 0,
     .anchor = kLeft},
    {Tag::GodOfWealth, {-80, -140}, "lobby-csy-icon0{}.png", 1, 2},
    {Tag::DailyDraw, {-80, 140}, "lobby-daily-lottery{}.png", 2, 2},
    {Tag::SafeBox, {-200, -140}, "lobby-safebox0{}.png", 2, 2, [] { return isOpen("safebox"); }},
    {Tag::Pet, {-200, 140}, "lobby-baozi-btn0{}.png", 2, 2},
    {Tag::LuckyBags, {-320, 140}, "lobby-luckybag0{}.png", 2, 2, [] { return isOpen("luckybag"); }},
    {Tag::Market, {-440, 140}, "lobby-business0{}.png", 1, 0, [] { return isOpen("bourse"); }, {}, 0, 2},
    // Starts at 350 rather than being centred there: the online count beside it, "在线玩家：" and three
    // digits, reaches about 340, so a centred picture of any useful size would cover its end and take its
    // taps. A longer count pushes it to the right (placeDoubleRecharge).
    {.tag = Tag::DoubleRecharge,
     .position = {kDoubleRechargeLeft, 140},
     .pictures = "lobby-sb-icon0{}.png",
     .pressed = 2,
     .frames = 2,
     .isOn = [] { return isOpen("pay_event"); },
     .animationTag = Tag::DoubleRechargeAnimation,
     .anchor = kLeft},
    {Tag::Update,
     {-560, 140},
     "lobby-update_{}.png",
     1,
     4,
     [] { return model().updateAvailable; },
     Tag::UpdateAnimation,
     0.2f},
    {Tag::FirstPurchase,
     {200, -140},
     "paygift-ani0{}.png",
     1,
     4,
     [] { return model().mfirst == 0; },
     Tag::FirstPurchaseAnimation},
};

std::string numbered(const char* pattern, int number) {
    return fmt::format(fmt::runtime(pattern), number);
}

Action looping(const char* pattern, int frames, float secondsPerFrame) {
    std::vector<std::string> names;
    for (int number = 1; number <= frames; ++number) names.push_back(numbered(pattern, number));
    return act::forever(act::animate(names, secondsPerFrame));
}

void enterLobbyState() {
    GameModel& me = model();
    me.venueIndex = GameModel::kNoVenue;
    me.musicScene = true;
    me.inRoom = false;
    me.meinv_pic_isopen = gameConfig()["meinv_pic_isopen"].asInt();
    RedTimer::reportLocation(location::kLobby);
    me.wanren.inTV = me.longhu.inTV = true;
}

}  // namespace

Lobby::Lobby() : effects_(director().scene().add<CommonTip>({.z = 10000})) {
    logInfo("Lobby: entered");
    enterLobbyState();
    for (const char* sheet : {"Lobby/lobby", "Lobby/lobby-csy", "Red/red", "ChatFace/chatFace"}) {
        pictures().loadSheet(fmt::format("MyRes/{}.plist", sheet));
    }
    listenForKeys();
    Sound::PlayBgSound(Sound::kLobbyMusic);

    addBackground(*this, commonPicture("bg.jpg"));
    // First, so that the buttons at its edges are ahead of its cards when both are touched.
    add<Venue>({.at = center(), .anchor = kCenter});
    addHeader();
    if (!model().isDefaultChannel()) addIcons();
    addFooter();
    if (isOpen("hongbao")) addRedPackets();
    addButton(*this, {.at = {740, 380}, .tag = Tag::Return, .visible = false}, "common-return", buttons());
    add<Buzz>({.at = {width() / 2, height() - 120}, .anchor = kTop, .tag = Tag::Broadcast, .z = 1});
    effects_.startStar();

    update();
    updateMsgHintNum();
    schedule(&Lobby::update, 3);
    schedule(&Lobby::updateMsgHintNum, 1);
    startEntryChain();
}

void Lobby::addHeader() {
    const float y = height() - 45;
    const float x = relativeX(85);
    add<Sprite>({.at = {x + 20, y}, .anchor = kLeft}, "lobby-money-bg.png");
    add<Label>({.at = {x + 60, y}, .anchor = kLeft, .tag = Tag::Name}, "", 30);
    addButton(*this, {.at = {x, y}, .tag = Tag::Profile}, "lobby-avatar-box.png", buttons());
    showAvatar();
    addPurse(relativeX(388), "lobby-tip-money.png", Tag::Gold, Tag::AddGold);
    addPurse(relativeX(685), "lobby-tip-rmb.png", Tag::Diamonds, Tag::AddDiamonds);
    addButton(*this, {.at = {relativeX(1060), y - 5}, .tag = Tag::Help}, "lobby-help", buttons());
    addButton(*this, {.at = {relativeX(1180), y}, .tag = Tag::Settings}, "lobby-setting", buttons());
}

void Lobby::showAvatar() {
    Utils::showAvatar(model().uid, model().sex, *this, Tag::Avatar, Tag::AvatarBox,
                      {relativeX(85), height() - 45}, 82, "avatar-mask-82.png", "avatar-box-82.png");
}

void Lobby::addPurse(float x, std::string_view icon, Tag label, Tag button) {
    cardhall::addPurse(*this, {{x, height() - 45}, icon, label, x + 260, button}, buttons())
        .add<ParticleEmitter>({.at = {17, 17}}, commonPicture("starEffect.plist"));
}

void Lobby::addIcons() {
    for (const Icon& icon : kIcons) {
        if (!icon.isOn()) continue;
        const Point position =
            icon.position + Point(icon.position.x < 0 ? width() : 0, icon.position.y < 0 ? height() : 0);
        const Look look(numbered(icon.pictures, 1), numbered(icon.pictures, icon.pressed));
        addButton(*this, {.at = position, .anchor = icon.anchor, .tag = icon.tag, .z = icon.z}, look,
                  buttons());
        if (icon.frames == 0) continue;
        add<Sprite>({.at = position, .anchor = icon.anchor, .tag = icon.animationTag})
            .run(looping(icon.pictures, icon.frames, icon.secondsPerFrame));
    }
}

void Lobby::addFooter() {
    spanWidth(add<Sprite>({.at = {width() / 2, 0}, .anchor = kBottom, .z = -1}, "lobby-footer.png"), width());
    for (const float x : {213, 426, 639, 852, 1065}) {
        add<Sprite>({.at = {relativeX(x), 0}, .anchor = kBottom, .z = -1}, "lobby-split.png");
    }
    add<Sprite>({.at = {130, 130}}, "lobby-online.png");
    add<Label>({.at = {150, 130}, .anchor = kLeft, .tag = Tag::Online}, "", 28);
    for (const FooterButton& button : kFooter) {
        addButton(*this, {.at = {relativeX(button.x), 50}, .tag = button.tag}, button.look, buttons());
    }
    add<HintNum>({.at = {relativeX(319.5f), 80}, .tag = Tag::MailBadge, .z = 1}, Size(54, 32),
                 "MyRes/Common/Caipiao/bet_hint01.png", 18);
}

void Lobby::addRedPackets() {
    constexpr Point kPosition{50, 140};
    addButton(*this, {.at = kPosition, .tag = Tag::RedPackets, .z = 3, .scale = 0.8f}, "lobby-red",
              buttons());
    addButton(*this, {.at = kPosition, .tag = Tag::NewRedPacket, .z = 3, .scale = 0.75f}, "lobby-red01.png",
              buttons());
    add<Sprite>({.at = kPosition, .tag = Tag::NewRedPacketAnimation, .z = 3})
        .run(looping("lobby-red0{}.png", 2, 0.6f));
}

void Lobby::update() {
    GameModel& me = model();
    child<Label>(Tag::Name)->setText(me.name);
    child<Label>(Tag::Gold)->setText(Utils::toNum(me.money));
    child<Label>(Tag::Diamonds)->setText(std::to_string(me.rmb));
    child<Label>(Tag::Online)->setText(fmt::format("在线玩家：{}", me.onplay));
    placeDoubleRecharge();
    if (std::exchange(me.avatarChanged, false)) showAvatar();
    if (me.mfirst == 1) {
        removeChild(Tag::FirstPurchase);
        removeChild(Tag::FirstPurchaseAnimation);
    }
    if (Node* quiet = child(Tag::RedPackets)) {
        quiet->setVisible(!me.redFlag);
        child(Tag::NewRedPacket)->setVisible(me.redFlag);
        child(Tag::NewRedPacketAnimation)->setVisible(me.redFlag);
    }
}

/// The icon keeps its place while the online count ends short of it, and otherwise stands just past the
/// count, so that it never covers a digit or takes its taps. Even the longest count leaves it clear of the
/// icons on its right, which are laid out from the window's right edge.
void Lobby::placeDoubleRecharge() {
    Node* icon = child(Tag::DoubleRecharge);
    if (!icon) return;
    const float countEnd = child<Label>(Tag::Online)->box().right();
    const float left = countEnd < kDoubleRechargeLeft ? kDoubleRechargeLeft : countEnd + kOnlineCountGap;
    const Point at(left, icon->position().y);
    icon->setPosition(at);
    child(Tag::DoubleRechargeAnimation)->setPosition(at);
}

void Lobby::updateMsgHintNum() {
    auto* badge = child<HintNum>(Tag::MailBadge);
    if (model().msg_number == 0) badge->setVisible(false);
    if (model().msg_number > 0) badge->setMsgNum();
}

}  // namespace cardhall
