/// The menu of the entertainment games.
#pragma once

#include "lobby/venues/BottomSheet.h"

namespace cardhall {

class YuleVenue : public BottomSheet {
public:
    static constexpr PopupStyle kStyle = sheetStyle(301);

    static YuleVenue& startYuleVenue() { return open<YuleVenue>(); }
    static bool stopYuleVenue() { return dismiss(kStyle.tag); }

    YuleVenue();

private:
    static void kxCallback(int tag);
};

}  // namespace cardhall
