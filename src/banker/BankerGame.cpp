/*
 * Describes the three banker games as constant data, so that the same methods serve each of them.
 * A description holds layout, timing and tags, and points to its own state and resync flag in
 * GameModel through member pointers. The methods turn an index of a hand or an area into the
 * cards, type or position it stands for. The free functions at the end place the player's own
 * corner in the footer.
 */
#include "banker/BankerGame.h"

#include <fmt/format.h>

#include "banker/BankerProtocol.h"
#include "core/VisibleRect.h"
#include "net/HttpAgent.h"

namespace cardhall {
namespace {

using Area = BankerGame::Area;
using Hand = BankerGame::Hand;

// An area is known by its index here, the one areaCenter takes. The centers lie 307.6 apart.
constexpr Area kDoors[] = {
    {"wanren-dong.png", {178.6, 380}},
    {"wanren-xi.png", {486.2, 380}},
    {"wanren-nan.png", {793.8, 380}},
    {"wanren-bei.png", {1101.4, 380}},
};

// The bankers' hand comes first in the list but turns last: the doors turn at 0, 0.8, 1.6 and 2.4,
// the bankers at 3.2. The first flag at 4.0 follows by the same step, so a change to these times
// has to be carried over to firstFlagAt.
constexpr Hand kDoorHands[] = {
    {Hand::kBankers, {915, 580}, {915, 580}, 3.2f}, {0, {178.6, 215}, {178.6, 205}, 0},
    {1, {486.2, 215}, {486.2, 205}, 0.8f},          {2, {793.8, 215}, {793.8, 205}, 1.6f},
    {3, {1101.4, 215}, {1101.4, 205}, 2.4f},
};

constexpr Area kTigerTieDragon[] = {
    {"longhu-hu.png", {290, 330}},
    {"longhu-he.png", {640, 330}},
    {"longhu-long.png", {990, 330}},
};

// Hand and area indexes differ in this game, as the tie has no cards: hand 1 lies at the right
// edge, beside area 2.
constexpr Hand kTigerAndDragonCards[] = {
    {.source = 0, .center = {70, 330}, .turnsAt = 0},
    {.source = 1, .center = {1210, 330}, .turnsAt = 0.8f},
};

// Two rows of three, counted from the left and from the upper row down, so area 4 is the middle of
// the lower row.
constexpr Area kSymbols[] = {
    {"yuxiaxie-hulu.png", {290, 415}}, {"yuxiaxie-ji.png", {640, 415}}, {"yuxiaxie-tongqian.png", {990, 415}},
    {"yuxiaxie-xia.png", {290, 235}},  {"yuxiaxie-yu.png", {640, 235}}, {"yuxiaxie-xie.png", {990, 235}},
};

}  // namespace

constexpr BankerGame kWanrenGame{
    .title = "万人场",
    .roomName = "万人场",
    .settingPrefix = "wanren",
    .block = &GameModel::wanren,
    .resync = &GameModel::wanrenResync,
    .connection = Connection::Wanren,
    .location = location::kWanren,
    .tags = {701},
    .layerTag = 1,
    .payPositions = {.queue = 30, .bet = 31, .store = 32},
    .areas = kDoors,
    .areaSize = {258, 212},
    .hands = kDoorHands,
    .cardsPerHand = 3,
    .showsRatios = true,
    .firstFlagAt = 4.0f,
    .sweepAt = 5.7f,
    .betLook = "wanren-bet",
    .historyPicture = "wanren-history1.png",
    .tipPicture = "wanren-tip.png",
    .tip = {972.4, 516},
    .seatX = 528,
    .queueButtonX = 170,
    .clockX = 1120,
    .totalRise = 80,
    .arrowDrop = 0,
    .areaTags = {.arrow = 70, .hint = 5, .ratio = 191},
    .redPackets = {BankerGame::Height::Layout, 580},
    .rules = {},
};

// Its areaTags leave out the ratio, as showsRatios is false.
constexpr BankerGame kLonghuGame{
    .title = "龙虎斗",
    .roomName = "龙虎斗场",
    .settingPrefix = "longhudou",
    .block = &GameModel::longhu,
    .resync = &GameModel::longhuResync,
    .connection = Connection::Longhu,
    .location = location::kLonghu,
    .tags = {711},
    .layerTag = 3,
    .payPositions = {.queue = 33, .bet = 34, .store = 35},
    .areas = kTigerTieDragon,
    .areaSize = {314, 274},
    .hands = kTigerAndDragonCards,
    .cardsPerHand = 1,
    .showsRatios = false,
    .firstFlagAt = 1.6f,
    .sweepAt = 3.0f,
    .betLook = "longhu-bet",
    .historyPicture = "longhu-history.png",
    .tipPicture = "longhu-tip.png",
    .tip = {1110, 580},
    .seatX = 640,
    .queueButtonX = 270,
    .clockX = 940,
    .totalRise = 100,
    .arrowDrop = 0,
    .areaTags = {.arrow = 70, .hint = 5},
    .redPackets = {BankerGame::Height::Top, 238},
    .rules =
        "1、玩家可投注龙、虎、和三门；\n"
        "2、系统只派两门牌, 每门各派一只牌, 即龙与虎, 双方斗大小；\n"
        "3、最大为K, 最小为A, 不比花色, 只比点数, 点数相同为和；\n"
        "4、下注龙, 1赔1、下注虎, 1赔1，下注和, 1赔8;\n"
        "5、玩家还可以携带足够的金币上庄，挑战群雄。",
};

// With no hands in the list, no index is valid for cardsOf or typeOf in this game.
constexpr BankerGame kYuxiaxieGame{
    .title = "鱼虾蟹",
    .roomName = "鱼虾蟹场",
    .settingPrefix = "yuxiaxie",
    .block = &GameModel::yuxiaxie,
    .resync = &GameModel::yuxiaxieResync,
    .connection = Connection::Yuxiaxie,
    .location = location::kYuxiaxie,
    .tags = {721},
    .layerTag = 4,
    .payPositions = {.queue = 33, .bet = 34, .store = 35},
    .areas = kSymbols,
    .areaSize = {278, 172},
    .hands = {},
    .cardsPerHand = 0,
    .showsRatios = true,
    .firstFlagAt = 3.0f,
    .sweepAt = 5.3f,
    .betLook = "yuxiaxie-bet",
    .historyPicture = "yuxiaxie-history.png",
    .tipPicture = "yuxiaxie-tip.png",
    .tip = {1110, 580},
    .seatX = 640,
    .queueButtonX = 270,
    .clockX = 940,
    .totalRise = 54,
    .arrowDrop = 30,
    .areaTags = {.arrow = 71, .hint = 2, .ratio = 195, .highlight = 1201},
    .redPackets = {BankerGame::Height::Top, 498},
    .rules =
        "1、是源于中国南部的传统游戏，历史悠久，游戏的玩法跟骰宝相似，一般用三个骰子进行游戏，只是以图案（鱼"
        "、虾、蟹、金钱、葫芦、鸡）来取代骰子的六个点数；\n"
        "2、玩家可投注葫芦、鸡、铜钱、鱼、虾、蟹六门；\n"
        "3、如所选的图案出现一次，获1:1之赔付，如所选的图案出现两次，获1:2之赔付，如所选的图案出现三之，获1:"
        "3之赔付；\n"
        "4、玩家还可以携带足够的金币上庄，挑战群雄。",
};

// The key is the prefix, an underscore and the name. The prefix isn't always the stem of the
// picture names: this one is "longhudou" for the game whose pictures begin with "longhu".
int BankerGame::setting(std::string_view name) const {
    return gameConfig()[fmt::format("{}_{}", settingPrefix, name)].asInt();
}

// The callback keeps this pointer, so the description must outlive the dialog, as the constants
// above do.
void BankerGame::openQuickBuy(QuickBuy::Tab tab) const {
    // The overlay outlives whichever panel or screen opened the dialog.
    QuickBuy::startQuickBuy(
        tab, {&director().overlay(), [this] { send(JPacket(BankerCmd::CLIENT_PLAYER_INFO_REQ)); }});
}

// Takes an index into hands, not into player_holes. In kWanrenGame hand 0 gives banker_holes and
// hand 1, whose source is 0, gives player_holes[0]. The result refers to the live state, so it
// shows later changes to it.
const HoleCards& BankerGame::cardsOf(int hand) const {
    const int source = hands[hand].source;
    return source == Hand::kBankers ? state().banker_holes : state().player_holes[source];
}

// Follows the same mapping as cardsOf, and the two must stay in step, or a hand would be shown
// with another's type.
int BankerGame::typeOf(int hand) const {
    const int source = hands[hand].source;
    return source == Hand::kBankers ? state().banker_hole_type : state().player_hole_types[source];
}

// The index isn't checked; it must be below the size of areas, which is 3, 4 or 6 depending on the
// game.
Point BankerGame::areaCenter(int area) const {
    return VisibleRect::relative(areas[area].center.x, areas[area].center.y);
}

// A height from the top keeps its distance to the upper edge: 238 in a window 720 high gives 482.
// A layout height ignores windowHeight.
float BankerGame::Height::in(float windowHeight) const {
    return from == Top ? windowHeight - value : VisibleRect::relativeY(value);
}

// Shifts x by half of what the design is wider than the layout, which keeps the footer centered.
// At a design width of 1600 the shift is 160, so 15.5 becomes 175.5.
Point inFooter(float x, float y) {
    return {x + (model().designWidth - kLayoutSize.width) / 2, VisibleRect::relativeY(y)};
}

// The avatar and the throw origin are offsets from this point, so moving it moves them too.
Point ownCorner() {
    return inFooter(15.5, 5);
}

Point ownAvatar() {
    return ownCorner() + Point(65, 60);
}

// The offset is added after the corner has been placed, so its distance from the corner is the
// same at every design size.
Point ownThrowOrigin() {
    return ownCorner() + Point(34.5, 35);
}

}  // namespace cardhall
