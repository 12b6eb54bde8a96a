/*
 * Keeps three card sprites, a flag and two markers per seat, which are built once and from then on
 * moved, repictured, shown or hidden. Deals and turns run as actions on the cards; clear() stops
 * them and restores place, scale and opacity, so it can be called in the middle of one. A compare
 * hangs its timed steps on a layer of its own, and while that layer exists a second compare is
 * ignored. The codes of the own hand are remembered so that it can be turned face up again
 * afterwards.
 */
#include "room/layers/RoomCard.h"

#include "core/Catalog.h"
#include "net/ScreenUtils.h"
#include "room/SeatLayout.h"

namespace cardhall {
namespace {

// Cards normally lie at 0, below the flags. In a compare the two hands rise above the backdrop,
// which covers the rest, and the effects go on top.
enum Z { kFlagZ = 1, kBackdropZ = 5, kComparedZ = 10, kEffectZ = 11 };

// Three tags follow for each position: card 1 of position 2 has 20 + 3 * 2 + 1 = 27.
constexpr int kFirstCardTag = 20;
constexpr int kMarkerLabelTag = 1;

/// In the order of the enumerations.
constexpr const char* kFlagPictures[] = {"", "room-tip-see.png", "room-tip-lose.png", "room-tip-fold.png"};
constexpr const char* kMarkerPictures[] = {"room-fanbei-flag.png", "room-jinbi-flag.png"};

constexpr HoleCards kBacks{kCardBack, kCardBack, kCardBack};
constexpr float kCardOverlap = 30, kOwnCardPitch = 70;
/// The height of the compared cards, from the middle of the window.
constexpr float kDuelY = -30;

// Card 1 lies on the anchor and the others beside it: at -70, 0 and 70 for the own hand, and at
// -30, 0 and 30 for another.
Point homeOf(int position, int index) {
    return handAnchor(position) +
           Point((index - 1) * (position == kOwnPosition ? kOwnCardPitch : kCardOverlap), 0);
}

}  // namespace

RoomCard::RoomCard() {
    for (int position = 0; position < kSeatCount; ++position) addHand(position);
    // The sprites have just been built; this puts the cards face down at their homes and hides
    // them with the markers.
    reset();
}

void RoomCard::addHand(int position) {
    Hand& hand = hands_[position];
    for (int i = 0; i < 3; ++i) hand.cards[i] = &add<Sprite>({.tag = kFirstCardTag + 3 * position + i});
    hand.flag = &add<Sprite>({.at = handAnchor(position), .z = kFlagZ});

    // On the left the multiplier lies 50 to the right of the hand and the compare ban 50 to the
    // left; elsewhere they are mirrored.
    const float towardsSeat = isOnLeft(position) ? -50 : 50;
    for (int i = 0; i < 2; ++i) {
        const Point at = handAnchor(position) + Point(i == 0 ? -towardsSeat : towardsSeat, 0);
        auto& marker = add<Sprite>({.at = at, .z = kFlagZ}, kMarkerPictures[i]);
        marker.add<Label>({.at = marker.center() - Point(0, 8), .tag = kMarkerLabelTag}, "", 14,
                          kTableYellow);
        hand.markers[i] = &marker;
    }
}

void RoomCard::showCard(int position, int index, float delay) {
    Sprite& card = *hands_[position].cards[index];
    card.setPosition(center() + Point(0, 100));
    // The card is transparent but already counts as visible while it waits for its delay, so
    // showFlagInfo() takes its hand as present.
    card.setOpacity(0);
    card.setVisible(true);
    card.run(act::delay(delay), act::fadeIn(0.1f), act::call([] { Sound::playGameEffect(Effect::Deal); }),
             act::moveTo(0.2f, homeOf(position, index)));
}

void RoomCard::showCard(int position) {
    // Place, scale and back picture are taken as clear() left them.
    for (Sprite* card : hands_[position].cards) card->setVisible(true);
}

void RoomCard::showHoleCards(const HoleCards& codes) {
    ownCards_ = codes;
    turnOwnCards(codes);
}

void RoomCard::swapHoleCards(const HoleCards& codes) {
    ownCards_ = codes;
    for (int i = 0; i < 3; ++i) hands_[kOwnPosition].cards[i]->setPicture(cardPicture(codes[i]));
}

void RoomCard::turnOwnCards(const HoleCards& codes) {
    for (int i = 0; i < 3; ++i) {
        Sprite* card = hands_[kOwnPosition].cards[i];
        // The card narrows to a fifth of its width, changes its picture there and widens again,
        // 0.6 s in all. The code is copied into the step because the caller's array may be gone by
        // the time it runs.
        card->run(act::scaleTo(0.3f, 0.2f, 1),
                  act::call([card, code = codes[i]] { card->setPicture(cardPicture(code)); }),
                  act::scaleTo(0.3f, 1, 1));
    }
}

void RoomCard::showFlag(int position, Flag flag) {
    Hand& hand = hands_[position];
    // The state is stored even if no picture is shown for it, because showFlagInfo() restores the
    // flag from it after a compare.
    hand.flagState = flag;
    const bool needless = flag == Flag::Looked && position == kOwnPosition;
    hand.flag->setPicture(needless ? "" : kFlagPictures[static_cast<int>(flag)]);
    if (flag == Flag::Lost || flag == Flag::Folded) hideProp(position);
}

void RoomCard::showProp(int position, Marker marker, int value) {
    Sprite& picture = *hands_[position].markers[static_cast<int>(marker)];
    picture.setVisible(value != 0);
    picture.child<Label>(kMarkerLabelTag)->setText(std::to_string(value));
}

void RoomCard::hideProp(int position) {
    for (Sprite* marker : hands_[position].markers) marker->setVisible(false);
}

void RoomCard::clear(int position) {
    for (int i = 0; i < 3; ++i) {
        Sprite& card = *hands_[position].cards[i];
        // A move, fade or turn still under way would otherwise go on and undo the values set
        // below.
        card.stopActions();
        card.setPicture(cardPicture(kCardBack));
        card.setPosition(homeOf(position, i));
        card.setScale(1);
        card.setOpacity(255);
        card.setVisible(false);
    }
    showFlag(position, Flag::None);
    hideProp(position);
}

void RoomCard::reset() {
    // The compare goes first, so that its later steps cannot turn cards or set flags on the
    // cleared table.
    if (duel_) duel_->remove();
    hideBGPlayerInfo();
    for (int position = 0; position < kSeatCount; ++position) clear(position);
    ownCards_.reset();
}

void RoomCard::compareCard(const Rival& asker, const Rival& target, int loserPos) {
    if (duel_) return;
    const int posA = asker.position, posB = target.position;
    const bool ownPart = posA == kOwnPosition || posB == kOwnPosition;
    // The asker's cards go to 100, 130 and 160 right of the middle, the target's to -160, -130 and
    // -100, so the two hands mirror each other.
    bringToMiddle(posA, 100);
    bringToMiddle(posB, -160);
    // The own cards are turned face down for the duel, but only if they are known; step 4.4 tests
    // the same and turns them back.
    if (ownPart && ownCards_) turnOwnCards(kBacks);
    Sound::playGameEffect(Effect::CompareStart);

    duel_ = &add<Layer>({.z = kEffectZ});
    // The cards need 1 s to reach the middle, so the effects start then. Both rivals are captured
    // by value, as the caller's references may not last that long.
    duel_->after(1, [this, asker, target] {
        showLightning();
        showBGPlayerInfo(asker, target);
    });
    // The asker stands on the right, so the fire burns there if the asker lost.
    duel_->after(3.5f, [this, onRight = posA == loserPos] { showFire(onRight); });
    duel_->after(4, [this] { hideBGPlayerInfo(); });
    // The turn takes 0.6 s and so ends at 5 s, together with the cards' way back.
    duel_->after(4.4f, [this, ownPart] {
        if (ownPart && ownCards_) turnOwnCards(*ownCards_);
    });
    duel_->after(5, [this, posA, posB, loserPos, ownPart] {
        showFlagInfo(posA, posB, loserPos);
        if (ownPart)
            Sound::playGameEffect(loserPos == kOwnPosition ? Effect::CompareLost : Effect::CompareWon);
        // Removing the layer comes last: it owns this very step, and its end lets the next compare
        // begin.
        duel_->remove();
    });
}

void RoomCard::bringToMiddle(int position, float firstX) {
    Hand& hand = hands_[position];
    // Just the picture goes; flagState stays for showFlagInfo().
    hand.flag->setPicture("");
    for (int i = 0; i < 3; ++i) {
        hand.cards[i]->setZ(kComparedZ);
        // One second out, three in the middle and one back add up to the 5 s of the compare.
        hand.cards[i]->run(act::moveTo(1, center() + Point(firstX + i * kCardOverlap, kDuelY)), act::delay(3),
                           act::moveTo(1, homeOf(position, i)));
    }
}

void RoomCard::showLightning() {
    Sound::playGameEffect(Effect::CompareLightning);
    pictures().loadSheet("MyRes/Room/game_lightning.plist");
    auto& lightning = duel_->add<Sprite>({.at = center() + Point(0, kDuelY)});
    lightning.run(act::forever(Utils::makeAnimateCache("game_lightning%d.png", {1, 2, 3, 4, 5}, 1.0f / 15)));
    // The animation repeats without end, so a second action beside it takes the sprite away after
    // 3 s.
    lightning.run(act::delay(3), act::remove());
}

void RoomCard::showFire(bool onRight) {
    Sound::playGameEffect(Effect::CompareFire);
    pictures().loadSheet("MyRes/Room/game_fire.plist");
    auto& fire = duel_->add<Sprite>({.at = center() + Point(onRight ? 95 : -95, kDuelY)});
    fire.run(Utils::makeAnimateCache("game_fire%02d.png", {1, 2, 3, 4, 5, 6, 7}, 1.0f / 15));
    fire.run(act::delay(0.5f), act::remove());
}

void RoomCard::showBGPlayerInfo(const Rival& asker, const Rival& target) {
    auto& backdrop = add<Layer>({.z = kBackdropZ});
    backdrop.add<Sprite>({.at = center() + Point(0, 50)}, "room-vs-bg.png");
    backdrop.add<Sprite>({.at = center() + Point(0, 70)}, "room-vs-text.png");
    // An avatar takes the tag and ten times the tag, the name the tag plus one. The two players
    // therefore use 210 and 212, which leaves 211 and 213 for the names.
    const auto addPlayer = [&](const PlayerModel& player, int tag, float x) {
        Utils::showAvatar2(player.uid, player.sex, backdrop, tag, tag * 10, center() + Point(x, 90), 122,
                           "avatar-mask-122.png", "avatar-box-122.png");
        backdrop.add<Label>({.at = center() + Point(x, 170), .tag = tag + 1}, player.name, 24,
                            Color{255, 255, 50});
    };
    addPlayer(asker.player, 210, 130);
    addPlayer(target.player, 212, -130);
    backdrop_ = &backdrop;
}

void RoomCard::hideBGPlayerInfo() {
    if (backdrop_) backdrop_->remove();
    // The cards of all hands sink back to 0 even without a backdrop, which reset() needs when it
    // interrupts a compare before the backdrop appears.
    for (Hand& hand : hands_) {
        for (Sprite* card : hand.cards) card->setZ(0);
    }
}

void RoomCard::showFlagInfo(int posA, int posB, int loserPos) {
    for (int position : {posA, posB}) {
        const Hand& hand = hands_[position];
        // A hidden first card means that the position was cleared during the compare, and an empty
        // place must not get a flag. The winner gets back the flag held in flagState.
        const bool hasLeft = !hand.cards[0]->isVisible();
        if (!hasLeft) showFlag(position, position == loserPos ? Flag::Lost : hand.flagState);
    }
}

}  // namespace cardhall
