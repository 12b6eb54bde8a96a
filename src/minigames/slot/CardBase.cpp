/*
 * Runs one reel: a strip of 16 cards slides down behind a window one card high. `start` builds a
 * strip with the dealt card at a random stop index, `update` moves it by a step that shrinks as
 * the frames go by, and `checkStop` ends the run at that index. Card i fills the window when the
 * strip's y is -150 * i.
 */
#include "minigames/slot/CardBase.h"

#include <random>

#include "core/Catalog.h"
#include "ui/Ui.h"
#include "ui/widgets/ClipLayer.h"

namespace cardhall {
namespace {

enum Tag { kWindow = 10, kStrip = 10, kBack = 11 };

constexpr int kCardHeight = 150;
constexpr Size kCardSize{100, kCardHeight};
constexpr int kDeckSize = 52, kSuitCount = 4;

constexpr int kFirstY = -100;
constexpr int kLowestY = -kCardHeight * (CardList::kLength - 1);

/// From this frame on the strip creeps, until the dealt card fills the window.
constexpr int kCreepsFrom = 162;

int speedAt(int frame) {
    constexpr struct {
        int beforeFrame, speed;
    } kGears[] = {{50, 100}, {100, 80}, {136, 50}, {156, 20}, {kCreepsFrom, 10}};
    for (const auto& gear : kGears) {
        if (frame < gear.beforeFrame) return gear.speed;
    }
    return 5;
}

/// The sequence of srand48() and lrand48(), without their global state.
class Rand48 {
public:
    explicit Rand48(std::time_t seed)
        : engine_(std::uint64_t{static_cast<std::uint32_t>(seed)} << 16 | 0x330e) {}

    std::uint64_t next() { return engine_() >> 17; }

private:
    std::linear_congruential_engine<std::uint64_t, 0x5deece66d, 0xb, std::uint64_t{1} << 48> engine_;
};

}  // namespace

CardList::Cards CardList::shuffled(int card, int stopIndex, int skipped, std::time_t now) {
    std::vector<int> deck;
    for (int i = skipped; i < kDeckSize; ++i) {
        // The suit is in the high four bits and the rank, 1 to 13, in the low ones: i = 5 gives
        // suit 1, rank 2, code 0x12.
        const int code = (i % kSuitCount) << 4 | (i / kSuitCount + 1);
        if (code != card) deck.push_back(code);
    }
    Rand48 generator(now + 3 * skipped);
    for (std::size_t i = 1; i < deck.size(); ++i) std::swap(deck[i], deck[generator.next() % (i + 1)]);

    Cards cards;
    // The deck must still hold 16 cards, so `skipped` may be 35 at most. The dealt card was left
    // out of the deck and so appears just once on the strip.
    std::copy_n(deck.begin(), cards.size(), cards.begin());
    cards[stopIndex] = card;
    return cards;
}

CardList::CardList(int card, int stopIndex) : Layer({kCardSize.width, 2000}) {
    setAnchor(kBottom);
    Point at{center().x, 0};
    for (const int code : shuffled(card, stopIndex, Utils::random(0, 8), wallClock().seconds())) {
        add<Sprite>({.at = at, .anchor = kBottom}, cardPicture(code, Deck::Large));
        at.y += kCardHeight;
    }
}

CardBase::CardBase(Selector stopped)
    : Layer(kCardSize),
      stopped_(std::move(stopped)),
      window_(add<ClipLayer>({.tag = kWindow}, kCardSize)),
      back_(window_.add<Sprite>({.at = {center().x, 0}, .anchor = kBottom, .tag = kBack, .visible = false},
                                cardPicture(kCardBack, Deck::Large))) {
    setAnchor(kCenter);
}

void CardBase::start(int card) {
    hideBackCard();
    passed_ = {};
    Sound::playGameEffect(Effect::SlotRun);
    stopIndex_ = Utils::random(5, 8);
    window_.replace<CardList>({.at = {center().x, -kCardHeight}, .tag = kStrip}, card, stopIndex_);
    frameCount_ = 0;
    schedule(&CardBase::update);
}

void CardBase::showBackCard() {
    // `update` uses the strip without a null check, so it has to be unscheduled before the strip
    // goes.
    unschedule(&CardBase::update);
    window_.removeChild(kStrip);
    back_.setVisible(true);
}

void CardBase::update() {
    Node& strip = *window_.child(kStrip);
    const int frame = frameCount_++;
    const int y = frame == 0 ? kFirstY : static_cast<int>(strip.position().y) - speedAt(frame);
    // Past the last card, below -2250, the strip jumps back to card 1 at -150.
    strip.setPosition({center().x, y < kLowestY ? -kCardHeight : y});
    if (frame >= kCreepsFrom) checkStop(y);
}

void CardBase::checkStop(int y) {
    // The creep starts at y = -455, on card 3, and its steps of 5 then meet the multiples of 150
    // exactly: stop index 5 is reached at y = -750, in frame 221. An index of 3 would halt the
    // strip out of line, so a change to the gears or to the range of stops must be worked through
    // again.
    const int index = -y / kCardHeight;
    if (!std::exchange(passed_[index], true)) Sound::playGameEffect(Effect::Flip);
    if (index != stopIndex_) return;
    // Unscheduled before the report, so that the listener may start the reel again at once.
    unschedule(&CardBase::update);
    stopped_(tag());
}

}  // namespace cardhall
