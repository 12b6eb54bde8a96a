/*
 * Draws the short-lived signs over the table in two ways. The ready marks, the clock and its
 * digits are built once in the constructor and then only shown or hidden. Hints, chat bubbles,
 * faces, thrown things and the winner's cards are added on demand, and each ends its action with a
 * remove, so callers need not clean up. Interactive faces and gifts share launch, which flies a
 * picture from one seat to another.
 */
#include "room/layers/RoomTip.h"

#include <numeric>

#include "core/Catalog.h"
#include "net/ScreenUtils.h"
#include "room/SeatLayout.h"

namespace cardhall {
namespace {

enum Tag { kFirstReady = 10, kClock = 15, kDigits = 16, kWinCards = 17, kThrown = 3000 };

constexpr int kBubbleZ = 9998;
constexpr int kChatFaces = 20;

/// In the order of RoomTip::Hint.
constexpr const char* kHintNames[] = {"raise", "call", "fold", "see", "allin"};

struct InterFace {
    std::string_view name;
    int frames;
    bool turns;
    Effect effect, voice;
};

// The place in this table is the id less 10, so 10 is the flower and 15 the shoe. Reordering the
// rows would change what an id shows.
constexpr int kFirstInterFace = 10;
constexpr InterFace kInterFaces[] = {
    {"flower", 11, false, Effect::FaceFlower, Effect::SayFlower},
    {"cheers", 8, false, Effect::FaceCheers, Effect::SayCheers},
    {"kiss", 11, false, Effect::FaceKiss, Effect::SayKiss},
    {"bomb", 9, true, Effect::FaceBomb, Effect::SayBomb},
    {"egg", 7, true, Effect::FaceEgg, Effect::SayEgg},
    {"shoe", 10, true, Effect::FaceBrick, Effect::SayBrick},
};

// The frames are numbered from 1, and fmt leaves the %d alone: the egg gives the pattern
// "egg%d.png" with the numbers 1 to 7.
Action impactOf(const InterFace& face) {
    std::vector<int> numbers(face.frames);
    std::iota(numbers.begin(), numbers.end(), 1);
    return Utils::makeAnimateCache(fmt::format("{}%d.png", face.name), numbers, 0.2f);
}

}  // namespace

RoomTip::RoomTip() {
    for (int position = 0; position < kSeatCount; ++position) {
        ready_[position] =
            &add<Sprite>({.at = handAnchor(position), .tag = kFirstReady + position, .visible = false},
                         "room-tip_ready.png");
    }
    clock_ = &add<Sprite>({.at = center(), .tag = kClock, .scale = 1.2f}, "common-clock.png");
    digits_ = &add<CharMapLabel>({.at = center(), .tag = kDigits, .scale = 0.6f}, "",
                                 commonPicture("number01.png"), Size(30, 40), '0');
    hideTimer();
}

void RoomTip::hideAllReady() {
    for (Sprite* mark : ready_) mark->setVisible(false);
}

void RoomTip::showTimer(int seconds) {
    seconds_ = seconds;
    digits_->setText(fmt::format("{:02}", seconds));
    clock_->setVisible(true);
    digits_->setVisible(true);
    schedule(&RoomTip::updateTimer, 1);
}

// After showTimer(2) the ticks show "01" and "00", and the next one hides the clock. Only exactly
// 0 ends the countdown, so it must not start from a negative number.
void RoomTip::updateTimer() {
    if (seconds_ == 0) return hideTimer();
    showTimer(seconds_ - 1);
}

void RoomTip::hideTimer() {
    clock_->setVisible(false);
    digits_->setVisible(false);
    unschedule(&RoomTip::updateTimer);
}

void RoomTip::showGameHint(GameHint hint) {
    add<Sprite>({.at = center(), .scale = 0.01f},
                fmt::format("room-game_tips{}.png", static_cast<int>(hint) + 1))
        .run(act::scaleTo(1, 1.1f), act::delay(1), act::remove());
}

void RoomTip::showHint(int position, Hint hint) {
    const Point at = position == kOwnPosition ? VisibleRect::relative(640, 285) : innerAnchor(position);
    auto& picture =
        add<Sprite>({.at = at}, fmt::format("room-tip-{}-{}.png", kHintNames[static_cast<int>(hint)],
                                            isOnRight(position) ? "right" : "left"));
    // The two runs play side by side: the picture rises for one second, while the other run waits
    // two seconds, fades for 0.3 and removes it.
    picture.run(act::moveBy(1, {0, 80}));
    picture.run(act::delay(2), act::fadeTo(0.3f, 100), act::remove());
}

void RoomTip::showWinCard(int position, const HoleCards& cards) {
    // The tag is the same for every position, which lets hideWinCard find the hand without knowing
    // whose it is.
    auto& hand = replace<Node>({.at = innerAnchor(position), .tag = kWinCards});
    hand.add<Sprite>({}, "room-game_light.png");
    for (int i = 0; i < 3; ++i) {
        auto& card = hand.add<Sprite>({}, cardPicture(cards[i]));
        // The cards touch: their middles lie at minus one card width, 0 and plus one card width.
        card.setPosition({(i - 1) * card.width(), 0});
    }
    hand.run(act::delay(7), act::remove());
}

void RoomTip::hideWinCard() {
    removeChild(kWinCards);
}

void RoomTip::showChat(int position, std::string text) {
    const bool own = position == kOwnPosition;
    auto& bubble = add<Node>({.at = innerAnchor(position) + (own ? Point(-70, 60) : Point()), .z = kBubbleZ});
    bubble.run(act::delay(2.5f), act::remove());

    // The pointed end lies at the bubble's origin, and the rest grows away from the seat.
    const bool leftwards = !isOnLeft(position);
    const Point nearEdge = leftwards ? kRight : kLeft, farEdge = leftwards ? kLeft : kRight;
    // The words come first because their measured size decides how far the background is
    // stretched.
    const Size words =
        bubble.add<Label>({.at = {0, 2}, .anchor = nearEdge, .z = 1}, std::move(text), 24, kBlack).size();
    const auto addPiece = [&](int number, float x, Point anchor, float stretch) -> Sprite& {
        auto& piece = bubble.add<Sprite>({.at = {x, 0}, .anchor = anchor},
                                         fmt::format("MyRes/Room/room-chat-bg{}.png", number));
        // The pieces grow with the text: words 28 high give a vertical scale of 48 / 40 = 1.2.
        piece.setScale(stretch, (words.height + 20) / 40);
        piece.setFlip(leftwards);
        return piece;
    };
    // The middle piece stretches to the text: words 230 wide give 240 / 120 = 2 at another
    // player's seat. Its drawn width then tells where piece 3 begins.
    const float length = addPiece(2, 0, nearEdge, (words.width + 10) / (own ? 110 : 120)).box().width;
    // Anchored by its far edge, this piece lies on the other side of the origin from the middle
    // one.
    addPiece(1, 0, farEdge, 1);
    addPiece(3, leftwards ? -length : length, nearEdge, 1);
}

void RoomTip::showFace(int position, int faceId) {
    if (faceId < 1 || faceId > kChatFaces) return;
    // One hop takes 1.2 seconds, so three hops and the fade keep the face up for 4.1 seconds.
    const Action hop = act::sequence(act::moveBy(0.6f, {0, 30}), act::moveBy(0.6f, {0, -30}));
    add<Sprite>({.at = innerAnchor(position)}, fmt::format("room-game_face{:02}.png", faceId))
        .run(act::repeat(hop, 3), act::fadeTo(0.5f, 100), act::remove());
}

void RoomTip::showInterFace(int fromPosition, int toPosition, int faceId, int sex) {
    if (fromPosition == toPosition || faceId < kFirstInterFace ||
        faceId >= kFirstInterFace + std::ssize(kInterFaces))
        return;
    const InterFace& face = kInterFaces[faceId - kFirstInterFace];
    const Action flight =
        act::spawn(act::moveTo(0.8f, seatAnchor(toPosition)), act::rotateBy(0.8f, face.turns ? 720 : 0));
    // The impact frames play only after the flight has ended, at the target seat. Both sounds
    // below start at once, about 1.4 seconds before the impact: 0.1 of delay, 0.5 of fading in and
    // 0.8 of flight.
    launch(fromPosition, faceId, fmt::format("{}.png", face.name), act::sequence(flight, impactOf(face)));
    Sound::playGameEffect(face.effect);
    Sound::playGameEffect(face.voice, sex);
}

void RoomTip::showGift(int fromPosition, int toPosition, int giftId) {
    if (fromPosition == toPosition || giftPicture(giftId).empty()) return;
    launch(fromPosition, giftId, giftPicture(giftId),
           act::sequence(act::moveTo(1.5f, seatAnchor(toPosition)), act::delay(0.4f)));
}

void RoomTip::launch(int fromPosition, int id, std::string_view picture, const Action& flight) {
    auto& thrown = add<Sprite>({.at = seatAnchor(fromPosition), .tag = kThrown + id}, picture);
    // Starts invisible, so that nothing shows during the short delay and the fade has something to
    // do.
    thrown.setOpacity(0);
    thrown.run(act::delay(0.1f), act::fadeIn(0.5f), flight, act::remove());
}

}  // namespace cardhall
