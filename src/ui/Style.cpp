#include "ui/Style.h"

namespace cardhall {

void loadCommonSheets() {
    for (const char* sheet :
         {"Login/login2", "Login/login", "Common/chip", "Lobby/paygift", "Common/Common/common",
          "Common/Common/common-common", "Common/common-other", "Common/Buzz/common-buzz", "User/user",
          "Slot/slot", "Common/Vip/vip", "Shop/shop"}) {
        pictures().loadSheet(fmt::format("MyRes/{}.plist", sheet));
    }
}

}  // namespace cardhall
