/*
 * Draws the lottery round that is kept in model().caipiao and sends the player's bets. The
 * handlers take no arguments and redraw from the model, so it must be up to date before they are
 * called. Between them, update() refreshes the pool, the countdown and the buttons ten times a
 * second, and update2() asks the server for the round every five seconds. `inTV` in the same
 * shared state decides which of two hosts the panel is looked up under and whether it takes
 * touches.
 */
#include "minigames/caipiao/Caipiao.h"

#include "core/Catalog.h"
#include "minigames/caipiao/CaipiaoTimer.h"
#include "ui/Ui.h"
#include "ui/widgets/ClipLayer.h"
#include "ui/widgets/HintNum.h"
#include "ui/widgets/KXTab.h"

namespace cardhall {
namespace {

/// The way from the scene to the panel is the same in both forms: host, clip, panel.
constexpr int kTvTag = 610, kHostTag = 611, kClipTag = 10, kLayerTag = 2;

// The bases leave room for what is added to them: types 1 to 6 give the areas 11 to 16 and the
// badges 21 to 26. The callbacks subtract the base again. A multiple of 10 bets would give 150 and
// collide with kHighlight.
enum Tag {
    kSwitch = 6,
    kAreas = 10,   // plus the hand type
    kBadges = 20,  // plus the hand type
    kCards = 30,   // plus the card's index
    kPool = 100,
    kTip = 101,
    kCountdownTitle = 102,
    kCountdown = 103,
    kDrawnType = 111,
    kStamp = 112,
    kTotal = 120,
    kRandom = 140,  // plus the number of bets
    kHighlight = 150,
};

constexpr int kTypeCount = 6;
// In the order of the type numbers, which start at 1, so type 1 is at index 0.
constexpr const char* kTypePictures[kTypeCount] = {
    "caipiao-baozi.png",  "caipiao-shunjin.png", "caipiao-jinhua.png",
    "caipiao-shunzi.png", "caipiao-duizi.png",   "caipiao-danpai.png",
};

/// The numbers of bets that one press can place.
constexpr struct {
    int count;
    float tabY, randomButtonY;
} kMultiples[] = {{1, 175, 280}, {5, 55, 210}};

constexpr Color kLime{35, 229, 21}, kLemon{255, 255, 10};

CaipiaoState& lottery() {
    return model().caipiao;
}

bool isType(int type) {
    return type >= 1 && type <= kTypeCount;
}

/// Whatever is no type counts as the last, the high card.
int drawnType() {
    return isType(lottery().win_type) ? lottery().win_type : kTypeCount;
}

// Called as an argument to the base's constructor, so the sheet is loaded before Popup needs the
// frame that is named here.
std::string_view loadPanelPicture() {
    pictures().loadSheet("MyRes/Common/Caipiao/common-caipiao.plist");
    return "caipiao-bg.png";
}

// An open round tells of the player's own bets: three at 20,000 make 60,000, shown as 6万. A round
// that is no longer open tells of the draw, unless `win_type` is 0, when there is none to speak of
// and the invitation to bet stands in.
std::string tipText(const CaipiaoState& round) {
    const bool open = round.state == CaipiaoState::kOpen;
    if (open && round.my_count != 0) {
        return fmt::format("您已经投了 {} 注，共 {}万 金币", round.my_count, round.my_bet / 10000);
    }
    if (open || round.win_type == 0) return "您还没有投注，每注2万金币";

    const std::string draw = fmt::format("本期牌型：{}, 共{}注中奖", handName(drawnType()), round.win_count);
    if (round.my_count == 0) return draw + "。";
    if (!round.hasWon()) return draw + "，很遗憾，您没有中奖。";
    return fmt::format("{}，恭喜您中奖了，获得{}金币。", draw, round.winnings());
}

}  // namespace

Caipiao& Caipiao::startCaipiao() {
    // Cleared before the panel is built, since the constructor reads it for the touches and
    // getCaipiao() for the choice of host.
    lottery().inTV = false;
    auto& host = director().scene().replace<Layer>({.tag = kHostTag, .z = kHostTag});
    return host.add<ClipLayer>({.tag = kClipTag, .z = kClipTag}, windowSize()).add<Caipiao>();
}

// Leaves the panel alone while `inTV` is set, and does nothing when none is open.
void Caipiao::stopCaipiao() {
    Caipiao* panel = getCaipiao();
    if (panel && !lottery().inTV) panel->close();
}

// Gives null as soon as one step of the way is missing, so callers must test the result.
Caipiao* Caipiao::getCaipiao() {
    const Node* host = director().scene().child(lottery().inTV ? kTvTag : kHostTag);
    const Node* clip = host ? host->child(kClipTag) : nullptr;
    return clip ? clip->child<Caipiao>(kLayerTag) : nullptr;
}

Caipiao::Caipiao()
    : Popup({.tag = kLayerTag, .slide = Slide::None, .closesOnOutsideTap = true}, loadPanelPicture()),
      minMoney_(gameConfig()["caipiao_min_money"].asInt()) {
    if (lottery().inTV) stopListeningForTouches();
    for (int i = 0; i < std::ssize(lottery().holes); ++i) {
        panel().add<Sprite>({.at = {266 + 190 * i, 290}, .tag = kCards + i},
                            cardPicture(kCardBack, Deck::Large));
    }
    addLabels();
    addButtons();
    schedule(&Caipiao::update, 0.1f);
    schedule(&Caipiao::update2, 5);

    // These look their nodes up by tag and use them untested, so the labels, cards and buttons
    // must already be there. The direct call to update2() saves waiting five seconds for the first
    // request.
    update();
    showCards();
    showCountdownTitle();
    update2();
    showTip();
    // showTip() may just have marked the winner of a finished round; the panel opens without that
    // mark.
    panel().removeChild(kHighlight);
}

void Caipiao::addLabels() {
    Sprite& board = panel();
    const float top = board.height();
    board.add<Label>({.at = {36, top - 42}, .anchor = kLeft}, "关闭本窗口, 不影响结果", 24, kLime);
    board.add<Label>({.at = {330, top - 114}, .anchor = kRight}, "奖池：", 28, kLime);
    board.add<CharMapLabel>({.at = {456, top - 114}, .tag = kPool, .scale = 0.8f}, "",
                            "MyRes/Slot/number01.png", Size(30, 40), '+');
    board.add<Label>({.at = {610, top - 114}, .anchor = kLeft, .tag = kTotal}, "", 24, kLemon);
    board.add<Label>({.at = {456, 160}, .tag = kTip}, "你还没有押注，每注20000金币", 24);
    board.add<Label>({.at = {800, top - 42}, .anchor = kRight, .tag = kCountdownTitle}, "开奖倒时计：", 28,
                     kLime);
    board.add<Label>({.at = {800, top - 42}, .anchor = kLeft, .tag = kCountdown}, "", 28, kLemon);
}

void Caipiao::addButtons() {
    constexpr Size kArea{130, 64};
    for (int type = 1; type <= kTypeCount; ++type) {
        const Point at{106 + 140 * (type - 1), 65};
        panel()
            .add<KXButtonExt>({.at = at, .tag = kAreas + type}, kArea, Look::withDisabled("caipiao-btn"),
                              Selector(this, &Caipiao::kxCallback2))
            .setText(std::string(handName(type)), 30, kWhite, kArea.center());
        panel().add<HintNum>({.at = at + Point(38, 38), .tag = kBadges + type, .z = 2}, Size(54, 32),
                             "MyRes/Common/Caipiao/bet_hint01.png", 24);
    }

    auto& multiples = panel().add<KXTab>({.at = {4, 230}, .tag = kSwitch}, Size(52, 300),
                                         Selector(this, &Caipiao::tabCallback));
    for (const auto& [count, tabY, randomButtonY] : kMultiples) {
        // The item's tag is the number of bets itself, so tabCallback() can store it unchanged.
        multiples.addItem(fmt::format("caipiao-ratio{}", count), {26, tabY}, count);
        panel().add<KXButtonExt>({.at = {832, randomButtonY}, .tag = kRandom + count}, Size(86, 32),
                                 Look::withDisabled(fmt::format("caipiao-random{}", count)),
                                 Selector(this, &Caipiao::kxCallback3));
    }
    multiples.setCur(lottery().multiple);
}

void Caipiao::handler_server_start_succ_bc() {
    showCards();
    showCountdownTitle();
    showButtons();
    showType(false);
    showTip();
}

void Caipiao::handler_server_info_succ_uc() {
    showCards();
    showButtons();
    showCountdownTitle();
    // Such answers arrive again and again within one state. Going on only when the state has
    // changed keeps the winner's animation from starting over and a result stamp from vanishing.
    if (lottery().state == tipState_) return;
    showType(false);
    showTip();
}

// The buttons are left to update(), which follows within a tenth of a second.
void Caipiao::handler_server_end_succ_uc() {
    showCards();
    showCountdownTitle();
    showType(true);
    showTip();
}

void Caipiao::update() {
    const CaipiaoState& round = lottery();
    setText(kPool, Utils::formatNumWithCommas(round.total_bet));
    setText(kTotal, "总注：" + Utils::formatNumWithCommas(round.total_count));
    // 125 seconds read 02:05.
    setText(kCountdown, fmt::format("{:02}:{:02}", round.after / 60, round.after % 60));
    showButtons();
}

void Caipiao::update2() {
    CaipiaoTimer::getInstance().send(JPacket(CaipiaoCmd::CLIENT_INFO_REQ).set("flag", 0));
}

// Before a choice, all six areas are enabled until the round is settled, and the random buttons
// only while it is open. After it, only the chosen area stays enabled, so that a further press can
// only repeat that type; its badge shows the number of bets, and the others are set to 0.
void Caipiao::showButtons() {
    const CaipiaoState& round = lottery();
    const bool undecided = round.my_type == 0;
    for (int type = 1; type <= kTypeCount; ++type) {
        const bool chosen = type == round.my_type;
        const bool enabled = undecided ? round.state != CaipiaoState::kSettled : chosen;
        panel().child<KXButtonExt>(kAreas + type)->setEnabled(enabled);
        panel().child<HintNum>(kBadges + type)->setNum(chosen ? round.my_count : 0);
    }
    const bool mayPick = undecided && round.state == CaipiaoState::kOpen;
    for (const auto& multiple : kMultiples) {
        panel().child<KXButtonExt>(kRandom + multiple.count)->setEnabled(mayPick);
    }
}

void Caipiao::showCards() {
    for (int i = 0; i < std::ssize(lottery().holes); ++i) showHoleCard(i, lottery().holes[i]);
}

void Caipiao::showHoleCard(int index, int card) {
    Sprite& shown = *panel().child<Sprite>(kCards + index);
    // A new call can catch the card halfway through its turn. Without the stop and the reset it
    // would stay narrow, or the old action would still put its own picture on.
    shown.stopActions();
    shown.setScale(1);
    const auto turnUp = [&shown, card] { shown.setPicture(cardPicture(card, Deck::Large)); };
    if (card == kCardBack || lottery().state == CaipiaoState::kSettled) return turnUp();
    // Narrows the card to a fifth, swaps the picture while it is thin and widens it again. The
    // sprite runs the action itself, so the reference held by `turnUp` stays good.
    shown.run(act::scaleTo(0.3f, 0.2f, 1), act::call(turnUp), act::scaleTo(0.3f, 1, 1));
}

void Caipiao::showCountdownTitle() {
    const bool open = lottery().state == CaipiaoState::kOpen;
    // A state other than these two keeps the title that is already there.
    if (!open && lottery().state != CaipiaoState::kSettled) return;
    setText(kCountdownTitle, open ? "投注倒时计：" : "准备倒时计：");
    panel().child(kCountdownTitle)->setColor(open ? kLime : kWhite);
}

void Caipiao::showTip() {
    const CaipiaoState& round = lottery();
    // Remembers the state that the tip was drawn for; handler_server_info_succ_uc() compares
    // against it.
    tipState_ = round.state;
    setText(kTip, tipText(round));

    panel().removeChild(kHighlight);
    if (round.state == CaipiaoState::kOpen || !isType(round.win_type)) return;
    const Point winner = panel().child(kAreas + round.win_type)->position();
    panel()
        .add<Sprite>({.at = winner, .tag = kHighlight}, "caipiao-win_anim01.png")
        .run(act::forever(Utils::makeAnimateCache("caipiao-win_anim0%d.png", {1, 2, 3}, 0.2f)));
}

void Caipiao::showType(bool shown) {
    // Removing both first also keeps a repeated call from stacking a second pair.
    panel().removeChild(kDrawnType);
    panel().removeChild(kStamp);
    if (!shown) return;

    const auto stamp = [this](Point at, Tag tag, std::string_view picture) {
        panel().add<Sprite>({.at = at, .tag = tag, .scale = 3}, picture).run(act::scaleTo(0.5f, 1));
    };
    // A refused bet leaves its type chosen, so the type alone does not tell.
    const bool backed = lottery().my_count != 0 && lottery().my_type == lottery().win_type;
    stamp({140, 300}, kDrawnType, kTypePictures[drawnType() - 1]);
    stamp({513, 290}, kStamp, backed ? "caipiao-succ.png" : "caipiao-fail.png");
}

void Caipiao::setText(NodeTag label, std::string text) {
    // Looked up as TextNode because the pool is a CharMapLabel while the others are Labels.
    panel().child<TextNode>(label)->setText(std::move(text));
}

void Caipiao::kxCallback2(int tag) {
    // Tag 13 is type 3, bet with the multiple that the tab has set.
    if (mayBet()) bet(tag - kAreas, lottery().multiple);
}

void Caipiao::kxCallback3(int tag) {
    if (!mayBet()) return;
    // Tag 145 stands for five bets; the tab's multiple plays no part here.
    lottery().randomCount = tag - kRandom;
    bet(Utils::random(1, kTypeCount), lottery().randomCount);
}

void Caipiao::tabCallback(int tag) {
    lottery().multiple = tag;
}

// Outside the betting time a press is ignored without a word; only too small a balance is
// explained. A balance equal to the minimum is enough.
bool Caipiao::mayBet() const {
    if (!lottery().isBetting()) return false;
    if (model().money >= minMoney_) return true;
    GameToast::showGameToast(fmt::format("很遗憾，您的金币小于 {}，不能投注。", minMoney_));
    return false;
}

void Caipiao::bet(int type, int count) {
    // Set before the server has answered, so that showButtons() locks the other types at once.
    // Both callers have passed mayBet() by now; nothing is checked again here.
    lottery().my_type = type;
    showButtons();
    CaipiaoTimer::getInstance().send(
        JPacket(CaipiaoCmd::CLIENT_BET_REQ).set("type_id", type).set("count", count));
}

}  // namespace cardhall
