/// The large picture cards by which a venue is chosen, and a sideways list of them.
#pragma once

#include <vector>

#include "ui/Style.h"

namespace cardhall {

struct VenueCard {
    int tag;
    std::string picture;  ///< none for an empty cell
    /// The level whose entry minimum and base stake are written on the card; -1 for none.
    int level = -1;
};

/// How the two figures of a level stand on its card.
struct CardFigures {
    Point minimum;
    Point stake;
    float fontSize;
};

/// A card that swells while pressed and reports its tag.
Sprite& addVenueCard(Node& parent, Point position, const VenueCard& card, const Selector& chosen);
void addFigures(Sprite& card, int level, const CardFigures& figures);

/// A list 360 high, as wide as the window unless told otherwise.
Node& addCardList(Node& parent, Point position, std::vector<VenueCard> cards, float cardWidth,
                  int touchPriority, const Selector& chosen, float width = windowSize().width);

}  // namespace cardhall
