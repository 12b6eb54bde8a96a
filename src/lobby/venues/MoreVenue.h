/// The "more" menu: prize exchange, records and sharing. The share dialog reports to `shared`.
#pragma once

#include "lobby/venues/BottomSheet.h"

namespace cardhall {

class MoreVenue : public BottomSheet {
public:
    static constexpr PopupStyle kStyle = sheetStyle(304);

    static MoreVenue& startMoreVenue(Selector shared) { return open<MoreVenue>(std::move(shared)); }
    static bool stopMoreVenue() { return dismiss(kStyle.tag); }

    explicit MoreVenue(Selector shared);

private:
    void kxCallback(int tag);
};

}  // namespace cardhall
