/*
 * Builds labels, inputs and VIP pictures for shop pages, adding each node straight to the given
 * parent and returning a reference to it. The own VIP level is worked out from total payments at
 * each call.
 */
#include "shop/ShopParts.h"

#include "core/GameModel.h"

namespace cardhall {

std::string vipCrest(int level) {
    // The configured table sets the top level; zero, negative or higher numbers take picture 0.
    const bool isVip = level >= 1 && level <= std::ssize(model().vip_config);
    return fmt::format("user_vip_{}.png", isVip ? level : 0);
}

int ownVipLevel() {
    return model().getVipLevel(model().pay_total);
}

Label& addLine(Node& parent, Point left, std::string text, float fontSize, Color color) {
    return parent.add<Label>({.at = left, .anchor = kLeft}, std::move(text), fontSize, color);
}

EditBox& addInput(Node& parent, Point left, NodeTag tag, float width, std::size_t maxCharacters,
                  std::string placeholder, std::string_view background) {
    EditStyle style{
        .placeholder = std::move(placeholder), .maxCharacters = maxCharacters, .color = {200, 30, 100}};
    return parent.add<EditBox>({.at = left, .anchor = kLeft, .tag = tag}, background, Size(width, 60),
                               std::move(style));
}

}  // namespace cardhall
