/*
 * Loads the shared picture sheets and fits backgrounds and bars to the screen by scaling them up,
 * never down.
 */
#include "ui/Style.h"

#include <algorithm>

namespace cardhall {

void loadCommonSheets() {
    for (const char* sheet :
         {"Login/login2", "Login/login", "Common/chip", "Lobby/paygift", "Common/Common/common",
          "Common/Common/common-common", "Common/common-other", "Common/Buzz/common-buzz", "User/user",
          "Slot/slot", "Common/Vip/vip", "Shop/shop"}) {
        pictures().loadSheet(fmt::format("MyRes/{}.plist", sheet));
    }
}

Sprite& addBackground(Node& screen, std::string_view picture) {
    auto& background = screen.add<Sprite>({.at = screen.center(), .z = -1}, picture);
    const Size size = background.size();
    if (size.width > 0 && size.height > 0) {
        // A 1280×720 picture on a 1280×960 screen gets max(1, 1, 1.33), so it fills the height and
        // runs over at the sides.
        background.setScale(std::max({1.0f, screen.width() / size.width, screen.height() / size.height}));
    }
    return background;
}

void spanWidth(Sprite& bar, float width) {
    if (bar.width() > 0) bar.setScale(std::max(1.0f, width / bar.width()), 1);
}

}  // namespace cardhall
