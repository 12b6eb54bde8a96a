/// The menu of the five table levels.
#pragma once

#include "lobby/venues/BottomSheet.h"
#include "lobby/venues/VenueChooser.h"

namespace cardhall {

class ClassVenue : public BottomSheet {
public:
    // `stopClassVenue()` dismisses by this tag.
    static constexpr PopupStyle kStyle = sheetStyle(300);

    static ClassVenue& startClassVenue() { return open<ClassVenue>(); }
    static bool stopClassVenue() { return dismiss(kStyle.tag); }

    ClassVenue();

private:
    void kxCallback(int tag);

    // `payPos` 2 goes into the model when a level costs more than a player without diamonds has.
    VenueChooser chooser_{{.payPos = 2}};
};

}  // namespace cardhall
