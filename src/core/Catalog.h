/// The one table each of cars, gifts, props, hand names and card pictures. Ids come from servers, so each
/// look-up takes any number; an empty picture name makes an empty sprite.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GameModel.h"
#include "core/Sound.h"

namespace cardhall {

/// Of car 1 to 9; else empty.
std::string_view carPicture(int id);
/// What is heard when the car drives past.
std::optional<Effect> carEffect(int id);

/// Of gift 1 to 6; else empty.
std::string_view giftPicture(int id);

/// The numbers are the servers' "type" of a prop.
enum class PropType { Huanpai = 1, Jinbi = 2, Fanbei4 = 3, Fanbei8 = 4, Tiren = 5 };

struct Prop {
    PropType type;
    std::string_view key;  ///< of its count in a server's answer
    std::string_view name;
    std::string_view picture;
    ClockedInt GameModel::*owned;  ///< `model().*prop.owned` is how many the player has
};

inline constexpr Prop kProps[] = {
    {PropType::Huanpai, "huanpai", "换牌卡", "common-huanpai.png", &GameModel::huanpai},
    {PropType::Jinbi, "jinbi", "禁比卡", "common-jinbi.png", &GameModel::jinbi},
    {PropType::Fanbei4, "fanbei4", "4倍翻倍卡", "common-fanbei4.png", &GameModel::fanbei4},
    {PropType::Fanbei8, "fanbei8", "8倍翻倍卡", "common-fanbei8.png", &GameModel::fanbei8},
    {PropType::Tiren, "tiren", "踢人卡", "common-tiren.png", &GameModel::tiren},
};

constexpr const Prop& propOf(PropType type) {
    return kProps[static_cast<int>(type) - 1];
}

/// Null for a number that is no prop.
const Prop* findProp(int type);

/// The kinds of three-card hand, as the servers number them.
enum class HandType { Folded, ThreeOfAKind, StraightFlush, Flush, Straight, Pair, HighCard, Special };

/// "豹子" of 1; empty for a number that is no HandType.
std::string_view handName(int type);

/// The two decks of the asset package, by the number of their folder.
enum class Deck { Large = 1, Table = 3 };

inline constexpr int kCardBack = 0;

constexpr bool isCard(int code) {
    return code > 0 && (code >> 4) <= 3 && (code & 0x0f) >= 1 && (code & 0x0f) <= 13;
}

/// The file of a card code; the back for a number that is no card. The lottery and the slot machine use
/// the large deck.
std::string cardPicture(int code, Deck deck = Deck::Table);

}  // namespace cardhall
