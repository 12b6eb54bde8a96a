/// Short messages that need no answer. They come in two kinds.
#pragma once

#include <string>

#include "ui/Style.h"

namespace cardhall {

class GameToast : public NineSlice {
public:
    /// The host's own toast, which outlives a change of scene. Most messages are of this kind.
    static void showGameToast(std::string_view text);
    /// The in-game toast: it rises from the middle of the scene, over everything, and is gone after 2 s.
    static void showInGame(std::string text);

    explicit GameToast(std::string text);
};

}  // namespace cardhall
