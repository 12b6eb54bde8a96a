/*
 * Turns `VenueCard` data into buttons, alone or as cells of a sideways list. For each cell
 * `addCardList()` calls `addVenueCard()` and, if the card has a level, `addFigures()`.
 */
#include "lobby/venues/VenueCards.h"

#include "core/Utils.h"
#include "net/HttpAgent.h"
#include "ui/shapes/RecordList.h"
#include "ui/widgets/SpecButton.h"

namespace cardhall {

Sprite& addVenueCard(Node& parent, Point position, const VenueCard& card, const Selector& chosen) {
    auto& button = addListButton(parent, {.at = position, .tag = card.tag}, card.picture, chosen);
    button.setMyScale(1.1f);
    return button;
}

void addFigures(Sprite& card, int level, const CardFigures& figures) {
    const auto write = [&](const char* key, Point position) {
        // `level` is an index into the configured venues and must not be negative; callers check
        // that first. The figures are read once, when the card is built.
        const int gold = gameConfig()["venues"][level][key].asInt();
        card.add<Label>({.at = position}, Utils::createFormatStringInt(gold), figures.fontSize,
                        Color{255, 255, 5});
    };
    write("min_money", figures.minimum);
    write("base_money", figures.stake);
}

Node& addCardList(Node& parent, Point position, std::vector<VenueCard> cards, float cardWidth,
                  int touchPriority, const Selector& chosen, float width) {
    constexpr float kHeight = 360;
    const ListStyle style{.view = {width, kHeight},
                          .row = {cardWidth, kHeight},
                          .flow = Flow::LeftToRight,
                          .touchPriority = touchPriority};
    // The cell builder holds its own copy of `chosen`, so it does not depend on the caller's
    // selector staying alive.
    return addList(parent, {.at = position}, style, std::move(cards),
                   [chosen](Node& cell, const VenueCard& card) {
                       // Leaves before a button exists, so the empty cell takes up room but cannot
                       // be tapped.
                       if (card.picture.empty()) return;
                       Sprite& button = addVenueCard(cell, cell.center(), card, chosen);
                       if (card.level >= 0) addFigures(button, card.level, {{174, 64}, {104, 64}, 24});
                   });
}

}  // namespace cardhall
