/*
 * Centres a card list on the sheet's panel: a panel 1000 wide in a window 800 wide starts it 100
 * from the panel's left edge.
 */
#include "lobby/venues/BottomSheet.h"

namespace cardhall {

Node& BottomSheet::addCards(std::vector<VenueCard> cards, float cardsInView, const Selector& chosen) {
    constexpr float kAboveFoot = 75;
    const float shown = std::min(panel().width(), width());
    return addCardList(panel(), {(panel().width() - shown) / 2, kAboveFoot}, std::move(cards),
                       shown / cardsInView, kMenuPriority, chosen, shown);
}

}  // namespace cardhall
