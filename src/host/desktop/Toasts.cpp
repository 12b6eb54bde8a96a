/*
 * Shows short messages as a stack of plates at the bottom of the overlay, the newest lowest. Each
 * toast paints its own plate, fades in and out, and removes itself. The overlay's children are the
 * only record of what is shown, so each new toast goes through them to place, thin out and raise
 * the older ones.
 */
#include "host/desktop/Toasts.h"

#include <algorithm>
#include <cmath>

#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/base/Utf8.h"

namespace cardhall {
namespace {

constexpr int kZ = 1000;
constexpr int kMostAtOnce = 3;
constexpr std::size_t kMostCharacters = 200;
constexpr float kFontSize = 26;
constexpr float kWidestText = 880;
constexpr Size kPadding{28, 12};
constexpr float kBottomMargin = 110, kGap = 8;
constexpr float kCornerRadius = 22;
constexpr int kPlateOpacity = 215;
constexpr float kFadeSeconds = 0.15f;

/// Black, with round and smooth corners.
Bitmap paintPlate(Size size) {
    Bitmap plate{static_cast<int>(size.width), static_cast<int>(size.height)};
    // How far a pixel's centre lies beyond the straight part of a side, or 0 within it. With a
    // length of 100, pixel 0 gives 49.5 - 28 = 21.5.
    const auto intoCorner = [](int pixel, float length) {
        return std::max(
            std::abs(static_cast<float>(pixel) + 0.5f - length / 2) - (length / 2 - kCornerRadius), 0.0f);
    };
    for (int y = 0; y < plate.height; ++y) {
        for (int x = 0; x < plate.width; ++x) {
            // The distance to the rounded edge, negative outside it. Half a pixel either way
            // becomes a partial alpha, which smooths the curve. Pixel 0 midway along a side has 22
            // - 21.5 = 0.5 and so the full opacity.
            const float inside =
                kCornerRadius - std::hypot(intoCorner(x, size.width), intoCorner(y, size.height));
            const auto alpha =
                static_cast<std::uint8_t>(kPlateOpacity * std::clamp(inside + 0.5f, 0.0f, 1.0f));
            plate.pixels.insert(plate.pixels.end(), {0, 0, 0, alpha});
        }
    }
    return plate;
}

class DesktopToast : public Sprite {
public:
    DesktopToast(const std::string& text, float seconds) : label_(add<Label>({}, text, kFontSize)) {
        // Only a wider text gets a box, so the plate of a short one stays as narrow as its words.
        if (label_.width() > kWidestText) label_.setBox({.width = kWidestText});
        // Rounded up, since the bitmap has whole pixels and must not be smaller than the text and
        // its padding.
        const Size plate(std::ceil(label_.width() + 2 * kPadding.width),
                         std::ceil(label_.height() + 2 * kPadding.height));
        setFrame(Frame::whole(std::make_shared<Texture>(plate, [plate] { return paintPlate(plate); })));
        label_.setPosition(center());

        // The fades count within the given time: 2 seconds are 0.15 + 1.7 + 0.15. The time must be
        // at least two fades long.
        const Action fade = act::sequence(act::fadeIn(kFadeSeconds), act::delay(seconds - 2 * kFadeSeconds),
                                          act::fadeOut(kFadeSeconds));
        // Plate and label both start unseen and run the same fade; only the plate's run ends by
        // removing the toast.
        for (Node* part : std::initializer_list<Node*>{this, &label_}) part->setOpacity(0);
        label_.run(fade);
        run(fade, act::remove());
    }

    const std::string& text() const { return label_.text(); }

private:
    Label& label_;
};

/// The newest first.
std::vector<DesktopToast*> shownToasts() {
    std::vector<DesktopToast*> toasts;
    for (Node* node : director().overlay().children()) {
        // Inserting at the front reverses the children, which for toasts of one z relies on their
        // being listed in the order of adding.
        if (auto* toast = dynamic_cast<DesktopToast*>(node)) toasts.insert(toasts.begin(), toast);
    }
    return toasts;
}

}  // namespace

void showDesktopToast(std::string_view text, float seconds) {
    if (text.empty()) return;
    const std::string shown(utf8::cutToCharacters(text, kMostCharacters));
    const auto& newest = director().overlay().add<DesktopToast>({.anchor = kBottom, .z = kZ}, shown, seconds);

    int kept = 0;
    float bottom = kBottomMargin;
    // Goes through a separate list, so removing a toast does not disturb the loop. An older toast
    // with the same text gives way to the new one, and a fourth is dropped. Above a plate 54 high
    // at 110, the next stands at 110 + 54 + 8 = 172.
    for (DesktopToast* toast : shownToasts()) {
        if (kept == kMostAtOnce || (toast != &newest && toast->text() == shown)) {
            toast->remove();
            continue;
        }
        toast->setPosition({windowCenter().x, bottom});
        bottom += toast->height() + kGap;
        ++kept;
    }
}

}  // namespace cardhall
