/*
 * Shows one side game at a time on a clipped screen laid over the current scene. kChannels ties
 * each tab to the function that builds its game, and initTV swaps the layers when a tab is picked.
 * The set remembers the table's location when it opens, and stopTV reports that location again
 * before the set goes.
 */
#include "profile/TV.h"

#include "banker/BankerLayer.h"
#include "minigames/caipiao/Caipiao.h"
#include "social/redpacket/RedTimer.h"
#include "ui/Ui.h"
#include "ui/widgets/ClipLayer.h"
#include "ui/widgets/KXTab.h"

namespace cardhall {
namespace {

constexpr int kCloseTag = 40;
constexpr Size kScreenSize{900, 534};

template <const BankerGame& Game>
std::unique_ptr<Node> tuneIn() {
    // Set before the layer is built, so that its constructor already finds the flag.
    Game.state().inTV = true;
    auto layer = std::make_unique<BankerLayer>(Game);
    // Width and height are scaled separately, so the game fills the 900 by 534 screen even if its
    // proportions differ.
    layer->setScale(kScreenSize.width / layer->width(), kScreenSize.height / layer->height());
    return layer;
}

std::unique_ptr<Node> tuneInLottery() {
    constexpr float kLotteryHeight = 560;
    model().caipiao.inTV = true;
    auto layer = std::make_unique<Caipiao>();
    // Only the height is squeezed, by 534 / 560 or about 0.95.
    layer->setScale(1, kScreenSize.height / kLotteryHeight);
    return layer;
}

/// A game's layer has its tab as its tag, by which the game's link finds it.
constexpr struct {
    int tab;
    std::string_view look;
    std::unique_ptr<Node> (*make)();
} kChannels[] = {
    {1, "tv-wanren", tuneIn<kWanrenGame>},
    {2, "tv-caipiao", tuneInLottery},
    {3, "tv-longhu", tuneIn<kLonghuGame>},
    {4, "tv-yuxiaxie", tuneIn<kYuxiaxieGame>},
};

}  // namespace

TV& TV::startTV() {
    // Closes a set that is still open, so the scene holds one at most and the tag finds the right
    // one.
    stopTV();
    return director().scene().add<TV>({.tag = kTag, .z = kTag});
}

void TV::stopTV() {
    TV* tv = director().scene().child<TV>(kTag);
    if (!tv) return;
    tv->returnToTable();
    tv->remove();
}

TV::TV()
    : screen_(add<ClipLayer>({.at = center() - Point(450, 218), .tag = BankerLayer::kClipTag}, kScreenSize)),
      tableLocation_(model().locationCode) {
    pictures().loadSheet("MyRes/TV/tv.plist");
    add<Sprite>({.at = center(), .z = 1}, "MyRes/TV/tv-bg.png");
    add<ColorLayer>({.at = screen_.position(), .z = -1}, kBlack, 255, kScreenSize);
    auto& tabs = add<KXTab>({.at = center() - Point(0, 275), .anchor = kCenter, .z = 1}, Size(944, 86),
                            Selector(this, &TV::initTV));
    for (const auto& channel : kChannels)
        tabs.addItem(channel.look, {140 * channel.tab - 60, 43}, channel.tab);
    addButton(*this, {.at = center() + Point(412, -278), .tag = kCloseTag, .z = 1}, "tv-close",
              {this, &TV::stopTV});
    listenForTouches(kMenuPriority, Swallow::Yes);
    listenForKeys();
    tabs.setCur(kChannels[0].tab);
    initTV(kChannels[0].tab);
}

void TV::initTV(int tab) {
    // The old game goes before the new one is made, so two never share the screen.
    screen_.removeAllChildren();
    for (const auto& channel : kChannels) {
        if (channel.tab == tab)
            screen_.adopt({.at = screen_.center(), .anchor = kCenter, .tag = tab}, channel.make());
    }
}

/// A banker game has made the red packets its own.
void TV::returnToTable() const {
    // An unchanged location means that the list is still the table's, and it is kept.
    if (model().locationCode != tableLocation_) model().redSendList.clear();
    RedTimer::reportLocation(tableLocation_);
}

/// The table's own menu would open unseen behind the set, and a pop-up over the set closes first.
bool TV::onBackKey() {
    if (!Popup::dismissTopmost(*this)) stopTV();
    return true;
}

}  // namespace cardhall
