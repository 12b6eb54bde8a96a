/*
 * Runs a ticker of broadcast lines and swaps it for an input when the player wants to speak. Every
 * 5 seconds rotate takes the next line from the model's queue and slides it in; slideEnded makes
 * it the resting line, and updateMoveLeft may then scroll it and call rotate again. The flags
 * inputOpen_ and moving_ hold rotate back meanwhile. A typed line goes to LabaTimer, which queues
 * it for the ticker.
 */
#include "social/broadcast/Buzz.h"

#include "social/broadcast/BuzzScene.h"
#include "social/broadcast/LabaTimer.h"
#include "ui/Ui.h"
#include "ui/widgets/ClipLayer.h"
#include "ui/widgets/TextField.h"

namespace cardhall {
namespace {

enum Tag { kResting = 10, kIncoming = 11, kStrip = 12, kSpeaker = 13, kTicker = 14, kInput = 15 };

/// From this width on, a line does not fit the ticker.
constexpr int kWideLine = 611;

}  // namespace

Buzz::Buzz() : Layer({708, 170}) {
    strip_ = &addButton(*this, {.at = {0, 170}, .anchor = kTopLeft, .tag = kStrip}, "common-bg.png",
                        {this, &Buzz::showList}, {708, 48});
    addButton(*this, {.at = {30, 146}, .tag = kSpeaker}, "common-laba.png", {this, &Buzz::speakCallback});
    ticker_ = &add<ClipLayer>({.at = {60, 124}, .tag = kTicker}, Size(643, 46));
    const int fee = gameConfig()["buzz_money"].asInt();
    input_ = &add<TextField>({.at = {50, 162}, .anchor = kTopLeft, .tag = kInput, .visible = false},
                             fmt::format("点击此处输入，每次发言收费{}金币。", fee), 24, 200);
    input_->setSelector({this, &Buzz::textCallBack});
    // Every line sent costs gold, so only Return sends one; a tap away closes the input without sending.
    input_->setTapAway(TapAway::Drops);
    // Called once directly, since the schedule alone would leave the ticker empty for the first 5
    // seconds.
    rotate();
    schedule(&Buzz::rotate, 5);
}

void Buzz::rotate() {
    // Returning before the dequeue keeps the waiting lines in the queue for a later tick.
    if (inputOpen_ || moving_) return;
    BuzzModel& current = model().currentBroadcast;
    std::optional<BuzzModel> next = model().broadcastQueue.dequeue();
    // With nothing queued, the resting line is built anew from the model's current one. A type of
    // kNoLine leaves the ticker empty.
    if (!next) {
        ticker_->removeChild(kResting);
        if (current.type != BuzzModel::kNoLine)
            addLine(current, kResting, current.type == BuzzModel::kSystem ? 24 : 23);
        return;
    }

    current = std::move(*next);
    // The old line leaves upwards to 72 while the new one rises from -28 to 24, both in 3 seconds.
    if (Node* resting = ticker_->child(kResting)) resting->run(act::moveTo(3, {resting->position().x, 72}));
    ticker_->removeChild(kIncoming);
    Node& line = addLine(current, kIncoming, -28);
    line.run(act::moveTo(3, {0, 24}), act::delay(lineWidth_ < kWideLine ? 3 : 1),
             act::call([this] { slideEnded(); }));
    moving_ = true;
}

void Buzz::queueMarqueeLine() {
    GameModel& me = model();
    const JsonView lines = gameConfig()["marquee_info"];
    // The index wraps before it is used: with three lines it runs 0, 1, 2 and then 0 again.
    if (marqueeIndex_ >= static_cast<int>(lines.size())) marqueeIndex_ = 0;
    const BuzzModel line{.name = "系统：", .text = lines[marqueeIndex_++].asString()};
    me.currentBroadcast.type = BuzzModel::kNoLine;
    me.broadcastQueue.enqueue(line);
    me.broadcastHistory.enqueue(line);
}

Node& Buzz::addLine(const BuzzModel& line, int tag, float y) {
    auto& row = ticker_->add<Layer>({.at = {0, y}, .anchor = kLeft, .tag = tag}, Size(410, 46));
    const bool fromPlayer = line.type != BuzzModel::kSystem;
    float x = 5;
    if (fromPlayer && line.vip != 0) {
        // Levels 1 to 17 have a badge of their own, and any other value but 0 takes vip18.png. A
        // level of 0 gets no badge, and the name starts at 5.
        const int badge = line.vip >= 1 && line.vip <= 17 ? line.vip : 18;
        x += row.add<Sprite>({.at = {0, 23}, .anchor = kLeft}, fmt::format("vip{}.png", badge)).width();
    }
    const auto& name = row.add<Label>({.at = {x, 23}, .anchor = kLeft}, line.name, 24,
                                      fromPlayer ? Color{255, 127, 0} : kYellow);
    const auto& text = row.add<Label>({.at = {x + name.width(), 23}, .anchor = kLeft}, line.text, 24);
    lineWidth_ = static_cast<int>(name.width() + text.width());
    return row;
}

void Buzz::slideEnded() {
    // The old line must go before the new one takes over its tag, or two children would answer to
    // kResting.
    ticker_->removeChild(kResting);
    ticker_->child(kIncoming)->setTag(kResting);
    // Stays true only for a line that is to scroll, which takes a buzz_mode of 1 and a width of at
    // least 611. Otherwise the next tick of rotate is free to go on.
    moving_ = gameConfig()["buzz_mode"].asInt() == 1 && lineWidth_ >= kWideLine;
    if (moving_) schedule(&Buzz::updateMoveLeft);
}

void Buzz::updateMoveLeft() {
    Node* line = ticker_->child(kResting);
    if (line->position().x >= 100 - lineWidth_) return line->setPosition(line->position() - Point(3, 0));
    unschedule(&Buzz::updateMoveLeft);
    // Has to be cleared before the call of rotate below, which would otherwise return at once.
    moving_ = false;
    if (!inputOpen_ && model().broadcastQueue.empty()) queueMarqueeLine();
    rotate();
}

void Buzz::speakCallback() {
    if (mayBroadcast()) switchContent(true);
}

void Buzz::switchContent(bool toInput) {
    inputOpen_ = toInput;
    ticker_->setVisible(!toInput);
    input_->setVisible(toInput);
    // Touches are claimed only while the input is open; closing it gives them back to the screen
    // below.
    if (toInput) return listenForTouches(kMenuPriority, Swallow::Yes);
    stopListeningForTouches();
}

bool Buzz::onTouchBegan(const Touch& touch) {
    // A touch on the strip opens the keyboard, and one elsewhere brings the ticker back. Both are
    // claimed.
    if (strip_->hits(touch.location)) {
        input_->openIME();
    } else {
        switchContent(false);
    }
    return true;
}

void Buzz::textCallBack() {
    // An empty line is not sent but still closes the input. The text is cleared only after it has
    // been handed on.
    if (!input_->getStr().empty()) LabaTimer::getInstance().broadcast(input_->getStr());
    input_->setStr("");
    switchContent(false);
}

void Buzz::showList() {
    BuzzScene::startBuzzScene();
}

}  // namespace cardhall
