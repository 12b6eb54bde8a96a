/// The lobby's central list: quick start, the classic tables, the banker games and the entertainment games.
#pragma once

#include "lobby/venues/VenueChooser.h"

namespace cardhall {

class Venue : public Layer {
public:
    Venue();

private:
    void kxCallback(int tag);

    VenueChooser chooser_;
};

}  // namespace cardhall
