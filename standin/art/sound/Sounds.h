/// The game's effects, the little tunes that stand in for its voices, and its two music loops.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/sound/Track.h"

namespace art {

struct Sound {
    std::string file;  ///< below MyRes/
    std::function<Track()> compose;
};

std::vector<Sound> allSounds();

}  // namespace art
