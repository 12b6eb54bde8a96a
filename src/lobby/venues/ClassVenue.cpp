/*
 * Builds a card for each level and a quick-start button, which share one callback that tells them
 * apart by tag.
 */
#include "lobby/venues/ClassVenue.h"

namespace cardhall {
namespace {

// Levels take the tags 10 to 14, so a sixth level would collide with `kQuickStart`.
enum Tag { kFirstLevel = 10, kQuickStart = 15 };

constexpr const char* kLevels[] = {"junior", "middle", "snior", "tuhao", "jingying"};

}  // namespace

ClassVenue::ClassVenue() : BottomSheet(kStyle, "lobby-classes-tip.png", 0) {
    std::vector<VenueCard> cards;
    for (int level = 0; level < std::ssize(kLevels); ++level) {
        cards.push_back({kFirstLevel + level, fmt::format("lobby-sub-venue-{}.png", kLevels[level]), level});
    }
    const Selector chosen(this, &ClassVenue::kxCallback);
    // The fraction leaves part of a fourth card in view.
    addCards(std::move(cards), 3.3f, chosen);
    addButton(panel(), {.at = {panel().width() / 2, 0}, .anchor = kBottom, .tag = kQuickStart},
              "lobby-sub-venue-quick", chosen, {254, 86});
}

void ClassVenue::kxCallback(int tag) {
    if (tag == kQuickStart) return chooser_.goFitTable();
    chooser_.goTalbe(tag - kFirstLevel);
}

}  // namespace cardhall
