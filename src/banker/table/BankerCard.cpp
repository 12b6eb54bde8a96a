/*
 * Builds the sprites of each hand once and reuses them for every round. Dealing, turning and
 * badging only change the picture, place and visibility of those sprites. The animated and the
 * immediate forms both start from the same resting state, set by lay() for cards and
 * showCardTipStatic() for badges, so either can interrupt a running animation.
 */
#include "banker/table/BankerCard.h"

#include "core/Catalog.h"
#include "ui/Ui.h"

namespace cardhall {
namespace {

// Card tags run on from hand to hand, so they stay clear of the badge tags only up to 40 cards in
// all.
enum Tag { kFirstCard = 50, kFirstBadge = 90 };

constexpr float kCardSpacing = 70;
constexpr float kFirstDealAt = 0.67f, kDealInterval = 0.17f;
constexpr float kHalfFlip = 0.3f;

std::string_view badgePicture(int type) {
    switch (static_cast<HandType>(type)) {
    case HandType::ThreeOfAKind: return "wanren-baozi.png";
    case HandType::StraightFlush: return "wanren-shunjin.png";
    case HandType::Flush: return "wanren-jinhua.png";
    case HandType::Straight: return "wanren-shunzi.png";
    case HandType::Pair: return "wanren-duizi.png";
    default: return "wanren-danpai.png";
    }
}

Action play(Effect effect) {
    return act::call([effect] { Sound::playGameEffect(effect); });
}

}  // namespace

BankerCard::BankerCard(const BankerGame& game) {
    int cardTag = kFirstCard, badgeTag = kFirstBadge;
    for (const BankerGame::Hand& layout : game.hands) {
        Hand& hand = hands_.emplace_back();
        Point home = VisibleRect::relative(layout.center.x, layout.center.y);
        // Centres the hand on its layout point: three cards start 70 to the left and lie at -70, 0
        // and +70, while a single card lies on the point itself.
        home.x -= kCardSpacing * (game.cardsPerHand - 1) / 2;
        for (int card = 0; card < game.cardsPerHand; ++card, home.x += kCardSpacing) {
            hand.cards.push_back({&add<Sprite>({.tag = cardTag++}), home});
        }
        // A hand of one card has no type to show; its badge stays null, and the badge code checks
        // for that.
        if (game.cardsPerHand == 1) continue;
        const Point badge = VisibleRect::relative(layout.badge.x, layout.badge.y) - Point(0, 10);
        hand.badge = &add<Sprite>({.at = badge, .tag = badgeTag++, .z = 1});
    }
    hideAllCard();
}

void BankerCard::lay(const Slot& slot, int code) {
    Sprite& card = *slot.sprite;
    // Comes first, or an unfinished deal or flip would go on moving the card or changing its
    // picture.
    card.stopActions();
    card.setPicture(cardPicture(code));
    card.setPosition(slot.home);
    card.setScale(1);
    card.setOpacity(255);
    card.setVisible(true);
}

void BankerCard::deal() {
    // The delay runs on across the hands: with two hands of three cards, the first card starts at
    // 0.67 s and the sixth at 0.67 + 5 * 0.17 = 1.52 s.
    float delay = kFirstDealAt;
    for (const Hand& hand : hands_) {
        for (const Slot& slot : hand.cards) {
            // Lays the card at home first, then overrides the position and opacity from which it
            // flies in.
            lay(slot, kCardBack);
            slot.sprite->setPosition({width() / 2, height() + 30});
            slot.sprite->setOpacity(0);
            slot.sprite->run(act::delay(delay), act::fadeIn(0.1f), play(Effect::Deal),
                             act::moveTo(0.2f, slot.home));
            delay += kDealInterval;
        }
    }
}

void BankerCard::showCard(int hand) {
    showHoleCardStatic(hand, {});
}

void BankerCard::hideCard(int hand) {
    for (const Slot& slot : hands_[hand].cards) slot.sprite->setVisible(false);
}

void BankerCard::hideAllCard() {
    for (int hand = 0; hand < std::ssize(hands_); ++hand) {
        // Turns the cards face down and stops their animations before hiding them, so no old face
        // is left for the next round.
        showCard(hand);
        hideCard(hand);
        if (Sprite* badge = hands_[hand].badge) badge->setVisible(false);
    }
}

void BankerCard::showHoleCard(int hand, const HoleCards& codes) {
    showCard(hand);
    // The codes are read in step with the cards and without a bounds check, so there must be at
    // least one for each card of the hand.
    auto code = codes.begin();
    for (const Slot& slot : hands_[hand].cards) {
        // The face is swapped when the card is narrowest, at a fifth of its width, halfway through
        // a flip of 0.6 s. The picture is worked out now, so the codes need not outlive the call.
        const Action turn =
            act::call([card = slot.sprite, face = cardPicture(*code++)] { card->setPicture(face); });
        slot.sprite->run(act::scaleTo(kHalfFlip, 0.2f, 1), play(Effect::Flip), turn,
                         act::scaleTo(kHalfFlip, 1));
    }
}

void BankerCard::showHoleCardStatic(int hand, const HoleCards& codes) {
    auto code = codes.begin();
    for (const Slot& slot : hands_[hand].cards) lay(slot, *code++);
}

void BankerCard::showCardTip(int hand, int type) {
    showCardTipStatic(hand, type);
    if (Sprite* badge = hands_[hand].badge)
        badge->run(act::scaleTo(0.2f, 1.3f), act::delay(0.2f), act::scaleTo(0.2f, 1));
}

void BankerCard::showCardTipStatic(int hand, int type) {
    Sprite* badge = hands_[hand].badge;
    if (!badge) return;
    badge->stopActions();
    badge->setPicture(badgePicture(type));
    badge->setScale(1);
    badge->setVisible(true);
}

}  // namespace cardhall
