/// The shared helpers that need the network's state or the stage: avatars, animations, the choice of venue.
#pragma once

#include <string_view>
#include <vector>

#include "core/Core.h"
#include "engine/scene/Node.h"

namespace cardhall::Utils {

/// Draws the player's picture through the `mask` picture, filling a square of `size` around `center`, with
/// the `frame` picture on top. It replaces the children that have the two tags.
void showAvatar(int uid, int sex, Node& parent, NodeTag tag, NodeTag frameTag, Point center, float size,
                std::string_view mask, std::string_view frame, int z = 0);
/// Without a frame.
void showAvatar(int uid, int sex, Node& parent, NodeTag tag, Point center, float size, std::string_view mask);
/// For a banker's seat, where uid 0 is the system's own banker.
void showAvatar2(int uid, int sex, Node& parent, NodeTag tag, NodeTag frameTag, Point center, float size,
                 std::string_view mask, std::string_view frame, int z = 0);

/// Shows the frames that a printf format such as "fire%02d.png" names, each for `delay` seconds.
Action makeAnimateCache(std::string_view format, const std::vector<int>& numbers, float delay);
/// The same from files, since a name with a folder is one.
inline constexpr auto& makeAnimate = makeAnimateCache;
void addFileToSpriteFrameCache(std::string_view file, std::string frameName);

/// Sets the model's venue to the highest of the first three that the player's gold exceeds the minimum of,
/// or to none.
void getFitTable();
/// The same among venues 6 to 9.
void getZhaFitTable();

}  // namespace cardhall::Utils
