/// The announcements of the game configuration. It reports 0 when the player closes it.
#pragma once

#include "ui/shapes/Popup.h"

namespace cardhall {

class Notice : public Popup {
public:
    static constexpr PopupStyle kStyle{.tag = 1804};

    static Notice& startNotice() { return open<Notice>(); }
    static bool stopNotice() { return dismiss(kStyle.tag); }

    Notice();

private:
    void kxCallback();
};

}  // namespace cardhall
