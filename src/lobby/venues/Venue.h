/// The lobby's central list: quick start, the classic tables, the banker games and the entertainment games.
#pragma once

#include "core/JsonView.h"
#include "lobby/venues/VenueChooser.h"

namespace cardhall {

class Venue : public Layer {
public:
    enum Tag { kEmpty = 0, kQuickStart = 10, kClassic, kWanren, kYuxiaxie, kLonghu, kEntertainment };

    Venue();

private:
    void kxCallback(int tag);

    VenueChooser chooser_;
};

/// The cells of the list, in order: a card's tag, or kEmpty. How many cells there are and which cards fill
/// them are decided apart: a switch of 0 takes a cell away, but only a switch of 1 puts its card in one, so
/// any other value leaves the last cell empty.
std::vector<Venue::Tag> venueCells(JsonView config, bool defaultChannel);

}  // namespace cardhall
