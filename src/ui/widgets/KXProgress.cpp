/*
 * Draws a background with a fill cut to the share reached and a caption over it, and renews both
 * at each update().
 */
#include "ui/widgets/KXProgress.h"

#include <algorithm>

namespace cardhall {
namespace {

enum Tag { kBackground = 10, kFill = 11, kCaption = 16 };

}  // namespace

KXProgress::KXProgress(std::string_view background, std::string_view foreground, int cur, int max)
    : Node(pictures().find(background).size), foreground_(pictures().find(foreground)) {
    setAnchor(kCenter);
    add<Sprite>({.at = center(), .tag = kBackground}, background);
    update(cur, max);
}

void KXProgress::update(int cur, int max) {
    const Size full = foreground_.size;
    // 30 of 120 gives 0.25 and 150 of 120 gives 1. A maximum of 0 or less gives an empty bar and
    // avoids the division.
    const float share = max > 0 ? std::clamp(static_cast<float>(cur) / max, 0.0f, 1.0f) : 0;
    // Placed so that the full picture would end at the background's right edge. The picture is
    // cut, not squeezed.
    replace<Sprite>({.at = {width() - full.width, height() / 2}, .anchor = kLeft, .tag = kFill})
        .setFrame(foreground_.part({0, 0, full.width * share, full.height}));
    // The numbers are shown as given, so this may read "150/120".
    replace<Label>({.at = center(), .tag = kCaption}, fmt::format("{}/{}", cur, max), 18, kBlue);
}

}  // namespace cardhall
