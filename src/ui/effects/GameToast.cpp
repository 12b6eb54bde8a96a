/*
 * Passes a text to the host's toast or adds a self-removing plate to the current scene.
 */
#include "ui/effects/GameToast.h"

#include "core/Host.h"

namespace cardhall {

void GameToast::showGameToast(std::string_view text) {
    host().showToast(text, Host::kShortToast);
}

void GameToast::showInGame(std::string text) {
    director().scene().add<GameToast>({.at = windowCenter(), .z = 100000}, std::move(text));
}

GameToast::GameToast(std::string text) : NineSlice("MyRes/Common/Toast/toast-bg.png", {}) {
    auto& label = add<Label>({}, std::move(text), 24, Color{255, 244, 244});
    // The plate takes its size from the text, with 10 to spare on each side, and must have it
    // before center() can place the label.
    setSize({label.width() + 20, label.height() + 20});
    label.setPosition(center());
    run(act::moveBy(1.5f, {0, 100}), act::delay(0.5f), act::remove());
}

}  // namespace cardhall
