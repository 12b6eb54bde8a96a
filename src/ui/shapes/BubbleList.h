/// A chat history as speech bubbles: the player's own lines on the right, the newest at the bottom.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/BuzzModel.h"
#include "engine/widgets/ScrollView.h"
#include "ui/Style.h"

namespace cardhall {

struct BubbleLine {
    int uid = 0;
    int sex = 0;
    int vip = 0;
    std::string name;
    std::string text;
    std::string time;  ///< shown beside the name, if there is one
};

/// What differs between the chats.
struct BubbleStyle {
    struct Colors {
        Color name;
        Color text;
    };

    Size view;
    float rowX = 0;
    float rowGap = 20;  ///< below each row
    float topMargin = 10;
    float rowExtra = 20;  ///< a row's height beyond its name and text

    float leftEdge = 0, rightEdge = 0;  ///< the outer edges of the avatars
    float avatarDrop = 0;               ///< from the row's top
    float textInset = 100;              ///< of the name and the bubble, from those edges
    float bubbleDrop = 5;               ///< from the name
    Point badge;  ///< the VIP badge's lower outer corner: outwards, and down from the top

    float fontSize = 22;
    float wrapAbove = 0, wrapWidth = 0;  ///< a line wider than the first is wrapped to the second
    Size padding{40, 25};
    Colors colors;
    std::optional<Colors> systemColors;  ///< of lines with uid 0
};

inline constexpr Color kChatPink{220, 30, 150};
inline constexpr Color kChatTan{200, 180, 150};

inline constexpr BubbleStyle kBroadcastBubbles{
    .view = {900, 400},
    .rowX = 20,
    .leftEdge = 10,
    .rightEdge = 850,
    .badge = {10, 80},
    .wrapAbove = 400,
    .wrapWidth = 600,
    .colors = {kWhite, kBrown},
    .systemColors = BubbleStyle::Colors{kChatTan, kChatPink},
};

inline constexpr BubbleStyle kFriendBubbles{
    .view = {586, 385},
    .rowX = 20,
    .rowGap = 10,
    .topMargin = 0,
    .rowExtra = 30,
    .leftEdge = 4,
    .rightEdge = 539,
    .avatarDrop = 4,
    .textInset = 86,
    .bubbleDrop = 0,
    .wrapAbove = 350,
    .wrapWidth = 350,
    .colors = {{121, 0, 0}, {54, 31, 18}},
};

inline constexpr BubbleStyle kBankerBubbles{
    .view = {700, 400},
    .leftEdge = 3,
    .rightEdge = 697,
    .badge = {3, 10},
    .fontSize = 24,
    .wrapAbove = 500,
    .wrapWidth = 500,
    .padding = {20, 20},
    .colors = {kChatTan, kChatPink},
};

/// A snapshot, opened at its newest line; a chat replaces the list when a line arrives.
class BubbleList : public ScrollView {
public:
    /// The lines come oldest first.
    BubbleList(const BubbleStyle& style, const std::vector<BubbleLine>& lines);
    BubbleList(const BubbleStyle& style, const CircularQueue& history);
};

}  // namespace cardhall
