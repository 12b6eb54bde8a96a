/// The three banker games are one implementation; this is all that sets them apart.
#pragma once

#include <span>
#include <string_view>

#include "core/GameModel.h"
#include "engine/base/Geometry.h"
#include "net/ComTcpClient.h"
#include "ui/dialogs/QuickBuy.h"

namespace cardhall {

/// Bets are counted in units of so much gold.
inline constexpr int kChipUnit = 20'000;

constexpr std::int64_t goldOf(int units) {
    return std::int64_t{units} * kChipUnit;
}

/// Positions are in the 1280 x 720 layout, and times in seconds from the round's result.
struct BankerGame {
    struct Area {
        std::string_view label;
        Point center;
    };

    /// One to three cards, dealt side by side.
    struct Hand {
        static constexpr int kBankers = -1;

        int source;  ///< the index into `player_holes`, or kBankers
        Point center;
        Point badge;  ///< of the hand's type; hands of one card have none
        float turnsAt;
    };

    /// On the scene. The tags of the pop-ups follow that of the game's own screen.
    struct Tags {
        int screen;
        int queue = screen + 1;
        int chat = screen + 2;
        int result = screen + 3;
        int help = screen + 4;
    };

    /// What the payment reports as the place from which a purchase started.
    struct PayPositions {
        int queue, bet, store;
    };

    /// A height that is either a y of the layout or a distance below the window's top edge.
    struct Height {
        enum From { Layout, Top } from;
        float value;

        float in(float windowHeight) const;
    };

    /// The tags of an area's parts on the betting table are these plus the area's index.
    struct AreaTags {
        int arrow, hint;
        int ratio = -1;      ///< the payout badge, where the game shows one
        int highlight = -1;  ///< the blinking of a winning area, where the game has one
    };

    BankerRoomState& state() const { return model().*block; }
    /// One of the game's numbers in the configuration, such as "min_money".
    int setting(std::string_view name) const;
    void send(JPacket packet) const { cardhall::connection(connection).send(std::move(packet)); }
    /// Opens the quick purchase; after an exchange the game's server is asked for the new wallet.
    void openQuickBuy(QuickBuy::Tab tab) const;

    int areaCount() const { return static_cast<int>(areas.size()); }
    Point areaCenter(int area) const;
    int handCount() const { return static_cast<int>(hands.size()); }
    /// As the model has them for the settled round.
    const HoleCards& cardsOf(int hand) const;
    int typeOf(int hand) const;
    /// Three dice take the place of cards.
    bool hasDice() const { return hands.empty(); }

    std::string_view title;
    std::string_view roomName;  ///< in toasts
    std::string_view settingPrefix;
    BankerRoomState GameModel::*block;
    bool GameModel::*resync;
    Connection connection;
    int location;  ///< of its red packets
    Tags tags;
    int layerTag;  ///< also its tab in the TV panel
    PayPositions payPositions;

    std::span<const Area> areas;
    Size areaSize;
    std::span<const Hand> hands;
    int cardsPerHand;
    bool showsRatios;
    float firstFlagAt, sweepAt;

    std::string_view betLook;
    std::string_view historyPicture, tipPicture;
    Point tip;
    float seatX, queueButtonX, clockX;
    float totalRise, arrowDrop;  ///< from an area's centre
    AreaTags areaTags;
    Height redPackets;
    std::string_view rules;  ///< empty for a game without a rules panel
};

/// The ten-thousand-player room, dragon-tiger and fish-prawn-crab.
extern const BankerGame kWanrenGame, kLonghuGame, kYuxiaxieGame;

/// The height at which the banker's seat, the countdown and their neighbours stand.
inline constexpr float kSeatRowY = 580;

/// A point of the layout's bottom row. The row keeps its width in a wide window, as the chips in its middle
/// do.
Point inFooter(float x, float y);

/// The player's own corner, at the left end of the bottom row.
Point ownCorner();
/// Where the own avatar is drawn, and so where the chips of a win go.
Point ownAvatar();
/// Where the own chips are thrown from: a point of the corner, (50, 40) in the 1280 x 720 window.
Point ownThrowOrigin();

}  // namespace cardhall
